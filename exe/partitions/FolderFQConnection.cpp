#include "FolderFQConnection.h"

#include "FrestelConnectionIds.h"
#include "WindowRouting.h"

#include <utility>

IMPLEMENT_DYNAMIC(CFolderFQConnection, CFolderSubRoot)

CFolderFQConnection::CFolderFQConnection(CFolder* parent, FrestelConnectionInfo record)
    : CFolderSubRoot(parent, -1, FALSE, CString()), m_info(std::move(record))
{
    // A sub-root of type 0 without its library set-up: the type only says "sub-root".
    m_iFolderType = 0;
}

void CFolderFQConnection::SetRowValues()
{
    const std::vector<CString> values = FrestelConnections::RowValues(m_info);
    for (size_t i = 0; i < values.size(); ++i)
        SetValue(static_cast<int>(i), values[i]);
}

void CFolderFQConnection::SetupListColumns(CVirtualList* list)
{
    InsertNameDescriptionColumns(list);
}

CString CFolderFQConnection::GetViewInfo(CString& title)
{
    return CFolder::GetViewInfo(title);
}

UINT CFolderFQConnection::GetMenuId()
{
    return FrestelIds::IDR_FRESTEL_CONNECTION_MENU;
}

int CFolderFQConnection::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    EnableContextMenuItem(menu, FrestelIds::ID_FRESTEL_SELECT_ALL, !fromTree);
    // In the list these act on exactly one row.
    for (const UINT id : {FrestelIds::ID_FRESTEL_EDIT, FrestelIds::ID_FRESTEL_OPEN_COMPONENTS})
        EnableContextMenuItem(menu, id, fromTree || m_iSelectedCount == 1);
    return CFolder::EnableMenuItems(menu, fromTree);
}
