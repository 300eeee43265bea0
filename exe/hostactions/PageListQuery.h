#pragma once
// A page's query bound to its list: the data manager goes first, as it reads its definition
// while it goes, and leaves the list first.
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VirtualListCtrl.h"

inline void ReleaseListQuery(CVirtualListCtrl& list, CODBCDataManager*& manager, CVantrelQueryDefinition*& definition)
{
    if (manager && list.GetSafeHwnd())
        list.DetachListWindow();
    delete manager;
    manager = nullptr;
    delete definition;
    definition = nullptr;
}
