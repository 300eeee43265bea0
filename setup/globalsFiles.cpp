// The installer's file and folder helpers.
#include "globals.h"

#include "LastErrorText.h"
#include "MessageCore.h"
#include "UserFolders.h"
#include "VantrelPreferences.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr const char* kProductMachineKey = "SOFTWARE\\Classes\\KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";
constexpr const char* kDefaultInstallDirectory = "C:\\Vantrel\\";
// What c:\, c:\windows and c:\programdata stand for here, besides "/" and the home folder.
const char* const kProtectedPrefixes[] = {"/usr",  "/etc",  "/bin", "/sbin", "/lib",
                                          "/boot", "/proc", "/sys", "/dev",  "/var"};

// The path with repeated and trailing slashes dropped ("/" stays).
QString NormalisedPath(const QString& path)
{
    QString clean;
    for (const QChar c : path)
        if (!(c == QLatin1Char('/') && clean.endsWith(QLatin1Char('/'))))
            clean += c;
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean;
}

DWORD WindowsErrorOf(int error)
{
    switch (error)
    {
    case ENOENT:
        return ERROR_PATH_NOT_FOUND;
    case ENOSPC:
        return 112;
    default:
        return ERROR_ACCESS_DENIED;
    }
}
} // namespace

CString MapInstallerPath(const CString& path)
{
    return CString(::MapWindowsPath(
        path.ToStdString(), [] { return UserDataFolder(); }, [] { return QDir::tempPath().toStdString(); }));
}

bool CreateDirectoryPath(const CString& folder)
{
    const QString path = MapInstallerPath(folder).Q();
    return !path.isEmpty() && QDir().mkpath(path);
}

CString GetTempDir()
{
    static std::once_flag once;
    static CString folder;
    std::call_once(once,
                   []
                   {
                       folder = CString(QDir::tempPath()) + "/KVD/Vantrel";
                       QDir().mkpath(folder.Q());
                   });
    return folder;
}

CString GetLastInstallDirectory()
{
    const CString stored =
        CVantrelPreferences::GetString("InstallDirectoryLast", "", HKEY_LOCAL_MACHINE, kProductMachineKey, TRUE);
    if (!stored.IsEmpty())
        return stored;
    CreateDirectoryPath(kDefaultInstallDirectory);
    return kDefaultInstallDirectory;
}

CString GetFileDateYYMMDD(const CString& path)
{
    QFile file(MapInstallerPath(path).Q());
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    const QDateTime written = file.fileTime(QFileDevice::FileModificationTime).toLocalTime();
    if (!written.isValid())
        return CString();
    return CString(written.toString(QStringLiteral("yyMMdd")));
}

bool IsProtectedInstallPath(const CString& path)
{
    CString text = path;
    text.Trim();
    if (text.IsEmpty())
        return false;
    const QString place = NormalisedPath(MapInstallerPath(text).Q());
    if (place == QLatin1String("/") || place == NormalisedPath(QDir::homePath()))
        return true;
    for (const char* prefix : kProtectedPrefixes)
        if (place.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

BOOL CheckInstallPath(const CString& path, CString& message)
{
    if (IsProtectedInstallPath(path))
    {
        message = CString::Formatted("The install path %s is protected and cannot be used", path.GetString());
        return FALSE;
    }
    const QString folder = MapInstallerPath(path).Q();
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    if (!QFileInfo(folder).isDir())
    {
        message = "The path specified does not exist and could not be created.";
        return FALSE;
    }
    const QByteArray probe = (folder + QStringLiteral("/write_test.tmp")).toUtf8();
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        SetLastError(WindowsErrorOf(errno));
        message = CString::Formatted("Unable to write to '%s'.  %s", path.GetString(), GetLastErrorText().GetString());
        return FALSE;
    }
    ::close(fd);
    ::unlink(probe.constData());
    return TRUE;
}

CString ReadLocalTextFile(const CString& path)
{
    QFile file(MapInstallerPath(path).Q());
    if (!file.exists())
        return CString();
    for (int attempt = 0; attempt < 11; ++attempt)
    {
        if (file.open(QIODevice::ReadOnly))
            return CString(QString::fromUtf8(file.readAll()));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return CString();
}

CString SanitizeFileName(const CString& name)
{
    QString clean = name.Q();
    for (const QChar c : {QLatin1Char('"'), QLatin1Char('|'), QLatin1Char('/'), QLatin1Char('*'), QLatin1Char('?'),
                          QLatin1Char('<'), QLatin1Char('>')})
        clean.replace(c, QLatin1Char('_'));
    return CString(clean);
}

CString GetWindowsUserName()
{
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name)
        return CString(entry->pw_name);
    return CString();
}

bool IsUIThread()
{
    return platform::IsMainThread();
}

CString GetLastErrorText()
{
    return CString(platform::inet::LastErrorText(GetLastError()));
}
