#include "HostLayer.h"

#include "DataManagerLink.h"
#include "FieldDefinitions.h"
#include "HostFileLink.h"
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
BOOL RunOnCallingThreadSession(const CString& system, IVantrelWindow* owner, const CString& command)
{
    // The user-interface thread's sessions are thread 0's, a worker's its own.
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    CString error;
    CVantrelRPC* session =
        CVantrelRPCMgr::GetConnection(system, owner ? owner->GetWindowHandle() : nullptr, error, thread);
    return session && session->RunCommand(system, command) == 0;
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
