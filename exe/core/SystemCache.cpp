#include "SystemCache.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "Globals.h"
#include "NumberReleaseText.h"
#include "ProgramCaches.h"
#include "SyncObjects.h"
#include "TextHelpers.h"
#include "TimedTryLock.h"
#include "VantrelPreferences.h"
#include "Workstation.h"
#include "fklco.h"
#include "fklsv.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>

namespace
{
struct SystemInfo
{
    CString m_strSystemName;
    CString m_strSystemType;
    CString m_strOSVRM;
    CString m_strLibraryDescriptions; // "1", "0" or "" unknown
    CString m_strCHKINSTALL;
};

CCriticalSection g_cacheLock;
std::vector<CString> g_systemList;
std::map<CString, SystemInfo> g_systems;
std::unordered_map<std::string, CString> g_libraryReleases;
CString g_strEnvironment;
CString g_strDefaultSystem;
std::atomic<ISystemCacheHost*> g_cacheHost{nullptr};

CString Key(CString system)
{
    system.Trim();
    system.MakeUpper();
    return system;
}

// The cache joins the program's caches once it holds something.
void Registered()
{
    static std::once_flag once;
    std::call_once(once, [] { CProgramCaches::Register("System cache", [] { CSystemCache::Cleanup(); }); });
}

// A field of a system's record, "" when there is none.
CString RecordField(const CString& system, CString SystemInfo::*field)
{
    CSingleLock lock(&g_cacheLock, TRUE);
    const auto found = g_systems.find(Key(system));
    return found == g_systems.end() ? CString() : found->second.*field;
}

void StoreField(const CString& system, CString SystemInfo::*field, const CString& value)
{
    Registered();
    CSingleLock lock(&g_cacheLock, TRUE);
    SystemInfo& info = g_systems[Key(system)];
    info.m_strSystemName = Key(system);
    info.*field = value;
}

CString ActiveEnvironment()
{
    char environment[256] = {};
    ULONG length = sizeof environment;
    return fklCO_GetActiveEnvironment(environment, &length) == FKL_OK ? CString(environment)
                                                                      : CString(kFerrolinkDefaultEnvironment);
}

CString EnvironmentKey(const CString& environment)
{
    return CString(kFerrolinkCurrentVersionKey) + "\\Environments\\" + environment;
}

// The names of the active environment's systems; false when the list cannot be read.
bool ReadSystemNames(std::vector<CString>& names, ULONG& size)
{
    FKLHANDLE messages = 0;
    fklSV_CreateErrHandle(&messages);
    g_strEnvironment = ActiveEnvironment();
    FKLHANDLE list = 0;
    UINT rc = fklCO_CreateSysListHandleEnv(&list, messages, g_strEnvironment.GetString());
    if (rc == FKL_OK)
        rc = fklCO_GetSysListSize(list, &size);
    if (rc != FKL_OK)
    {
        VANTREL_LOG(CString::Formatted("fklCO_GetSysListSize() API failed - rc %u", rc), LOG_ERROR,
                    "CSystemCache::GetCache");
        fklCO_DeleteSysListHandle(list);
        fklSV_DeleteErrHandle(messages);
        return false;
    }
    for (;;)
    {
        char name[256] = {};
        ULONG nameLength = sizeof name;
        if (fklCO_GetNextSysName(list, name, &nameLength) != FKL_OK)
            break;
        names.emplace_back(name);
    }
    fklCO_DeleteSysListHandle(list);
    fklSV_DeleteErrHandle(messages);
    return true;
}

bool IsInstalled()
{
    return !GetClientAccessInstallPath().IsEmpty();
}

CString LibraryKey(int component, const CString& system, const CString& library)
{
    CString key = system + "_" + GetComponentCode(component) + "_" + library;
    key.Trim();
    key.MakeUpper();
    return key;
}
} // namespace

void CSystemCache::SetHost(ISystemCacheHost* host)
{
    g_cacheHost = host;
}

