#include "ComponentDataManagers.h"

#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelQueryDefinition.h"

#include <map>
#include <mutex>

namespace
{
std::mutex g_makersMutex;

std::map<int, ComponentDataManagerMaker>& Makers()
{
    static std::map<int, ComponentDataManagerMaker> makers;
    return makers;
}
} // namespace

void RegisterComponentDataManager(int componentType, ComponentDataManagerMaker maker)
{
    std::lock_guard<std::mutex> lock(g_makersMutex);
    if (maker)
        Makers()[componentType] = std::move(maker);
    else
        Makers().erase(componentType);
}

CODBCDataManager* CreateComponentDataManager(const CDataManagerRequest& request)
{
    if (!request.pDefinition)
        return nullptr;
    ComponentDataManagerMaker maker;
    {
        std::lock_guard<std::mutex> lock(g_makersMutex);
        const auto found = Makers().find(request.pDefinition->m_iComponentType);
        if (found != Makers().end())
            maker = found->second;
    }
    if (maker)
        if (CODBCDataManager* manager = maker(request))
            return manager;
    return new CODBCDataManager(request.pDefinition, request.pOwner, TRUE, request.iDataSourceKind, CString(), TRUE,
                                FALSE, nullptr, request.pConnection, FALSE);
}

CODBCDataManager* CreateViewDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* view)
{
    if (!definition)
        return nullptr;
    CDataManagerRequest request;
    request.pDefinition = definition;
    request.pOwner = view;
    request.iDataSourceKind = definition->m_iDataSourceKind;
    request.pConnection = UseDataViewerConnections()
                              ? CVantrelDBConnectionMap::GetDataViewerConnection(definition->m_strSystemName, view)
                              : nullptr;
    return CreateComponentDataManager(request);
}
