#include "ConnectionStatusHost.h"

#include <atomic>

namespace
{
std::atomic<IConnectionStatusHost*> g_pConnectionStatusHost{nullptr};

int CheckNotAvailable(CString& result)
{
    result = "This check is not available";
    return -1;
}
} // namespace

int IConnectionStatusHost::CheckTransferMethods(const CString&, CString& result, ULONGLONG, BOOL, BYTE)
{
    return CheckNotAvailable(result);
}

int IConnectionStatusHost::PingSystem(const CString&, CString& result, ULONGLONG, int, int)
{
    return CheckNotAvailable(result);
}

int IConnectionStatusHost::RefreshIPAddress(const CString&, CString& result, ULONGLONG)
{
    return CheckNotAvailable(result);
}

int IConnectionStatusHost::SetServerVRMDataArea(const CString&, CString& result, ULONGLONG)
{
    return CheckNotAvailable(result);
}

int IConnectionStatusHost::CheckPTFsTask(const CString&, CString& result, ULONGLONG)
{
    return CheckNotAvailable(result);
}

int IConnectionStatusHost::CheckToolsVersion(const CString&, CString& result, ULONGLONG)
{
    return CheckNotAvailable(result);
}

int IConnectionStatusHost::CheckCacheBattery(const CString&, CString& result, ULONGLONG, BOOL)
{
    return CheckNotAvailable(result);
}

int IConnectionStatusHost::CheckToolsPTFs(const CString&, CString& result, ULONGLONG)
{
    return CheckNotAvailable(result);
}

void SetConnectionStatusHost(IConnectionStatusHost* host)
{
    g_pConnectionStatusHost = host;
}

IConnectionStatusHost& GetConnectionStatusHost()
{
    static IConnectionStatusHost s_notAvailable;
    IConnectionStatusHost* host = g_pConnectionStatusHost;
    return host ? *host : s_notAvailable;
}