const std::vector<CString>* CSystemCache::GetCache(BOOL reload)
{
    if (!IsInstalled())
        return nullptr;
    Registered();
    CSingleLock lock(&g_cacheLock, TRUE);
    const bool reloading = reload && g_bStartupComplete;
    if (!reloading && !g_systemList.empty())
        return &g_systemList;
    g_systemList.clear();
    std::vector<CString> names;
    ULONG size = 0;
    if (!ReadSystemNames(names, size))
        return &g_systemList;
    for (const CString& name : names)
    {
        CString line = CapitalizeFirst(name);
        const DWORD level = CVantrelPreferences::GetConnectionDWORD(name, "Version Release Level", FALSE);
        const CString release = ReleaseLevelText(level);
        if (!release.IsEmpty())
            line += " - " + release;
        line.Trim();
        if (!line.IsEmpty())
            g_systemList.push_back(line);
    }
    VANTREL_LOG(CString::Formatted("%s %u system(s) in the CSystemCache", reloading ? "Reloaded" : "Loaded", size),
                LOG_DEBUG, "CSystemCache::GetCache");
    return &g_systemList;
}

CString CSystemCache::GetDefaultSystem(BOOL refresh)
{
    if (!IsInstalled())
        return CString();
    CSingleLock lock(&g_cacheLock, TRUE);
    if (g_strDefaultSystem.IsEmpty() || refresh)
    {
        g_strEnvironment = ActiveEnvironment();
        g_strDefaultSystem = CVantrelPreferences::GetString("DefaultSystem", CString(), HKEY_CURRENT_USER,
                                                            EnvironmentKey(g_strEnvironment), TRUE);
    }
    return g_strDefaultSystem;
}

void CSystemCache::SetDefaultSystem(const CString& system, const CString& environment)
{
    CTimedTryLock lock(&g_cacheLock, 500, 10, "CSystemCache::SetDefaultSystem");
    if (!lock.m_bLocked)
        return;
    const CString name = Key(system);
    CVantrelPreferences::SetString("DefaultSystem", name, TRUE, HKEY_CURRENT_USER, EnvironmentKey(environment));
    g_strDefaultSystem = name;
    g_strEnvironment = environment;
}

CString CSystemCache::GetSystemType(const CString& system)
{
    const CString key = Key(system);
    if (!IsInstalled() || key.IsEmpty())
        return CString();
    const CString known = RecordField(key, &SystemInfo::m_strSystemType);
    if (!known.IsEmpty())
        return known;
    CString type = CVantrelPreferences::GetConnectionString(system, "Type", TRUE);
    if (type.IsEmpty())
    {
        std::vector<CString> names;
        ULONG size = 0;
        CSingleLock lock(&g_cacheLock, TRUE);
        ReadSystemNames(names, size);
        for (const CString& name : names)
            if (Key(name) == key)
                type = "Halvos";
    }
    if (!type.IsEmpty())
        StoreField(key, &SystemInfo::m_strSystemType, type);
    return type;
}

BOOL CSystemCache::IsHalvosSystem(const CString& system)
{
    return !system.IsEmpty() && GetSystemType(system) == "Halvos" ? TRUE : FALSE;
}

CString CSystemCache::GetConsolePartitionType(const CString& system)
{
    if (CString(system).Trim().IsEmpty())
        return CString();
    CString type = CVantrelPreferences::GetConnectionString(system, "Type", TRUE);
    type.Trim();
    for (const char* other : {"", "Halvos", "Tovk", "Other", "SQLite"})
        if (type == other)
            return CString();
    return type;
}

