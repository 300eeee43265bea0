#pragma once
// The data manager a table view makes for a report of a component: the subsystem of a
// component with its own manager registers a maker under the component type; any other
// report gets a CODBCDataManager.
#include "CString.h"
#include "Win32Types.h"

#include <functional>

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
