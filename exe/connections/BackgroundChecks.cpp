#include "BackgroundChecks.h"

#include "ConnectionStatusHost.h"
#include "ConnectionsIds.h"
#include "TaskWork.h"

#include <atomic>

namespace
{
constexpr BackgroundCheck kBackgroundChecks[] = {
    {ID_CONNECTION_CHECK_TRANSFER, 0, FALSE, "Check Transfer Methods"},
    {ID_CONNECTION_CHECK_TRANSFER_OPTION, 0, TRUE, "Check Transfer Methods"},
    {ID_CONNECTION_CHECK_CONNECTION, 1, FALSE, "Check Connection"},
    {ID_CONNECTION_CHECK_IP_ADDRESS, 2, FALSE, "Check IP Address"},
    {ID_CONNECTION_SET_QZKMVRM, 3, FALSE, "Set QZKMVRM to match OS"},
    {ID_CONNECTION_CHECK_PTFS, 5, FALSE, "Check PTFs"},
    {ID_CONNECTION_CHECK_TOOLS_VERSION, 6, FALSE, "Check QZGTOOLS version"},
    {ID_CONNECTION_CHECK_CACHE_BATTERY, 7, FALSE, "Check cache battery status"},
    {ID_CONNECTION_CHECK_CACHE_BATTERY_VARIANT, 8, FALSE, "Check cache battery status"},
    {ID_CONNECTION_CHECK_TOOLS_PTFS, 9, FALSE, "Check QZGTOOLS PTFs"},
};
constexpr int kPingEchoes = 4;
constexpr int kPingWaitMs = 1000;

std::atomic<LONGLONG> g_nextTaskId{0};
} // namespace

const BackgroundCheck* FindBackgroundCheck(UINT command)
{
    for (const BackgroundCheck& check : kBackgroundChecks)
        if (check.m_nCommand == command)
            return &check;
    return nullptr;
}

CString BackgroundCheckDescription(int kind)
{
    for (const BackgroundCheck& check : kBackgroundChecks)
        if (check.m_iKind == kind)
            return check.m_pszDescription;
    return CString();
}

LONGLONG NextBackgroundTaskId()
{
    return g_nextTaskId++;
}

int RunBackgroundCheck(IConnectionStatusHost& host, const CTaskWork& work, CString& result)
{
    const CString& system = work.m_strSystem;
    const ULONGLONG taskId = static_cast<ULONGLONG>(work.m_llTaskId);
    switch (work.m_iKind)
    {
    case 0:
        return host.CheckTransferMethods(system, result, taskId, work.m_bOption, work.m_bFlag);
    case 1:
        return host.PingSystem(system, result, taskId, kPingEchoes, kPingWaitMs);
    case 2:
        return host.RefreshIPAddress(system, result, taskId);
    case 3:
        return host.SetServerVRMDataArea(system, result, taskId);
    case 5:
        return host.CheckPTFsTask(system, result, taskId);
    case 6:
        return host.CheckToolsVersion(system, result, taskId);
    case 7:
    case 8:
        return host.CheckCacheBattery(system, result, taskId, work.m_iKind == 8);
    case 9:
        return host.CheckToolsPTFs(system, result, taskId);
    default:
        return -1;
    }
}
