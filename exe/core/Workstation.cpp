#include "Workstation.h"

#include "ClientAccessInstall.h"
#include "HostTimestamps.h"
#include "TextVariables.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include "FileVersion.h"
#include "Globals.h"
#include "SystemInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <climits>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <vector>

namespace
{
constexpr const char* kClientAccessKey32 = "SOFTWARE\\Wow6432Node\\KVD\\Ferrolink\\CurrentVersion";

std::mutex g_cacheMutex;

// The cached text, or the computed one stored when it is not empty. Two threads may
// both compute it; the text is written once.
CString Cached(CString& variable, const std::function<CString()>& compute)
{
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        if (!variable.IsEmpty())
            return variable;
    }
    const CString value = compute();
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    if (variable.IsEmpty() && !value.IsEmpty())
        variable = value;
    return variable.IsEmpty() ? value : variable;
}

CString ReadMachineText(const char* key, const char* name)
{
    return CVantrelPreferences::GetString(name, "", HKEY_LOCAL_MACHINE, key);
}

bool ReadFixedVersion(const CString& file, VS_FIXEDFILEINFO& info)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(file.GetString(), &handle);
    if (size == 0)
        return false;
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(file.GetString(), handle, size, data.data()))
        return false;
    void* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), "\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return false;
    info = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    return info.dwSignature == VS_FFI_SIGNATURE;
}

// 31^k as the program has always computed it: pow in double precision, truncated to a
// signed 64-bit integer, saturating at -2^63 from 2^63 on.
std::uint64_t HashPower(int k)
{
    static const std::uint64_t powers[] = {
        1ULL,
        31ULL,
        961ULL,
        29791ULL,
        923521ULL,
        28629151ULL,
        887503681ULL,
        27512614111ULL,
        852891037441ULL,
        26439622160671ULL,
        819628286980801ULL,
        25408476896404832ULL,  // 31^11 ...831, rounded to a double
        787662783788549760ULL, // 31^12 ...761, rounded to a double
    };
    if (k < static_cast<int>(std::size(powers)))
        return powers[k];
    return 0x8000000000000000ULL;
}
} // namespace

CString GetAppDataDir()
{
    return Cached(g_strAppDataDir, [] { return CVantrelPaths::AppDataDir(); });
}

CString GetTempDir()
{
    return Cached(g_strTempDir, [] { return CVantrelPaths::TempDir(); });
}

CString GetExeDir() { return CVantrelPaths::ProgramDir(); }

CString GetFileVersionMajor(const CString& file)
{
    VS_FIXEDFILEINFO info;
    if (!ReadFixedVersion(file, info))
        return CString();
    return CString::Formatted("%u", static_cast<unsigned>(info.dwFileVersionMS >> 16));
}

CString GetFileVersionBuild(const CString& file)
{
    VS_FIXEDFILEINFO info;
    if (!ReadFixedVersion(file, info))
        return CString();
    return CString::Formatted("%u", static_cast<unsigned>(info.dwFileVersionLS & 0xFFFF));
}

CString ComputeClientBuild(const CString& executablePath, const CString& resourceLibraryPath)
{
    return CString(platform::ClientBuildOfFiles(executablePath.ToStdString(), resourceLibraryPath.ToStdString()));
}

CString GetClientBuild()
{
    return Cached(g_strClientBuild, [] {
        const CString exe = CVantrelPaths::JoinPath(GetExeDir(), "Vantrel");
        const CString resources = g_strResourceDllPath.IsEmpty()
                                      ? CVantrelPaths::JoinPath(GetExeDir(), "libVantrelMRI.so")
                                      : g_strResourceDllPath;
        return ComputeClientBuild(exe, resources);
    });
}

CString GetKnowledgeBasePath() { return CVantrelPreferences::GetString("VantrelKBPath", "C:\\Vantrel"); }

CString GetClientAccessInstallPath()
{
    return Cached(g_strClientAccessInstallPath, [] {
        CString path = ReadMachineText(kClientAccessKey32, "InstallPath");
        if (path.IsEmpty())
            path = ReadMachineText(kClientAccessKey, "InstallPath");
        if (!path.IsEmpty() && path.Right(1) != "/" && path.Right(1) != "\\")
            path += path.Find('/') >= 0 ? "/" : "\\";
        return path;
    });
}

CString GetClientAccessProductId()
{
    return Cached(g_strClientAccessProduct, [] {
        const CString id = ReadMachineText(kClientAccessKey32, "ProductId");
        return id.IsEmpty() ? ReadMachineText(kClientAccessKey, "ProductId") : id;
    });
}

