#include "SystemCache.h"

#include "ConnectionRecords.h"
#include "InstallerLinks.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"
#include "globals.h"

#include <map>
#include <mutex>

namespace
{
struct SystemEntry
{
    CString type;
    CString vrm;
};

std::mutex g_cacheLock;

std::map<CString, SystemEntry>& Entries()
{
    static std::map<CString, SystemEntry> entries;
    return entries;
}

CString KeyOf(const CString& system)
{
    CString key = system;
    key.Trim().MakeUpper();
    return key;
}

// The release the sign-on service gave this process for the system, as three digits.
CString KnownRelease(const CString& system)
{
    const CString code = GetHostReleaseCode(system);
    return code.GetLength() == 3 ? code : CString();
}
} // namespace

CString CSystemCache::GetSystemType(const CString& system)
{
    const CString key = KeyOf(system);
    if (key.IsEmpty())
        return CString();
    {
        const std::lock_guard<std::mutex> guard(g_cacheLock);
        const auto found = Entries().find(key);
        if (found != Entries().end() && !found->second.type.IsEmpty())
            return found->second.type;
    }
    const ConnectionInfo record = CConnectionRecords::Get(system);
    const CString type = record.connectionType.IsEmpty() ? CString("Halvos") : record.connectionType;
    const std::lock_guard<std::mutex> guard(g_cacheLock);
    Entries()[key].type = type;
    return type;
}

CString CSystemCache::GetOSVRM(CVantrelRPC* session)
{
    if (!session)
        return CString();
    const CString key = KeyOf(session->GetSystem());
    // The sign-on service's answer is local and follows a host that changed its release;
    // the cached one stands in when this process has none.
    CString vrm = KnownRelease(session->GetSystem());
    if (vrm.IsEmpty())
    {
        const std::lock_guard<std::mutex> guard(g_cacheLock);
        const auto found = Entries().find(key);
        if (found != Entries().end())
            vrm = found->second.vrm;
    }
    // Not signed on in this process yet: the session's own system object learns it.
    if (vrm.IsEmpty() && session->GetSystemObject() && fklCO_Signon(session->GetSystemObject(), 0) == FKL_OK)
        vrm = KnownRelease(session->GetSystem());
    if (vrm.IsEmpty())
        return vrm;
    const std::lock_guard<std::mutex> guard(g_cacheLock);
    Entries()[key].vrm = vrm;
    return vrm;
}

CString CSystemCache::GetOSVRMForSystem(const CString& system)
{
    CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager();
    if (!sessions)
        return CString();
    CString error;
    IInstallMainWindow* window = GetAppWnd();
    return GetOSVRM(sessions->GetConnection(system, window ? window->GetSafeHwnd() : HWND(nullptr), error, 0, CString(),
                                            CString(), 0, TRUE));
}

CString CSystemCache::VRMText(const CString& vrm)
{
    if (vrm.GetLength() != 3)
        return vrm;
    return CString("V") + CString(vrm.GetAt(0)) + "R" + CString(vrm.GetAt(1)) + "M" + CString(vrm.GetAt(2));
}

void CSystemCache::Clear()
{
    const std::lock_guard<std::mutex> guard(g_cacheLock);
    Entries().clear();
}

BOOL IsHalvosSystem(const CString& system)
{
    return !KeyOf(system).IsEmpty() && CSystemCache::GetSystemType(system) == "Halvos" ? TRUE : FALSE;
}
