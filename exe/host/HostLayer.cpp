#include "HostLayer.h"

#include "DataManagerLink.h"
#include "FieldDefinitions.h"
#include "HostCommandLink.h"
#include "KernelObjects.h"
#include "LibraryListHost.h"
#include "MessageCore.h"
#include "ODBCCaches.h"
#include "ODBCDataManager.h"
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
}