CString GetClientAccessVersion()
{
    return Cached(g_strClientAccessLevel, [] {
        const char* key = kClientAccessKey32;
        if (ReadMachineText(key, "Version").IsEmpty())
            key = kClientAccessKey;
        CString level = ReadMachineText(key, "Version") + ReadMachineText(key, "Release") +
                        ReadMachineText(key, "ModificationLevel");
        if (level == "1")
            return CString("110-29");
        const CString fix = ReadMachineText(key, "CurrentFixLevel");
        if (!fix.IsEmpty())
            level += "-" + fix;
        return level;
    });
}

BOOL IsNewClientAccessInstalled() { return GetClientAccessProductId() == kNewClientAccessProduct; }

CString GetNewClientOpenCommand()
{
    return Cached(g_strClientAccessOpenCommand, [] {
        return CVantrelPreferences::GetString("", "", HKEY_CURRENT_USER, "Software\\Classes\\FrkFile\\Shell\\Open\\Command", TRUE);
    });
}

void ResetWorkstationRegistryFacts()
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    for (CString* text : {&g_strClientAccessInstallPath, &g_strClientAccessProduct, &g_strClientAccessLevel,
                          &g_strDotNetVersion, &g_strClientAccessOpenCommand})
        text->Empty();
}

CString GetSSLProtocolFlags(const CString& system, BOOL own)
{
    const CString protocol = CVantrelPreferences::GetConnectionString(system, "SSLProtocol", own);
    if (protocol == "Ssl2")
        return "12";
    if (protocol == "Ssl3")
        return "48";
    if (protocol == "Tls")
        return "192";
    if (protocol == "Tls11")
        return "768";
    return "3072";
}

CString GetDotNet4Version()
{
    return Cached(g_strDotNetVersion, [] {
        if (CVantrelPreferences::GetDWORD("Install", 0, HKEY_LOCAL_MACHINE, kDotNet4Key) == 0)
            return CString();
        return CVantrelPreferences::GetString("Version", "", HKEY_LOCAL_MACHINE, kDotNet4Key);
    });
}

BOOL IsDotNet4Installed()
{
    const std::string version = GetDotNet4Version().ToStdString();
    return std::atof(version.c_str()) >= 4.0;
}

CString GetPCName()
{
    static CString name;
    const CString cached =
        Cached(name,
               []
               {
                   std::vector<char> buffer(32767, '\0');
                   DWORD size = static_cast<DWORD>(buffer.size());
                   return GetComputerNameA(buffer.data(), &size) ? CString(buffer.data()) : CString();
               });
    return cached.IsEmpty() ? CString("GUI") : cached;
}

CString GetWindowsUserName()
{
    char buffer[257] = {};
    DWORD size = sizeof buffer;
    return GetUserNameA(buffer, &size) ? CString(buffer) : CString();
}

CString GetDayNameOfTimestamp(const CString& timestamp)
{
    if (timestamp.GetLength() != 26)
        return CString();
    const std::string bytes = timestamp.ToStdString();
    const int year = std::atoi(bytes.c_str());
    if (year < 2000 || year > 2200)
        return CString();
    const std::time_t time = ParseTimestampText(timestamp);
    if (time == 0)
        return CString();
    std::tm parts{};
    if (!localtime_r(&time, &parts))
        return CString();
    // tm_wday counts from Sunday (0); Qt's days from Monday (1) to Sunday (7).
    const int qtDay = parts.tm_wday == 0 ? 7 : parts.tm_wday;
    return CString(QLocale::system().dayName(qtDay, QLocale::LongFormat));
}

BOOL GetFirstFileCreationTime(const CString& pattern, std::time_t* creationTime)
{
    if (!creationTime)
        return FALSE;
    CString folder = CVantrelPaths::FolderPart(pattern);
    const CString name = CVantrelPaths::FileNamePart(pattern);
    if (folder.IsEmpty())
        folder = ".";
    const QDir dir(folder.Q());
    const QFileInfoList entries =
        dir.entryInfoList({name.Q()}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDir::Name);
    if (entries.isEmpty())
        return FALSE;
    const QFileInfo& first = entries.first();
    QDateTime created = first.birthTime();
    if (!created.isValid())
        created = first.lastModified();
    *creationTime = static_cast<std::time_t>(created.toSecsSinceEpoch());
    return TRUE;
}

std::int64_t StringHash64(const CString& text)
{
    const QString& units = text.Q();
    const int n = static_cast<int>(units.size());
    std::uint64_t hash = 0;
    for (int i = 0; i < n; ++i)
        hash += static_cast<std::uint64_t>(units.at(i).unicode()) * HashPower(n - 1 - i);
    return static_cast<std::int64_t>(hash);
}
