#include "HostLayer.h"

#include "FieldDefinitions.h"
#include "ODBCDataManager.h"
#include "SystemCacheHost.h"

void InstallHostLayer()
{
    static CSystemCacheHost host;
    CSystemCache::SetHost(&host);
    SetFieldDefinitionSource(InitializeHostFieldDefinitions);
}
