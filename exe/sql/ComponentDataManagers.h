#pragma once
// The data manager a table view makes for a report of a component: the subsystem of a
// component with its own manager registers a maker under the component type; any other
// report gets a CODBCDataManager.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <type_traits>

class CODBCConnection;
class CODBCDataManager;
class CVantrelQueryDefinition;
class IVantrelWindow;

struct CDataManagerRequest
{
    CVantrelQueryDefinition* pDefinition = nullptr;
    IVantrelWindow* pOwner = nullptr;
    int iDataSourceKind = 0;
    // The frame's data viewer connection; null lets the manager open its own.
    CODBCConnection* pConnection = nullptr;
};

using ComponentDataManagerMaker = std::function<CODBCDataManager*(const CDataManagerRequest& request)>;

// Registers (or, with an empty maker, forgets) the maker of the component type.
void RegisterComponentDataManager(int componentType, ComponentDataManagerMaker maker);
// A new manager for the definition's component; the caller owns it.
CODBCDataManager* CreateComponentDataManager(const CDataManagerRequest& request);
// The same for a view that shows the definition's rows: the view owns the manager, which
// takes the data viewer's connection of the definition's system when the program shares
// those.
CODBCDataManager* CreateViewDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* view);

// Registers the component's own manager class for the component's report views: a manager
// that defines its fields and runs its statement on a worker, over the request's source kind
// and connection, with no owner frame and no wait for the worker.
template <class Manager> void RegisterComponentDataManagerClass(int componentType)
{
    RegisterComponentDataManager(
        componentType,
        [](const CDataManagerRequest& request) -> CODBCDataManager*
        {
            constexpr BOOL initFieldDefs = TRUE;
            constexpr BYTE asynchronous = TRUE;
            constexpr BYTE noRowLimit = FALSE;
            constexpr BYTE waitForWorker = FALSE;
            // Some managers take no row-limit switch: they keep the limit.
            if constexpr (std::is_constructible_v<Manager, CVantrelQueryDefinition*, IVantrelWindow*, BOOL, int,
                                                  const CString&, BYTE, BYTE, HWND, CODBCConnection*, BYTE>)
                return new Manager(request.pDefinition, request.pOwner, initFieldDefs, request.iDataSourceKind,
                                   CString(), asynchronous, noRowLimit, nullptr, request.pConnection, waitForWorker);
            else
                return new Manager(request.pDefinition, request.pOwner, initFieldDefs, request.iDataSourceKind,
                                   CString(), asynchronous, nullptr, request.pConnection, waitForWorker);
        });
}
