// The collection's context menu: its commands enabled for one or several selected
// collections, the catalogue submenus, the analyses and the user-defined submenus.
#include "FolderCollection.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CMenu.h"
#include "CWnd.h"
#include "CatalogMenuIds.h"
#include "Cursor.h"
#include "FoldersResourceIds.h"
#include "HostNames.h"
#include "ReportCatalogLink.h"
#include "StoredProcedureMgrLink.h"
#include "SummaryMenuParts.h"
#include "TextHelpers.h"
#include "Util.h"
#include "WindowRouting.h"

#include <QtCore/QElapsedTimer>

namespace
{
constexpr int kCollectionBookmarkThreshold = 5;
constexpr int kMenuTextLength = 1024;

enum class When
{
    Active,
    NotActive,
    NotActiveOne,
    PropertiesOne,
    Several,
    AnySelected,
    One,
};

struct CommandRule
{
    UINT command;
    When when;
};

// Set after the base rules, overriding them for the same commands.
const CommandRule kCommandRules[] = {
    {ID_COLLECTION_JOB_LOG, When::Active},
    {ID_COLLECTION_QPRINT, When::Active},
    {ID_COLLECTION_STOP, When::Active},
    {ID_FOLDER_DELETE, When::NotActive},
    {ID_FOLDER_RENAME, When::NotActiveOne},
    {ID_FOLDER_PROPERTIES, When::PropertiesOne},
    {ID_COLLECTION_TRANSFER_0, When::NotActive},
    {ID_COLLECTION_TRANSFER_1, When::NotActive},
    {ID_COLLECTION_TRANSFER_2, When::NotActive},
    {ID_COLLECTION_TRANSFER_3, When::NotActive},
    {ID_COLLECTION_TRANSFER_4, When::NotActive},
    {ID_COLLECTION_OPEN_MERGED, When::Several},
    {ID_COLLECTION_CREATE_MERGED, When::Several},
    {ID_COLLECTION_EDIT_SQL_TABLE, When::AnySelected},
    {ID_COLLECTION_COPY_BOOKMARK, When::One},
    {ID_COLLECTION_CHANGE_DESCRIPTION, When::One},
    {ID_COLLECTION_COPY, When::NotActive},
    {ID_COLLECTION_MOVE, When::NotActive},
    {ID_COLLECTION_SEND, When::NotActive},
    {ID_COLLECTION_SPLIT, When::NotActiveOne},
    {ID_COLLECTION_SAVE, When::NotActive},
};
} // namespace

int CFolderCollection::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolder::EnableMenuItems(menu, fromTree);
    if (!result)
        return result;
    const int n = m_iSelectedCount;
    const bool active = IsActive();
    for (const CommandRule& rule : kCommandRules)
    {
        bool enabled = false;
        switch (rule.when)
        {
        case When::Active:
            enabled = active;
            break;
        case When::NotActive:
            enabled = !active;
            break;
        case When::NotActiveOne:
            enabled = !active && n == 1;
            break;
        case When::PropertiesOne:
            enabled = HasProperties() && n == 1;
            break;
        case When::Several:
            enabled = n > 1;
            break;
        case When::AnySelected:
            enabled = n >= 1;
            break;
        case When::One:
            enabled = n == 1;
            break;
        }
        EnableContextMenuItem(menu, rule.command, enabled);
    }
    if (TextToInt(m_strVRM) < 1)
        return result;
    if (m_bSQLTable || m_bSQLIndex)
        return LoadSummaryGraphMenu(menu, this, fromTree, nullptr, nullptr, FALSE, n > 1);
    QElapsedTimer timer;
    timer.start();
    SetMessage("Running LoadSummaryGraphMenu", 2, 0, 0, TRUE, TRUE);
    const int loaded = LoadSummaryGraphMenu(menu, this, fromTree, nullptr, nullptr, FALSE, n > 1);
    if (loaded != 0)
        SetMessage(CString::Formatted("LoadSummaryGraphMenu took %lld ms", static_cast<long long>(timer.elapsed())), 0,
                   0, 0, TRUE, TRUE);
    else
        SetMessage(CString::Formatted("LoadSummaryGraphMenu failed with rc=%d, tree=%d, selected=%d", 0,
                                      static_cast<int>(fromTree), n),
                   0, 0, 0, TRUE, TRUE);
    return result;
}

