// The folder's context menu: the resource menu of its class, its commands enabled by the
// capability predicates, the bookmarks submenu and the default item.
#include "Folder.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "CWnd.h"
#include "Cursor.h"
#include "FoldersResourceIds.h"
#include "Util.h"
#include "WindowRouting.h"

namespace
{
constexpr int kBookmarkThreshold = 5;

struct PredicateRule
{
    UINT command;
    bool (CFolder::*predicate)();
};

// The commands that follow one predicate each, in the order they are set.
const PredicateRule kPredicateRules[] = {
    {ID_FOLDER_COPY_OBJECTS, &CFolder::CanCopyMove}, {ID_FOLDER_MOVE_OBJECTS, &CFolder::CanCopyMove},
    {ID_FOLDER_RENAME, &CFolder::CanRename},         {ID_FOLDER_DELETE, &CFolder::CanDelete},
    {ID_FOLDER_DISPLAY, &CFolder::CanDisplay},       {ID_FOLDER_EDIT_FIELDS, &CFolder::CanEditFields},
};

const UINT kSingleRowCommands[] = {ID_FOLDER_COPY_LIBRARY, ID_FOLDER_CLEAR, ID_FOLDER_SAVE_LIBRARY};
} // namespace

int CFolder::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    if (!IsValid() || !menu)
        return 0;
    // The selection of a bound list control; else what the asking view stored.
    int selected = m_iSelectedCount;
    if (IVantrelWindow* listCtrl = GetListCtrl())
        if (auto* list = dynamic_cast<CListCtrl*>(listCtrl))
            selected = static_cast<int>(list->GetSelectedCount());
    const bool one = selected == 1;
    for (const PredicateRule& rule : kPredicateRules)
        EnableContextMenuItem(menu, rule.command, (this->*rule.predicate)());
    EnableContextMenuItem(menu, ID_FOLDER_COPY_ONE_PER_LIBRARY, CanClear() && fromTree);
    EnableContextMenuItem(menu, ID_FOLDER_PREPARE_LIBRARY, fromTree);
    for (UINT command : kSingleRowCommands)
        EnableContextMenuItem(menu, command, one || fromTree);
    EnableContextMenuItem(menu, ID_FOLDER_OPEN_FILE, one);
    EnableContextMenuItem(menu, ID_FOLDER_MEMBER_PROPERTIES, HasProperties());
    EnableContextMenuItem(menu, ID_FOLDER_PROPERTIES, HasProperties());
    if (!fromTree)
        EnableContextMenuItem(menu, ID_FOLDER_EXPLORE, one && IsExplorable());
    return 1;
}

CMenu* CFolder::PreparePopupMenu(CMenu& menu, IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    if (!IsValid())
        return nullptr;
    const UINT id = GetMenuId();
    if (id == 0)
        return nullptr;
    if (!menu.LoadMenu(id))
    {
        VANTREL_LOG(CString::Formatted("Menu %u is not in the resource library", id), LOG_ERROR,
                    "CFolder::BuildPopupMenu");
        return nullptr;
    }
    EnableMenuItems(&menu, fromTree);
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return nullptr;
    FinishPopupMenu(popup, asker, IsPropertiesDefault() ? ID_FOLDER_PROPERTIES : defaultCommand);
    return popup;
}

void CFolder::FinishPopupMenu(CMenu* popup, IVantrelWindow* asker, UINT defaultCommand)
{
    CString title;
    const CString viewInfo = GetViewInfo(title);
    CUtil util(asker);
    util.AddBookmarksMenu(popup, viewInfo, title, kBookmarkThreshold);
    popup->SetMenuDefaultItem(defaultCommand, FALSE);
}

void CFolder::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    CMenu menu;
    if (CMenu* popup = PreparePopupMenu(menu, asker, fromTree, defaultCommand))
        ShowPopupMenu(menu, popup, asker);
}

void CFolder::ShowPopupMenu(CMenu& menu, CMenu* popup, IVantrelWindow* asker)
{
    POINT point{};
    GetCursorPos(&point);
    // The menu runs its own loop: the folder may be gone when it returns, and is not
    // touched after it.
    TrackContextMenu(popup, dynamic_cast<CWnd*>(asker), point.x, point.y, FALSE, FALSE);
    menu.DestroyMenu();
}
