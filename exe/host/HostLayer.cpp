#include "HostLayer.h"

#include "DataManagerLink.h"
#include "FieldDefinitions.h"
#include "HostApi.h"
#include "HostCommandLink.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "KernelObjects.h"
#include "LibraryListHost.h"
#include "MessageCore.h"
#include "ODBCCaches.h"
#include "ODBCDataManager.h"
#include "SortStringArray.h"
#include "SystemCacheHost.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

namespace
{
int RunOnCallingThreadSession(const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands)
{
    // The user-interface thread's sessions are thread 0's, a worker's its own.
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    CString error;
    CVantrelRPC* session =
        CVantrelRPCMgr::GetConnection(system, owner ? owner->GetWindowHandle() : nullptr, error, thread);
    if (!session)
        return -1;
    int completed = 0;
    for (const CString& command : commands)
        completed += session->RunCommand(system, command) == 0 ? 1 : 0;
    return completed;
}
// The second-level text of an SQL message, as the host's message file gives it (RTVM0100:
// the message's length at 8, the help's at 16, the help after the message from 24 on).
bool HelpThroughMessageRetrieve(CODBCDataManager* manager, const CString& messageId, CString& help)
{
    if (!manager->m_pRPC)
    {
        CString error;
        manager->m_pRPC = CVantrelRPCMgr::GetConnection(manager->GetSystemName(), manager->m_hOwnerWnd, error,
                                                        manager->m_iConnectionIndex);
    }
    if (!manager->m_pRPC)
        return false;
    const BYTE blank = ' ';
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveMessage_QMHRTVM(manager->m_pRPC, "RTVM0100", messageId, &blank, 1, &text, &raw) || !text || !raw)
        return false;
    constexpr int kReceiver = 5000;
    const int messageLength = ReadBinary4(raw, 8);
    const int helpLength = ReadBinary4(raw, 16);
    if (messageLength < 0 || helpLength < 1 || 24 + messageLength + helpLength > kReceiver)
        return false;
    help = ReadFixedText(text, 24 + messageLength, helpLength);
    help.TrimRight();
    return !help.IsEmpty();
}
} // namespace

void InstallHostLayer()
{
    static CSystemCacheHost host;
    CSystemCache::SetHost(&host);
    SetSystemTypeSource(&CSystemCache::GetSystemType);
    SetFieldDefinitionSource(InitializeHostFieldDefinitions);
    SetFieldCachePurge(PurgeFieldDefinitionCaches);
    static CLibraryListHost libraryLists;
    SetLibraryListHost(&libraryLists);
    SetHostCommandRunner(RunOnCallingThreadSession);
    SetMessageHelpSource(HelpThroughMessageRetrieve);
    CSortStringArray::SetMemberLoader(LoadMemberList);
}
