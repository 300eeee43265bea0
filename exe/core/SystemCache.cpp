#include "SystemCache.h"

#include "AppLog.h"
#include "Globals.h"
#include "SyncObjects.h"
#include "TextHelpers.h"
#include "TimedTryLock.h"
#include "VantrelPreferences.h"
#include "Workstation.h"
#include "fklco.h"
#include "fklsv.h"

#include <cstdlib>
#include <map>

namespace
{
struct SystemInfo
{
    CString m_strSystemName;
    CString m_strSystemType;
};

CCriticalSection g_cacheLock;
std::vector<CString> g_systemList;
std::map<CString, SystemInfo> g_systems;
CString g_strEnvironment;

CString Key(CString system)
{
    system.Trim();
    system.MakeUpper();
    return system;
}

// The names of the active environment's systems; false when the list cannot be read.
bool ReadSystemNames(std::vector<CString>& names, ULONG& size)
{
    FKLHANDLE messages = 0;
    fklSV_CreateErrHandle(&messages);
    char environment[100] = {};
    ULONG length = sizeof environment;
    g_strEnvironment = fklCO_GetActiveEnvironment(environment, &length) == FKL_OK
                           ? CString(environment)
                           : CString(kFerrolinkDefaultEnvironment);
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
} // namespace

const std::vector<CString>* CSystemCache::GetCache(BOOL reload)
{
    if (!IsInstalled())
        return nullptr;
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
        CString hex = CString::Formatted("%X", level);
        if (hex.GetLength() == 5)
            hex = "0" + hex;
        if (hex.GetLength() == 6)
            line += CString::Formatted(" - V%dR%d", std::atoi(hex.Left(2).GetString()),
                                       std::atoi(hex.Mid(2, 2).GetString()));
        line.Trim();
        if (!line.IsEmpty())
            g_systemList.push_back(line);
    }
    VANTREL_LOG(CString::Formatted("%s %u system(s) in the CSystemCache", reloading ? "Reloaded" : "Loaded", size),
                LOG_DEBUG, "CSystemCache::GetCache");
    return &g_systemList;
}

CString CSystemCache::GetSystemType(const CString& system)
{
    const CString key = Key(system);
    if (!IsInstalled() || key.IsEmpty())
        return CString();
    {
        CSingleLock lock(&g_cacheLock, TRUE);
        const auto found = g_systems.find(key);
        if (found != g_systems.end() && !found->second.m_strSystemType.IsEmpty())
            return found->second.m_strSystemType;
    }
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
    {
        CSingleLock lock(&g_cacheLock, TRUE);
        SystemInfo& info = g_systems[key];
        info.m_strSystemName = key;
        info.m_strSystemType = type;
    }
    return type;
}

BOOL CSystemCache::IsHalvosSystem(const CString& system)
{
    return !system.IsEmpty() && GetSystemType(system) == "Halvos" ? TRUE : FALSE;
}

void CSystemCache::Cleanup()
{
    CSingleLock lock(&g_cacheLock, TRUE);
    g_systemList.clear();
    g_systems.clear();
    g_strEnvironment.Empty();
}
