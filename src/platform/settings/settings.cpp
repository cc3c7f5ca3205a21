#include "platform/settings/settings.h"

#include "platform/files/private_files.h"
#include "platform/values/outcome.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace qorb {
namespace {

/// The keys whose values are taken as they stand in the file: QSettings would read a backslash in them as
/// the start of an escape, and a password is typed, not escaped.
const QStringList rawKeys = {"local/password", "online/password"};

/// What stands after the "=" of a raw key. Between double quotes, where a double quote is written twice, it
/// is taken whole; otherwise, as in the rest of the file, a semicolon begins a comment.
std::optional<QString> rawValue(QByteArrayView written) {
    written = written.trimmed();
    if (!written.startsWith('"')) {
        const qsizetype comment = written.indexOf(';');
        return QString::fromUtf8(comment < 0 ? written : written.first(comment).trimmed());
    }
    QByteArray value;
    for (qsizetype at = 1; at < written.size(); ++at) {
        if (written[at] != '"') {
            value += written[at];
        } else if (at + 1 < written.size() && written[at + 1] == '"') {
            value += '"';
            ++at;
        } else {
            const QByteArrayView rest = written.sliced(at + 1).trimmed();
            if (!rest.isEmpty() && !rest.startsWith(';'))
                return std::nullopt;
            return QString::fromUtf8(value);
        }
    }
    return std::nullopt;
}

/// Reads typed values and remembers which keys it was asked for, so that a misspelt key is noticed.
class Reader {
public:
    explicit Reader(const QString& path) : m_path(path) {
        QFile file(path);
        if (!file.open(QFile::ReadOnly))
            throw Failure(QString("The settings file %1 cannot be read: %2").arg(path, file.errorString()));
        // Some editors begin the file with a byte-order mark, which QSettings cannot read past.
        QByteArray text = file.readAll();
        if (text.startsWith("\xef\xbb\xbf"))
            text.remove(0, 3);
        // QSettings reads what is left, from a copy without the raw values.
        if (!m_copy.open() || m_copy.write(takeRawValues(text)) < 0 || !m_copy.flush())
            throw Failure(QString("The settings file %1 cannot be read: %2").arg(path, m_copy.errorString()));
        m_file.emplace(m_copy.fileName(), QSettings::IniFormat);
        const QStringList keys = m_file->allKeys();
        m_unread = {keys.begin(), keys.end()};
        if (m_file->status() != QSettings::NoError)
            throw Failure(QString("The settings file %1 cannot be read as an INI file").arg(path));
    }

    QStringList groups() const { return m_file->childGroups(); }

    QStringList keys(const QString& group) {
        m_file->beginGroup(group);
        QStringList keys = m_file->childKeys();
        m_file->endGroup();
        return keys;
    }

    QStringList list(const QString& key) {
        m_unread.remove(key);
        QStringList items = m_file->value(key).toStringList();
        items.removeAll(QString());
        return items;
    }

    /// QSettings takes an unquoted comma for a list separator; in an address it is just a comma.
    QString text(const QString& key, const QString& fallback = {}) {
        if (const auto raw = m_rawValues.constFind(key); raw != m_rawValues.cend()) {
            m_unread.remove(key);
            return *raw;
        }
        return m_file->contains(key) ? list(key).join(", ") : fallback;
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

    /// The name and the address take as many characters as a report's heading holds, the tax numbers fewer.
    Letterhead letterhead(const QString& group, const QString& fallbackName = {}) {
        return {headingText(group + "/name", 255, fallbackName),
                headingText(group + "/address", 255),
                headingText(group + "/phone"),
                headingText(group + "/email"),
                headingText(group + "/saleTaxNo", 50),
                headingText(group + "/ntn", 50)};
    }

    const QStringList& warnings() const { return m_warnings; }

    void refuseUnreadKeys() const {
        if (!m_unread.isEmpty())
            refuse(*m_unread.begin(), "is not a setting");
    }

private:
    [[noreturn]] void refuse(const QString& key, const QString& reason) const {
        throw Failure(QString("In the settings file %1, %2 %3").arg(m_path, key, reason));
    }

    /// A heading that cannot be printed or stored is left out, and the rest of the settings hold.
    QString headingText(const QString& key, int longest = 0, const QString& fallback = {}) {
        QString value = text(key, fallback);
        QString fault;
        if (std::ranges::any_of(value,
                                [](QChar character) { return character.category() == QChar::Other_Control; }))
            fault = "holds a control character";
        else if (longest > 0 && value.toUcs4().size() > longest)
            fault = QString("is longer than %1 characters").arg(longest);
        if (fault.isEmpty())
            return value;
        m_warnings << QString("In the settings file %1, %2 %3, so it is left out").arg(m_path, key, fault);
        return fallback;
    }

    /// Keeps the values of the raw keys, and returns the file with those values emptied.
    QByteArray takeRawValues(const QByteArray& text) {
        QByteArrayList lines = text.split('\n');
        QByteArray group;
        for (QByteArray& line : lines) {
            // As QSettings reads it: what follows the "]", such as a comment, is not the group's name.
            const QByteArray trimmed = line.trimmed();
            if (const qsizetype end = trimmed.indexOf(']'); trimmed.startsWith('[') && end > 0)
                group = trimmed.sliced(1, end - 1).trimmed();
            const qsizetype equals = line.indexOf('=');
            const QString key =
                QString::fromUtf8(group + '/' + line.first(std::max<qsizetype>(equals, 0)).trimmed());
            if (equals < 0 || !rawKeys.contains(key))
                continue;
            const std::optional<QString> value = rawValue(QByteArrayView(line).sliced(equals + 1));
            if (!value)
                refuse(key, "must stand between double quotes, with each double quote in it written twice");
            m_rawValues[key] = *value;
            line.truncate(equals + 1);
        }
        return lines.join('\n');
    }

    QString m_path;
    QTemporaryFile m_copy;
    std::optional<QSettings> m_file;
    QSet<QString> m_unread;
    QMap<QString, QString> m_rawValues;
    QStringList m_warnings;
};

/// Why another account could have written the file: its folder, which is the programs' own and is closed when
/// only its mode opens it, the file, and the folder of the real file that a symbolic link leads to.
QString whyOthersCouldHaveWritten(const QString& path) {
    QString why = closeOwnFolder(QFileInfo(path).absolutePath());
    for (const QString& each : {path, QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath()}) {
        if (why.isEmpty())
            why = whyOthersCouldWrite(each);
    }
    return why;
}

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

    // The file names the folders of the books and may hold server passwords.
    if (const QString why = whyOthersCouldHaveWritten(path); !why.isEmpty()) {
        settings.warnings << QString(
                                 "The settings file %1 is not read: %2, so another account could have put it "
                                 "there or changed it")
                                 .arg(path, why);
        return settings;
    }
    // For its owner's eyes only.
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
    settings.warnings = file.warnings();
    return settings;
}

QString Settings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/korvels/qorb.ini";
}

QString Settings::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvels";
}

} // namespace qorb
