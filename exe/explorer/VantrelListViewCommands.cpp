// The explorer list's own commands and the rules that enable them, as tables: a command
// row runs its handler, an enable row names the flag and whether a busy list turns it off.
// Ids without a row go to the base view's map.
#include "VantrelListView.h"

#include "Bookmarks.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "ExplorerIds.h"
#include "ExplorerListFamilies.h"
#include "FolderBaseMember.h"
#include "ListCommandIds.h"
#include "MainFrm.h"
#include "SheetIds.h"
#include "UiIds.h"

#include <algorithm>
#include <iterator>

namespace
{
struct CommandRow
{
    UINT id;
    void (*run)(CVantrelListView& list);
};

// The host's objects of the type named like the first selected row's member; nothing for
// other rows.
void ShowMemberObjects(CVantrelListView& list, const char* type)
{
    if (auto* member = dynamic_cast<CFolderBaseMember*>(list.GetFolderAt(-1)))
        list.ShowObjectsOfType(member->m_strMemberName, type);
}

const CommandRow kCommandRows[] = {
    {ID_LIST_SORT_ASCENDING, [](CVantrelListView& list)
     { list.SortExplorerByColumn(list.m_nHeaderItemAtRightClick, TRUE); }},
    {ID_LIST_SORT_DESCENDING, [](CVantrelListView& list)
     { list.SortExplorerByColumn(list.m_nHeaderItemAtRightClick, FALSE); }},
    {ID_LIST_VIEW_REFRESH, [](CVantrelListView& list) { list.OnViewRefreshCommand(); }},
    {ID_LIST_TAKE_SELECTION, [](CVantrelListView& list) { list.GetFolderAt(-1); }},
    {ID_COPY_BOOKMARK, [](CVantrelListView& list) { list.OnExplorerCopyBookmark(); }},
    {ID_LIST_NEW_DATA_VIEWER, [](CVantrelListView& list) { list.OpenDataViewer(); }},
    {ID_LIST_OBJECTS_NAMED_LIKE_MEMBER, [](CVantrelListView& list) { ShowMemberObjects(list, "*ALL"); }},
    {ID_LIST_PROGRAMS_NAMED_LIKE_MEMBER, [](CVantrelListView& list) { ShowMemberObjects(list, "*PGM"); }},
    {ID_LIST_SERVICE_PROGRAMS_NAMED_LIKE_MEMBER, [](CVantrelListView& list) { ShowMemberObjects(list, "*SRVPGM"); }},
};

enum class Enabling
{
    // A flag of the first selected row, off while busy.
    Flag,
    // A flag of the first selected row, whatever the busy state.
    FlagAnyTime,
    NotBusy,
    Valid
};

struct EnableRow
{
    UINT id;
    Enabling rule;
    BOOL CVantrelListView::* flag;
};

const EnableRow kEnableRows[] = {
    {ID_COPY_BOOKMARK, Enabling::FlagAnyTime, &CVantrelListView::m_bHasBookmark},
    {ID_EDIT_COPY, Enabling::NotBusy, nullptr},
    {ID_LIST_VIEW_REFRESH, Enabling::Valid, nullptr},
};
} // namespace


BOOL CVantrelListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code == CN_COMMAND)
    {
        if (ReportCommand(id, !handlerInfo))
            return TRUE;
        const auto row = std::find_if(std::begin(kCommandRows), std::end(kCommandRows),
                                      [id](const CommandRow& r) { return r.id == id; });
        if (row != std::end(kCommandRows))
        {
            if (!handlerInfo)
                row->run(*this);
            return TRUE;
        }
        if (const ListFamilyCommand* family = FindListFamilyCommand(id))
        {
            if (!handlerInfo && family->ownGuard)
                family->run(*this, id);
            else if (!handlerInfo && IsValid() && !RefuseWhenBusy(family->handler))
            {
                CBusyGuard<CVantrelListView> guard(this, FALSE);
                family->run(*this, id);
            }
            return TRUE;
        }
        // The bookmarks of the rows' menus open as the main window's bookmark commands do.
        if (id >= ID_BOOKMARK_FIRST && id <= ID_BOOKMARK_LAST)
        {
            if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()); frame && !handlerInfo)
                frame->OnOpenBookmark(id);
            return TRUE;
        }
    }
    else if (code == CN_UPDATE_COMMAND_UI && extra)
    {
        if (!handlerInfo && UpdatePaneCommand(id, *static_cast<CCmdUI*>(extra)))
            return TRUE;
        const auto row = std::find_if(std::begin(kEnableRows), std::end(kEnableRows),
                                      [id](const EnableRow& r) { return r.id == id; });
        if (row != std::end(kEnableRows))
        {
            if (handlerInfo)
                return TRUE;
            auto& command = *static_cast<CCmdUI*>(extra);
            const BOOL free = !IsBusy();
            switch (row->rule)
            {
            case Enabling::Flag:
                command.Enable(this->*(row->flag) && free);
                break;
            case Enabling::FlagAnyTime:
                command.Enable(this->*(row->flag));
                break;
            case Enabling::NotBusy:
                command.Enable(free);
                break;
            case Enabling::Valid:
                command.Enable(IsValid());
                break;
            }
            return TRUE;
        }
    }
    return CVirtualListView::OnCmdMsg(id, code, extra, handlerInfo);
}