BOOL CSystemCache::ParseSystemLevel(const CString& level, CString& release, DWORD& value)
{
    if (level.GetLength() != 9 || level.Left(1) != "V")
        return FALSE;
    const CString version = level.Mid(2, 1);
    const CString modification = level.Mid(8, 1);
    release = "V" + version + "R" + level.Mid(5, 1) + "M" + modification;
    const CString hex = "0" + version + "0" + level.Mid(5, 1) + "0" + modification;
    value = static_cast<DWORD>(std::strtoul(hex.GetString(), nullptr, 16));
    return release.GetLength() == 6 ? TRUE : FALSE;
}

CString CSystemCache::ReleaseDigits(const CString& release)
{
    if (release.GetLength() != 6 || release.Left(1) != "V" || release.Mid(2, 1) != "R" || release.Mid(4, 1) != "M")
        return CString();
    return release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1);
}

CString CSystemCache::GetOSVRM(CVantrelRPC* session)
{
    ISystemCacheHost* host = g_cacheHost;
    const CString system = host ? host->SessionSystem(session) : CString();
    if (system.IsEmpty() || !IsHalvosSystem(system))
        return CString();
    const CString known = RecordField(system, &SystemInfo::m_strOSVRM);
    if (!known.IsEmpty())
        return known;
    CString release;
    DWORD value = 0;
    if (!ParseSystemLevel(host->ReadSystemLevel(session), release, value))
        return CString();
    CVantrelPreferences::SetConnectionDWORD(system, "Version Release Level", value, FALSE);
    const CString digits = ReleaseDigits(release);
    if (!digits.IsEmpty())
        StoreField(system, &SystemInfo::m_strOSVRM, digits);
    return digits;
}

CString CSystemCache::GetOSVRMForSystem(const CString& system, IVantrelWindow* owner)
{
    ISystemCacheHost* host = g_cacheHost;
    return host ? GetOSVRM(host->MainSession(system, owner)) : CString();
}

CString CSystemCache::GetOSVRMText(CVantrelRPC* session)
{
    const CString digits = GetOSVRM(session);
    if (digits.GetLength() != 3)
        return digits;
    return "V" + digits.Left(1) + "R" + digits.Mid(1, 1) + "M" + digits.Right(1);
}

CString CSystemCache::GetServerSlicVRM(CVantrelRPC* session)
{
    ISystemCacheHost* host = g_cacheHost;
    const CString system = host ? host->SessionSystem(session) : CString();
    if (!system.IsEmpty())
    {
        CString release = host->ReadProductRelease(session, "4120686");
        release.TrimRight();
        const CString digits = ReleaseDigits(release);
        if (!digits.IsEmpty())
            return digits;
    }
    VANTREL_LOG(system + " - GetServerSlicVRM() failed", LOG_ERROR, "CSystemCache::GetServerSlicVRM");
    return GetOSVRM(session);
}

BOOL CSystemCache::HasLibraryDescriptions(const CString& system)
{
    ISystemCacheHost* host = g_cacheHost;
    if (!host || !IsHalvosSystem(system))
        return FALSE;
    CString flag = RecordField(system, &SystemInfo::m_strLibraryDescriptions);
    if (flag.IsEmpty())
    {
        flag = host->CheckLibraryDescriptions(system);
        if (flag.IsEmpty())
            return FALSE;
        StoreField(system, &SystemInfo::m_strLibraryDescriptions, flag);
    }
    return flag == "1" ? TRUE : FALSE;
}

CString CSystemCache::GetCHKINSTALL(const CString& system)
{
    ISystemCacheHost* host = g_cacheHost;
    if (!host || !IsInstalled())
        return CString();
    const CString known = RecordField(system, &SystemInfo::m_strCHKINSTALL);
    if (!known.IsEmpty())
        return known;
    const CString answer = host->CallCheckInstall(system);
    if (!answer.IsEmpty())
        StoreField(system, &SystemInfo::m_strCHKINSTALL, answer);
    return answer;
}

