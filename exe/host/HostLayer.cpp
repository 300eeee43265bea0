#include "HostLayer.h"

#include "DataManagerLink.h"
#include "FieldDefinitions.h"
#include "LibraryListHost.h"
#include "ODBCCaches.h"
#include "ODBCDataManager.h"
#include "SystemCacheHost.h"

void InstallHostLayer()
{
    static CSystemCacheHost host;
    CSystemCache::SetHost(&host);
    SetSystemTypeSource(&CSystemCache::GetSystemType);
    SetFieldDefinitionSource(InitializeHostFieldDefinitions);
    SetFieldCachePurge(PurgeFieldDefinitionCaches);
    static CLibraryListHost libraryLists;
    SetLibraryListHost(&libraryLists);
}
