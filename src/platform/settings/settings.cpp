#include "platform/settings/settings.h"

#include "platform/values/outcome.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace qorb {
namespace {

/// Reads typed values and remembers which keys it was asked for, so that a misspelt key is noticed.
class Reader {
public:
    explicit Reader(const QString& path) : m_file(path, QSettings::IniFormat) {
        const QStringList keys = m_file.allKeys();
        m_unread = {keys.begin(), keys.end()};
        if (m_file.status() != QSettings::NoError || !QFileInfo(path).isReadable())
            throw Failure(QString("The settings file %1 cannot be read as an INI file").arg(path));
    }

    QStringList groups() const { return m_file.childGroups(); }

    QStringList keys(const QString& group) {
        m_file.beginGroup(group);
        QStringList keys = m_file.childKeys();
        m_file.endGroup();
        return keys;
    }

    QStringList list(const QString& key) {
        m_unread.remove(key);
        QStringList items = m_file.value(key).toStringList();
        items.removeAll(QString());
        return items;
    }

    /// QSettings takes an unquoted comma for a list separator; in an address it is just a comma.
    QString text(const QString& key, const QString& fallback = {}) {
        return m_file.contains(key) ? list(key).join(", ") : fallback;
    }

    QString requiredText(const QString& key, const QString& fallback = {}) {
        QString value = text(key, fallback);
        if (value.isEmpty())
            refuse(key, "must not be empty");
        return value;
    }

    double positiveNumber(const QString& key, double fallback, double highest) {
        const double value = text(key, QString::number(fallback)).toDouble();
        if (!(value > 0 && value <= highest))
            refuse(key, QString("must be a number above 0 and at most %1").arg(highest));
        return value;
    }

    NetworkAddress address(const QString& key) {
        const QUrl url("//" + requiredText(key), QUrl::StrictMode);
        if (url.host().isEmpty() || url.port() == 0 || !url.path().isEmpty() || !url.userInfo().isEmpty())
            refuse(key, "must be a host, or a host and a port such as 192.168.1.5:5432");
        return {url.host(), url.port(NetworkAddress().port)};
    }

    QString absolutePath(const QString& key, const QString& fallback = {}) {
        QString path = text(key, fallback);
        if (!QDir::isAbsolutePath(path))
            refuse(key, "must be a full path");
        return path;
    }

    Letterhead letterhead(const QString& group, const QString& fallbackName = {}) {
        return {text(group + "/name", fallbackName),
                text(group + "/address"),
                text(group + "/phone"),
                text(group + "/email"),
                text(group + "/saleTaxNo"),
                text(group + "/ntn")};
    }

    void refuseUnreadKeys() const {
        if (!m_unread.isEmpty())
            refuse(*m_unread.begin(), "is not a setting");
    }

private:
    [[noreturn]] void refuse(const QString& key, const QString& reason) const {
        throw Failure(QString("In the settings file %1, %2 %3").arg(m_file.fileName(), key, reason));
    }

    QSettings m_file;
    QSet<QString> m_unread;
};

void readServers(Reader& file, Settings& settings) {
    for (const QString& server : file.keys("offline"))
        settings.offlineFolders[server.toUpper()] = file.absolutePath("offline/" + server);
    for (const QString& server : file.keys("hosts"))
        settings.localAddresses[server.toUpper()] = file.address("hosts/" + server);
    settings.localPassword = file.text("local/password");

    if (file.keys("online").isEmpty())
        return;
    settings.hosted = {
        .address = file.address("online/address"),
        .login = file.requiredText("online/login"),
        .password = file.text("online/password"),
        .rootCertificate = file.absolutePath("online/rootCertificate", settings.hosted.rootCertificate),
        .databases = file.list("online/databases"),
    };
}

} // namespace

Settings Settings::load(const QString& path) {
    Settings settings;
    if (!QFileInfo::exists(path))
        return settings;

    // The file may hold server passwords, so it is for its owner's eyes only.
    if (QFileInfo(path).isFile())
        QFile::setPermissions(path, QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner));

    Reader file(path);
    settings.company = file.letterhead("company", settings.company.name);
    for (const QString& group : file.groups()) {
        if (group.startsWith("letterhead"))
            settings.letterheads[file.requiredText(group + "/title").toUpper()] = file.letterhead(group);
    }
    readServers(file, settings);
    settings.firstPassword = file.requiredText("database/firstPassword", settings.firstPassword);
    settings.hoursInDay = file.positiveNumber("payroll/hoursInDay", settings.hoursInDay, 24);
    settings.daysInMonth = file.positiveNumber("payroll/daysInMonth", settings.daysInMonth, 31);
    file.refuseUnreadKeys();
    return settings;
}

QString Settings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/korvels/qorb.ini";
}

QString Settings::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvels";
}

} // namespace qorb
