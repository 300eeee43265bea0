#include "HostLayer.h"

#include "DataManagerLink.h"
#include "FieldDefinitions.h"
#include "HostCommandLink.h"
#include "LibraryListHost.h"
#include "ODBCCaches.h"
#include "ODBCDataManager.h"
#include "SystemCacheHost.h"
#include "VantrelRPC.h"

void InstallHostLayer()
{
    static CSystemCacheHost host;
    CSystemCache::SetHost(&host);
    SetSystemTypeSource(&CSystemCache::GetSystemType);
    SetFieldDefinitionSource(InitializeHostFieldDefinitions);
    SetFieldCachePurge(PurgeFieldDefinitionCaches);
    static CLibraryListHost libraryLists;
    SetLibraryListHost(&libraryLists);
    SetHostCommandRunner(
        [](const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands) -> BOOL
        {
            CVantrelRPC* session = libraryLists.GetConnection(system, owner);
            if (!session)
                return FALSE;
            for (const CString& command : commands)
                session->RunCommand(system, command);
            return TRUE;
        });
}