void CSystemCache::SetCHKINSTALL(const CString& system, const CString& text)
{
    CTimedTryLock lock(&g_cacheLock, 25000, 100, "CSystemCache::SetCHKINSTALL");
    if (!lock.m_bLocked)
        return;
    const auto found = g_systems.find(Key(system));
    if (found != g_systems.end())
        found->second.m_strCHKINSTALL = text;
}

CString CSystemCache::GetLibVRM(int component, const CString& system, const CString& library, IVantrelWindow* owner)
{
    const std::string key = LibraryKey(component, system, library).ToStdString();
    {
        CSingleLock lock(&g_cacheLock, TRUE);
        const auto found = g_libraryReleases.find(key);
        if (found != g_libraryReleases.end())
            return found->second;
    }
    ISystemCacheHost* host = g_cacheHost;
    const CString release = host ? host->QueryLibraryRelease(component, system, library, owner) : CString();
    // Without a session nothing is known yet: the next call asks again.
    if (release.IsEmpty())
        return release;
    Registered();
    CSingleLock lock(&g_cacheLock, TRUE);
    g_libraryReleases[key] = release;
    return release;
}

void CSystemCache::RemoveLibVRM(int component, const CString& system, const CString& library)
{
    CTimedTryLock lock(&g_cacheLock, 500, 10, "CSystemCache::RemoveLibVRM");
    if (lock.m_bLocked)
        g_libraryReleases.erase(LibraryKey(component, system, library).ToStdString());
}

ComponentFileInfo CSystemCache::GetComponentFileInfo(int component)
{
    switch (component)
    {
    case 0:
        return {"QAYPERUNI", "QRNVRM", "QAYPE*", CString()};
    case 1:
        return {"QAPYVKRUNI", "OSVRM", "QAPYVK*", CString()};
    case 5:
        return {"QAPMCONF",
                "CASE WHEN INT(MAX(CASE WHEN TRIM(GKEY) = 'F' THEN LEFT(CHAR(HEX(GDES)), 3) ELSE '0' END)) < 24 "
                "THEN 'V5R2M0' "
                "    WHEN INT(MAX(CASE WHEN TRIM(GKEY) = 'F' THEN LEFT(CHAR(HEX(GDES)), 3) ELSE '0' END)) BETWEEN 24 "
                "AND 26 THEN 'V5R3M0' "
                "    WHEN INT(MAX(CASE WHEN TRIM(GKEY) = 'F' THEN LEFT(CHAR(HEX(GDES)), 3) ELSE '0' END)) = 27 THEN "
                "'V5R4M0' "
                "\tELSE 'V6R1M0' END",
                "QAPM*", CString()};
    case 7:
        return {"QAPYQXRUNI", "RIOSVRM", "QAPYQX*", CString()};
    case 8:
        return {CString(), CString(), CString(),
                " TABLE_SCHEMA NOT LIKE 'QS%' AND  ((COLUMN_COUNT = 276 AND ROW_LENGTH = 10718) OR (COLUMN_COUNT = "
                "209 AND ROW_LENGTH = 10112)) "
                " AND (TABLE_TEXT LIKE '%STRDBMON%' OR TABLE_TEXT LIKE '%Database Monitor Physical File%') "};
    case 9:
        return {"QAZKMPCRI", CString(), CString(), CString()};
    case 15:
        return {CString(), CString(), CString(), " TABLE_NAME LIKE 'QAZKMJVM%' "};
    case 16:
        return {CString(), CString(), CString(), " TABLE_NAME = 'QAZKMSYSTMPSTGRUNI' "};
    case 24:
        return {CString(), CString(), CString(), " TABLE_NAME LIKE 'HSKL%' "};
    default:
        return {};
    }
}

void CSystemCache::Cleanup()
{
    CTimedTryLock lock(&g_cacheLock, 250, 10, "CSystemCache::Cleanup");
    if (!lock.m_bLocked)
        return;
    g_libraryReleases.clear();
    g_systemList.clear();
    g_systems.clear();
    g_strEnvironment.Empty();
    g_strDefaultSystem.Empty();
}
