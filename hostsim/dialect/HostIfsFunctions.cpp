#include "HostIfsFunctions.h"

#include "HostSqlTranslator.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <functional>
#include <vector>

namespace
{
// A stream file is read whole; the host's LOB limit bounds it.
constexpr qint64 kLargestReadableFile = 2LL * 1024 * 1024 * 1024 - 1;

struct IfsStatement
{
    sqlite3_stmt* handle = nullptr;
    ~IfsStatement() { sqlite3_finalize(handle); }
};

bool IsBelow(const QString& canonicalRoot, const QString& canonicalPath)
{
    return canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/'));
}

QString CanonicalRoot(const QString& ifsRoot)
{
    return ifsRoot.isEmpty() ? QString() : QFileInfo(ifsRoot).canonicalFilePath();
}

enum class Lookup
{
    Found,
    Missing,
    Refused
};

// The object a host path names, not followed when it is a symbolic link: its parent
// folders are resolved and must stay below the root; ".." is refused outright.
Lookup FindObject(const QString& root, const QString& hostPath, QString& local, QString& normalized)
{
    if (root.isEmpty() || !hostPath.startsWith(QLatin1Char('/')))
        return Lookup::Refused;
    QStringList parts;
    for (const QString& part : hostPath.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    {
        if (part == QLatin1String(".."))
            return Lookup::Refused;
        if (part != QLatin1String("."))
            parts << part;
    }
    // The root file system ignores case; QOpenSys does not.
    if (!parts.isEmpty() && parts.front().compare(QLatin1String("QOpenSys"), Qt::CaseInsensitive) != 0)
    {
        QString folder = root;
        for (QString& part : parts)
        {
            if (!QFileInfo::exists(folder + QLatin1Char('/') + part))
                for (const QString& entry :
                     QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                    if (entry.compare(part, Qt::CaseInsensitive) == 0)
                    {
                        part = entry;
                        break;
                    }
            folder += QLatin1Char('/') + part;
        }
    }
    normalized = QLatin1Char('/') + parts.join(QLatin1Char('/'));
    if (parts.isEmpty())
    {
        local = root;
        return Lookup::Found;
    }
    const QString name = parts.takeLast();
    const QString parent =
        parts.isEmpty() ? root : QFileInfo(root + QLatin1Char('/') + parts.join(QLatin1Char('/'))).canonicalFilePath();
    if (parent.isEmpty())
        return Lookup::Missing;
    if (!IsBelow(root, parent))
        return Lookup::Refused;
    local = parent + QLatin1Char('/') + name;
    const QFileInfo object(local);
    return object.exists() || object.isSymLink() ? Lookup::Found : Lookup::Missing;
}

// A literal as it stands, anything else evaluated once.
bool ArgumentValue(sqlite3* db, const HostArgument& argument, QString& value)
{
    if (argument.isLiteral)
    {
        value = argument.literalValue;
        return true;
    }
    IfsStatement statement;
    const QByteArray sql = (QStringLiteral("SELECT ") + argument.sqliteText).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement.handle, nullptr) != SQLITE_OK ||
        sqlite3_step(statement.handle) != SQLITE_ROW)
        return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
    value = QString::fromUtf8(text, sqlite3_column_bytes(statement.handle, 0));
    return true;
}

// The call's arguments by parameter name; positional ones take the names in order.
bool NamedArguments(sqlite3* db, const HostTableFunctionCall& call, const QStringList& parameters,
                    std::vector<QString>& values, std::string& failure)
{
    values.assign(static_cast<size_t>(parameters.size()), QString());
    std::vector<bool> given(values.size(), false);
    const std::string function = call.name.toStdString();
    for (size_t i = 0; i < call.arguments.size(); ++i)
    {
        const HostArgument& argument = call.arguments[i];
        const qsizetype index = argument.name.isEmpty() ? static_cast<qsizetype>(i) : parameters.indexOf(argument.name);
        if (index < 0 || index >= parameters.size() || given[static_cast<size_t>(index)])
        {
            failure = function + " has no parameter " +
                      (argument.name.isEmpty() ? std::to_string(i + 1) : argument.name.toStdString()) + ".";
            return false;
        }
        if (!ArgumentValue(db, argument, values[static_cast<size_t>(index)]))
        {
            failure = function + " cannot read its " + parameters[index].toStdString() + " value.";
            return false;
        }
        given[static_cast<size_t>(index)] = true;
    }
    if (!given[0])
    {
        failure = function + " needs its " + parameters[0].toStdString() + " value.";
        return false;
    }
    return true;
}

bool Exec(sqlite3* db, const std::string& sql, std::string& failure)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    failure = message ? message : "the table function's rows cannot be stored.";
    sqlite3_free(message);
    return false;
}

QString HostTimestamp(const QDateTime& time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000")) : QString();
}

