#include "SituationListCtrl.h"

#include "MessageCore.h"
#include "UiResourceIds.h"

IMPLEMENT_DYNCREATE(CSituationListCtrl, CVirtualListCtrl)

BOOL CSituationListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT command = LOWORD(wParam);
    for (UINT own : kCommands)
        if (command == own)
        {
            CWnd* parent = GetParent();
            ::PostMessage(parent ? parent->GetSafeHwnd() : nullptr, command, 0, 0);
            return TRUE;
        }
    return CVirtualListCtrl::OnCommand(wParam, lParam);
}

ListContextMenu CSituationListCtrl::ContextMenu() const
{
    return {IDR_LIST_MENU_SITUATIONS, 0};
}
