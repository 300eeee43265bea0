#include "ReportContextMenu.h"

#include "CListCtrl.h"
#include "CMenu.h"
#include "AppWndLink.h"
#include "ReportIds.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

namespace
{
CListCtrl* ReportMenuList(HWND list)
{
    return list && IsWindow(list) ? dynamic_cast<CListCtrl*>(CWnd::FromHandle(list)) : nullptr;
}
} // namespace

int CReportContextMenu::Prepare(CVantrelQueryDefinition& definition, HMENU menu, HWND list, int listFlag,
                                CVirtualDataManager* manager, const std::vector<int>* rows, bool menuFlag)
{
    if (!CMenu::FromHandle(menu))
        return 0;
    definition.m_bLeafRowSelected = menuFlag;
    CListCtrl* listCtrl = ReportMenuList(list);
    const UINT selected = listCtrl ? listCtrl->GetSelectedCount() : 0;

    EnableMenuItemIfMenu(menu, ID_REPORT_ROWS_UNBLOCKED, selected > 0 && listFlag == 0);
    EnableMenuItemIfMenu(menu, ID_REPORT_ROWS, selected > 0);
    EnableMenuItemIfMenu(menu, ID_REPORT_COPY, selected > 0);
    EnableMenuItemIfMenu(menu, ID_REPORT_SELECT_STATEMENT, definition.m_bIsSelectStatement != 0);
    EnableMenuItemIfMenu(menu, ID_REPORT_ANY_STATEMENT, TRUE);

    if (rows)
    {
        definition.SetSelectedRows(rows);
    }
    else
    {
        std::vector<int> listed;
        if (listCtrl)
        {
            for (int item = listCtrl->GetNextItem(-1, LVNI_SELECTED); item >= 0;
                 item = listCtrl->GetNextItem(item, LVNI_SELECTED))
                listed.push_back(item);
        }
        definition.SetSelectedRows(&listed);
    }

    definition.AddComponentMenus(menu, manager);
    definition.AddPropertiesMenu(menu);
    return 1;
}

void CReportContextMenu::AddPropertiesMenu(const CVantrelQueryDefinition& definition, HMENU menu)
{
    CMenu* target = CMenu::FromHandle(menu);
    if (!target)
        return;
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_PROPERTIES_QUICK_VIEW, definition.m_bGraphMode ? "Quick View" : "Record Quick View");
    popup.AppendMenu(MF_STRING, ID_PROPERTIES_REPORT_SQL, "Report SQL");
    popup.AppendMenu(MF_STRING, ID_PROPERTIES_ODBC, "ODBC");
    popup.AppendMenu(MF_STRING, ID_PROPERTIES_COLLECTION, "Collection");
    target->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), "Properties");
}

void CReportContextMenu::NameDuplicateEntries(CMenu& menu)
{
    for (int position = 0; position < menu.GetMenuItemCount(); ++position)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        const UINT id = menu.GetMenuItemID(position);
        if (text == "Open Table(s)")
            menu.ModifyMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_STRING, id, "as Table");
        else if (text == "Open Graph(s)")
        {
            menu.ModifyMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_STRING, id, "as Graph");
            menu.DeleteMenu(static_cast<UINT>(position + 2), MF_BYPOSITION);
            menu.DeleteMenu(static_cast<UINT>(position + 1), MF_BYPOSITION);
            return;
        }
    }
}

void CReportContextMenu::AddDuplicateMenu(HMENU menu)
{
    CMenu* target = CMenu::FromHandle(menu);
    CVantrelAppWndLink* app = GetAppWnd();
    if (!target || !app)
        return;
    CMenu loaded;
    CMenu* entries = app->BuildReportContextMenu(loaded, kDuplicateMenuResource, kDuplicateMenuResource, TRUE, nullptr,
                                                 FALSE, FALSE, FALSE, TRUE, FALSE);
    if (!entries)
        return;
    NameDuplicateEntries(*entries);
    target->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(entries), "Duplicate");
    target->AppendMenu(MF_SEPARATOR);
}
