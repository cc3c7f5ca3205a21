#pragma once

#include <QMap>
#include <QStringList>

namespace qorb {

/// The six lines that head a printed page.
struct Letterhead {
    QString name;
    QString address;
    QString phone;
    QString email;
    QString saleTaxNo;
    QString ntn;
};

struct NetworkAddress {
    QString host;
    int port = 5432;
};

struct HostedService {
    NetworkAddress address;
    QString login;
    QString password;
    /// The certificate authorities that may vouch for the server.
    QString rootCertificate = "/etc/ssl/certs/ca-certificates.crt";
    QStringList databases;
};

/// The installation's settings; docs/qorb.example.ini explains each. Names of servers and trading titles
/// are kept in capitals.
struct Settings {
    /// Reads the user's settings file; without one, the defaults hold. Throws a Failure that names the
    /// file and the key when a value cannot be used.
    static Settings load(const QString& path = defaultPath());
    static QString defaultPath();
    static QString dataFolder();

    Letterhead company{.name = "KORVELS"};
    QMap<QString, Letterhead> letterheads;

    QMap<QString, QString> offlineFolders{{"ACCOUNTS", dataFolder() + "/ACCOUNTS"}};
    QMap<QString, NetworkAddress> localAddresses;
    QString localPassword;
    HostedService hosted;

    QString firstPassword = "CHANGEME";
    double hoursInDay = 8;
    double daysInMonth = 30;

    /// What the file holds that could not be used, each naming its key and why. The defaults stand in.
    QStringList warnings;
};

} // namespace qorb
