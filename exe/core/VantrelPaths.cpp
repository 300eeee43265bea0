#include "VantrelPaths.h"

#include "UserFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
CString EnvOr(const char* name, const CString& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? CString(value) : fallback;
}

CString HomeDir()
{
    return EnvOr("HOME", "/tmp");
}
} // namespace

bool CVantrelPaths::EnsureFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return false;
    if (QFileInfo(folder.Q()).isDir())
        return true;
    if (!QDir().mkpath(folder.Q()))
        return false;
    ::chmod(folder.GetString(), 0700);
    return true;
}

CString CVantrelPaths::KvdDataDir()
{
    const CString dir = JoinPath(EnvOr("XDG_DATA_HOME", HomeDir() + "/.local/share"), "KVD");
    EnsureFolder(dir);
    return dir;
}

CString CVantrelPaths::AppDataDir()
{
    const CString dir = JoinPath(KvdDataDir(), "Vantrel");
    EnsureFolder(dir);
    return dir;
}

CString CVantrelPaths::TempDir()
{
    CString dir;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        dir = JoinPath(runtime, "Vantrel");
    else
        dir = "/tmp/Vantrel-" + EnvOr("USER", CString::Formatted("%u", static_cast<unsigned>(::getuid())));
    EnsureFolder(dir);
    return dir;
}

CString CVantrelPaths::ProgramDir()
{
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return CString(QFileInfo(exe.symLinkTarget()).absolutePath());
}

CString CVantrelPaths::MapWindowsPath(const CString& windowsPath)
{
    return CString(::MapWindowsPath(
        windowsPath.ToStdString(), [] { return KvdDataDir().ToStdString(); }, [] { return TempDir().ToStdString(); }));
}

CString CVantrelPaths::JoinPath(const CString& folder, const CString& name)
{
    if (folder.IsEmpty())
        return name;
    if (name.IsEmpty())
        return folder;
    CString left = folder;
    left.TrimRight("/\\");
    CString right = name;
    right.TrimLeft("/\\");
    return left + "/" + right;
}

CString CVantrelPaths::FileNamePart(const CString& path)
{
    const int cut = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return cut < 0 ? path : path.Mid(cut + 1);
}

CString CVantrelPaths::FolderPart(const CString& path)
{
    const int cut = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return cut < 0 ? CString() : path.Left(cut);
}
