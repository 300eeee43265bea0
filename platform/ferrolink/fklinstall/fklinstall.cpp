// fklinstall: puts the client-access package beside it into this user's data folder
// ($XDG_DATA_HOME/KVD/Ferrolink) and registers it; with --remove it takes back the files,
// the registration and the shared sign-on cache. It asks for no password and needs no
// rights beyond the user's own.
#include "Registry.h"
#include "SignonCache.h"
#include "UserFolders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>

namespace
{
constexpr const char* kKey = "SOFTWARE\\KVD\\Ferrolink\\CurrentVersion";
constexpr const char* kFiles[] = {"libfklodbc.so", "fkllogon", "fkljoblog", "fklnltbl", "fklinstall"};

QString Target()
{
    return QString::fromStdString(UserDataFolder()) + QStringLiteral("/Ferrolink");
}

bool Register(const QString& folder)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const QByteArray path = folder.toUtf8();
    const std::pair<const char*, QByteArray> values[] = {{"InstallPath", path},      {"ProductId", "4163-RW5"},
                                                         {"Version", "1"},           {"Release", "1"},
                                                         {"ModificationLevel", "0"}, {"CurrentFixLevel", "29"}};
    bool written = true;
    for (const auto& [name, value] : values)
        written = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.constData()),
                                 static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS &&
                  written;
    RegCloseKey(key);
    return written;
}

int Install()
{
    const QString source = QCoreApplication::applicationDirPath();
    const QString target = Target();
    QTextStream err(stderr);
    if (!QDir().mkpath(target))
    {
        err << "Unable to create " << target << "\n";
        return 1;
    }
    int copied = 0;
    for (const char* name : kFiles)
    {
        const QString from = source + QLatin1Char('/') + QString::fromLatin1(name);
        const QString to = target + QLatin1Char('/') + QString::fromLatin1(name);
        if (!QFileInfo::exists(from))
            continue;
        if (QFileInfo(from).canonicalFilePath() != QFileInfo(to).canonicalFilePath())
        {
            QFile::remove(to);
            if (!QFile::copy(from, to))
            {
                err << "Unable to copy " << from << " to " << to << "\n";
                return 1;
            }
        }
        ++copied;
    }
    if (copied == 0)
    {
        err << "No client-access package beside " << source << "\n";
        return 1;
    }
    if (!Register(target))
    {
        err << "Unable to register the client-access package\n";
        return 1;
    }
    return 0;
}

int Remove()
{
    bool removed = QDir(Target()).removeRecursively();
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kKey);
    // The key's parents go when nothing else is in them.
    for (const char* parent : {"SOFTWARE\\KVD\\Ferrolink", "SOFTWARE\\KVD"})
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, parent);
    fklSignonCacheClear(std::string());
    // The clear leaves the cache's lock file behind; it is the package's too.
    const QString cache = QString::fromStdString(fklSignonCachePath());
    for (const QString& file : {cache, cache + QStringLiteral(".lock")})
        if (QFileInfo::exists(file))
            removed = QFile::remove(file) && removed;
    return removed ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return QCoreApplication::arguments().contains(QStringLiteral("--remove")) ? Remove() : Install();
}
