#include "EmulatorFolders.h"

#include "TextHelpers.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <mutex>

namespace
{
const char* const kInstallSetting = "PLIMBDir2";
const char* const kInstallDefault = "/opt/KVD/Plimbor";
const char* const kSessionsSetting = "PLIMBSessionsDir2";
const char* const kProgram = "plbws.exe";

CString WithSlash(CString folder)
{
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    return folder;
}
} // namespace

CString GetPlimborDataDir()
{
    // Filled once, under a lock, whichever thread asks first.
    static std::once_flag once;
    static CString folder;
    std::call_once(once,
                   []
                   {
                       folder = CVantrelPaths::JoinPath(CVantrelPaths::KvdDataDir(), "Plimbor");
                       CVantrelPaths::EnsureFolder(folder);
                       folder = WithSlash(folder);
                   });
    return folder;
}

CString GetPlimborInstallDir()
{
    return WithSlash(CVantrelPreferences::GetString(kInstallSetting, kInstallDefault));
}

CString GetPlimborSessionsDir()
{
    return WithSlash(CVantrelPreferences::GetString(kSessionsSetting, GetPlimborDataDir()));
}

BOOL IsPlimborInstalled()
{
    return LocalFileExists(GetPlimborInstallDir() + kProgram) ? TRUE : FALSE;
}

CString GetLongPath(const CString& path)
{
    return path;
}