void CFolderCollection::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    if (!IsValid())
        return;
    CMenu menu;
    CMenu* popup = nullptr;
    // One retry when the first build gives no menu.
    for (int attempt = 0; attempt < 2 && !IsLiveMenu(popup); ++attempt)
    {
        const UINT id = GetMenuId();
        if (id == 0)
            return;
        if (m_bSQLTable)
        {
            CVantrelAppWndLink* app = GetAppWnd();
            popup = app ? app->BuildReportContextMenu(menu, id, IDR_FOLDER_SQL_TABLE_ROW_VIEWERS_MENU, FALSE,
                                                      dynamic_cast<CWnd*>(asker), FALSE, FALSE, FALSE, FALSE,
                                                      CanDelete() ? TRUE : FALSE)
                        : nullptr;
            // The main window builds no menu: nothing is shown and nothing is said.
            if (!popup)
                return;
        }
        else
        {
            menu.DestroyMenu();
            popup = menu.LoadMenu(id) ? menu.GetSubMenu(0) : nullptr;
        }
    }
    if (!IsLiveMenu(popup))
    {
        SetMessage("Unable to build collection popup menu", 0, 0, 0, TRUE, TRUE);
        return;
    }
    EnableMenuItems(popup, fromTree);
    if (!m_bSQLTable && !m_bSQLIndex)
    {
        CString title;
        const CString viewInfo = GetViewInfo(title);
        CUtil util(asker);
        util.AddBookmarksMenu(popup, viewInfo, title, kCollectionBookmarkThreshold);
    }
    popup->SetMenuDefaultItem(IsPropertiesDefault() ? ID_FOLDER_PROPERTIES : defaultCommand, FALSE);
    POINT point{};
    GetCursorPos(&point);
    // The menu runs its own loop: the folder is not touched after it.
    TrackContextMenu(popup, dynamic_cast<CWnd*>(asker), point.x, point.y, FALSE, FALSE);
    menu.DestroyMenu();
}

void CFolderCollection::BuildAnalysesMenu(CMenu* menu, int position)
{
    const bool running = OffersRunningAnalyses();
    if (!m_bAnalysesAllowed && !running)
        return;
    CMenu popup;
    if (!popup.CreatePopupMenu())
        return;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(m_strVRM, static_cast<int>(m_doc->m_iComponentType));
    if (manager)
        manager->AppendAnalysesMenu(&popup, GetReportVersionFilter() + " AND TYPE IN(11) ", FALSE, running);
    // Only "Analyze Collection..." and its separator: no submenu. A running collection's
    // analyses come without them.
    const int items = popup.GetMenuItemCount();
    if ((items > 2 || (running && items > 0)) && IsLiveMenu(menu))
        menu->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup),
                         "Analyses");
    popup.DestroyMenu();
}

void CFolderCollection::SetMenuFilterType(CMenu* menu)
{
    if (m_bSQLIndex || !IsLiveMenu(menu))
        return;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    {
        CString text;
        menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        text = text.Left(kMenuTextLength);
        if (text.IsEmpty() || text.Find("(<<FILTERTYPE>>)") < 0)
            continue;
        ReplaceText(text, "(<<FILTERTYPE>>)", "");
        const UINT id = menu->GetMenuItemID(i);
        // Popups keep their items: only command items are written back.
        if (id != static_cast<UINT>(-1))
            menu->ModifyMenu(static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, id, text.GetString());
    }
}

void CFolderCollection::BuildUserDefinedMenu(CMenu* menu, CFolder* anchor, BOOL anchorFlag, BOOL graphs)
{
    if (!IsLiveMenu(menu))
        return;
    const int position = anchor == this ? (anchorFlag ? 1 : 2) : 0;
    CReportCatalogFilter filter;
    GetReportCatalogFilter(filter, FALSE);
    filter.m_strDataSource = GetUserDBSystemName();
    filter.m_strCategory = graphs ? "SUM" : "DTL";
    filter.m_strVersionCondition.Empty();
    const CReportCatalogListPtr entries = graphs ? GetGraphCatalog(filter) : GetReportCatalog(filter);
    CMenu popup;
    if (!popup.CreatePopupMenu())
        return;
    for (const auto& entry : *entries)
    {
        ReplaceText(entry->m_strTitle, "<<TIMERANGEDESC>>", m_strTimeRangeGroup);
        CString text = entry->m_strMenuText.IsEmpty() ? entry->m_strTitle : entry->m_strMenuText;
        if (entry->m_bHierarchical)
            text += " (Tree)";
        const int id = CatalogMenuCommandId(graphs ? CatalogMenuKind::UserGraph : CatalogMenuKind::UserReport, *entry,
                                            "CFolderCollection::BuildUserDefinedMenu");
        if (id >= 0)
            popup.AppendMenu(MF_STRING, static_cast<UINT_PTR>(id), text.GetString());
    }
    if (popup.GetMenuItemCount() > 0)
        menu->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup),
                         graphs ? "User defined graphs" : "User defined reports");
    popup.DestroyMenu();
}