void BindText(sqlite3_stmt* statement, int index, const QString& text)
{
    if (text.isNull())
    {
        sqlite3_bind_null(statement, index);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// The object's identity as the owners table keys it; false when it cannot be read.
bool ObjectIdentity(const std::string& local, sqlite3_int64& device, sqlite3_int64& inode, sqlite3_int64& born)
{
    struct statx info
    {
    };
    if (::statx(AT_FDCWD, local.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &info) != 0)
        return false;
    device = static_cast<sqlite3_int64>(makedev(info.stx_dev_major, info.stx_dev_minor));
    inode = static_cast<sqlite3_int64>(info.stx_ino);
    // Without a birth time the change time stands in; it moves on a rename, which then
    // loses the owner rather than giving it to another object.
    const statx_timestamp& time = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
    born = static_cast<sqlite3_int64>(time.tv_sec) * 1000000000LL + time.tv_nsec;
    return true;
}

// The recorded owner of the object, else QSYS.
QString OwnerOf(const IfsOwners& owners, const QString& local)
{
    sqlite3_int64 device = 0;
    sqlite3_int64 inode = 0;
    sqlite3_int64 born = 0;
    if (owners.empty() || !ObjectIdentity(local.toStdString(), device, inode, born))
        return QStringLiteral("QSYS");
    const auto found = owners.find({device, inode, born});
    return found == owners.end() ? QStringLiteral("QSYS") : QString::fromStdString(found->second);
}

const char* const kStatisticsColumns =
    "(PATH_NAME VARCHAR(16000), OBJECT_TYPE VARCHAR(10), SYMBOLIC_LINK VARCHAR(16000), OBJECT_OWNER VARCHAR(10), "
    "DATA_SIZE BIGINT, CCSID INTEGER, CREATE_TIMESTAMP TIMESTAMP, ACCESS_TIMESTAMP TIMESTAMP, "
    "DATA_CHANGE_TIMESTAMP TIMESTAMP, OBJECT_CHANGE_TIMESTAMP TIMESTAMP, LAST_USED_TIMESTAMP TIMESTAMP, "
    "TEXT_DESCRIPTION VARCHAR(50))";
} // namespace

bool IfsLocalPath(const QString& ifsRoot, const QString& hostPath, QString& local)
{
    const QString root = CanonicalRoot(ifsRoot);
    if (root.isEmpty() || !hostPath.startsWith(QLatin1Char('/')))
        return false;
    // canonicalFilePath resolves ".." and symbolic links, so anything outside the root shows here.
    const QString resolved = QFileInfo(root + hostPath).canonicalFilePath();
    if (resolved.isEmpty() || !IsBelow(root, resolved))
        return false;
    local = resolved;
    return true;
}

bool FillIfsObjectStatistics(sqlite3* db, const HostTableFunctionCall& call, const std::string& tempTable,
                             const QString& ifsRoot, const IfsOwners& owners, std::string& failure)
{
    std::vector<QString> values;
    if (!NamedArguments(db, call, {QStringLiteral("START_PATH_NAME"), QStringLiteral("SUBTREE_DIRECTORIES")}, values,
                        failure))
        return false;
    const QString subtree = values[1].trimmed().toUpper();
    if (!subtree.isEmpty() && subtree != QLatin1String("YES") && subtree != QLatin1String("NO"))
    {
        failure = "SUBTREE_DIRECTORIES must be YES or NO.";
        return false;
    }
    if (!Exec(db, "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + kStatisticsColumns, failure))
        return false;
    const QString root = CanonicalRoot(ifsRoot);
    QString local;
    QString hostPath;
    switch (FindObject(root, values[0], local, hostPath))
    {
    case Lookup::Refused:
        failure = "Path name " + values[0].toStdString() + " is not valid.";
        return false;
    case Lookup::Missing:
        return true;
    case Lookup::Found:
        break;
    }
    // One savepoint for all rows: each row on its own commits the temporary file.
    std::string ignored;
    if (!Exec(db, "SAVEPOINT hostsim_ifs_listing", failure))
        return false;
    struct Release
    {
        sqlite3* db;
        std::string& ignored;
        bool done = false;
        ~Release()
        {
            if (!done)
                Exec(db, "ROLLBACK TO hostsim_ifs_listing; RELEASE hostsim_ifs_listing", ignored);
        }
    } release{db, ignored};
    IfsStatement insert;
    const std::string sql = "INSERT INTO " + tempTable + " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert.handle, nullptr) != SQLITE_OK)
    {
        failure = sqlite3_errmsg(db);
        return false;
    }

    const std::function<bool(const QFileInfo&, const QString&, bool)> add =
        [&](const QFileInfo& object, const QString& path, bool descend) -> bool
    {
        QString type = QStringLiteral("*STMF");
        QString link;
        qint64 size = object.size();
        if (object.isSymLink())
        {
            type = QStringLiteral("*SYMLNK");
            const QString target = QDir::cleanPath(object.symLinkTarget());
            // A target outside the folder is no host path: the host shows none.
            link = IsBelow(root, target) ? QStringLiteral("/") + QDir(root).relativeFilePath(target) : QString();
            size = link.toUtf8().size();
        }
        else if (object.isDir())
            type = QStringLiteral("*DIR");
        sqlite3_reset(insert.handle);
        BindText(insert.handle, 1, path);
        BindText(insert.handle, 2, type);
        BindText(insert.handle, 3, link);
        BindText(insert.handle, 4, OwnerOf(owners, object.filePath()));
        sqlite3_bind_int64(insert.handle, 5, size);
        sqlite3_bind_int(insert.handle, 6, type == QLatin1String("*STMF") ? 1208 : 1200);
        const QDateTime created = object.birthTime().isValid() ? object.birthTime() : object.metadataChangeTime();
        BindText(insert.handle, 7, HostTimestamp(created));
        BindText(insert.handle, 8, HostTimestamp(object.lastRead()));
        BindText(insert.handle, 9, HostTimestamp(object.lastModified()));
        BindText(insert.handle, 10, HostTimestamp(object.metadataChangeTime()));
        BindText(insert.handle, 11, HostTimestamp(object.lastRead()));
        if (sqlite3_step(insert.handle) != SQLITE_DONE)
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
        if (!descend || object.isSymLink() || !object.isDir())
            return true;
        const QFileInfoList entries =
            QDir(object.filePath())
                .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        const QString prefix = path == QLatin1String("/") ? path : path + QLatin1Char('/');
        for (const QFileInfo& entry : entries)
        {
            if (!add(entry, prefix + entry.fileName(), subtree != QLatin1String("NO")))
                return false;
        }
        return true;
    };
    if (!add(QFileInfo(local), hostPath, true))
        return false;
    sqlite3_finalize(insert.handle);
    insert.handle = nullptr;
    release.done = Exec(db, "RELEASE hostsim_ifs_listing", failure);
    return release.done;
}

IfsOwners ReadIfsOwners(sqlite3* state)
{
    IfsOwners owners;
    IfsStatement read;
    if (sqlite3_prepare_v2(state, "SELECT device, inode, born, owner FROM ifs_owners", -1, &read.handle, nullptr) !=
        SQLITE_OK)
        return owners;
    while (sqlite3_step(read.handle) == SQLITE_ROW)
        owners[{sqlite3_column_int64(read.handle, 0), sqlite3_column_int64(read.handle, 1),
                sqlite3_column_int64(read.handle, 2)}] =
            reinterpret_cast<const char*>(sqlite3_column_text(read.handle, 3));
    return owners;
}

bool SetIfsOwner(sqlite3* db, const std::string& local, const std::string& owner)
{
    sqlite3_int64 device = 0;
    sqlite3_int64 inode = 0;
    sqlite3_int64 born = 0;
    if (!ObjectIdentity(local, device, inode, born))
        return false;
    IfsStatement record;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO ifs_owners(device, inode, born, owner) VALUES(?, ?, ?, ?)", -1,
                           &record.handle, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int64(record.handle, 1, device);
    sqlite3_bind_int64(record.handle, 2, inode);
    sqlite3_bind_int64(record.handle, 3, born);
    sqlite3_bind_text(record.handle, 4, owner.c_str(), static_cast<int>(owner.size()), SQLITE_TRANSIENT);
    return sqlite3_step(record.handle) == SQLITE_DONE;
}

bool FillIfsReadBinary(sqlite3* db, const HostTableFunctionCall& call, const std::string& tempTable,
                       const QString& ifsRoot, std::string& failure)
{
    std::vector<QString> values;
    if (!NamedArguments(db, call, {QStringLiteral("PATH_NAME")}, values, failure))
        return false;
    if (!Exec(db,
              "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + "(LINE_NUMBER BIGINT, LINE BLOB)",
              failure))
        return false;
    const QString root = CanonicalRoot(ifsRoot);
    QString local;
    QString hostPath;
    const Lookup found = FindObject(root, values[0], local, hostPath);
    if (found == Lookup::Refused)
    {
        failure = "Path name " + values[0].toStdString() + " is not valid.";
        return false;
    }
    if (found == Lookup::Missing)
        return true;
    // A link is read through, but only to a file below the root.
    const QString file = QFileInfo(local).canonicalFilePath();
    if (file.isEmpty())
        return true;
    if (!IsBelow(root, file))
    {
        failure = "Path name " + values[0].toStdString() + " is not valid.";
        return false;
    }
    QFile in(file);
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly) || in.size() > kLargestReadableFile)
    {
        failure = "Path name " + values[0].toStdString() + " is not a stream file that can be read.";
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (bytes.isEmpty())
        return true;
    IfsStatement insert;
    const std::string sql = "INSERT INTO " + tempTable + " VALUES(1, ?)";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert.handle, nullptr) != SQLITE_OK)
    {
        failure = sqlite3_errmsg(db);
        return false;
    }
    sqlite3_bind_blob64(insert.handle, 1, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                        SQLITE_TRANSIENT);
    if (sqlite3_step(insert.handle) != SQLITE_DONE)
    {
        failure = sqlite3_errmsg(db);
        return false;
    }
    return true;
}
