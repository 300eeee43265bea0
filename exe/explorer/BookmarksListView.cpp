#include "BookmarksListView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BookmarkRules.h"
#include "BookmarksManagerIds.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "ClipboardFormats.h"
#include "FolderBookmarks.h"
#include "LocalFolderLocation.h"
#include "MainFrm.h"
#include "SystemPane.h"
#include "VantrelClipboard.h"
#include "VantrelInputDlg.h"
#include "VantrelPane.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

IMPLEMENT_DYNCREATE(CBookmarksListView, CVantrelListView)

using namespace BookmarksManagerIds;

BEGIN_MESSAGE_MAP(CBookmarksListView, CVantrelListView)
ON_WM_LBUTTONDOWN()
ON_WM_KEYUP()
ON_COMMAND(kOpenInDataViewer, OnOpenInDV)
ON_COMMAND(kGeneraliseSystem, OnGeneraliseSystem)
ON_COMMAND(kGeneraliseLibraryAndCollection, OnGeneraliseLibraryAndCollection)
ON_COMMAND(kGeneraliseAll, OnGeneraliseAll)
ON_COMMAND(kMoveToTop, OnMoveToTop)
ON_COMMAND(kMoveUp, OnMoveUp)
ON_COMMAND(kMoveDown, OnMoveDown)
ON_COMMAND(kMoveDownOneYear, OnMoveDownOneYear)
ON_COMMAND(kCopy, OnCopyBookmarks)
ON_COMMAND(kCopyLinks, OnCopyLinks)
ON_UPDATE_COMMAND_UI(kCopyLocation, OnUpdateOneSelected)
ON_UPDATE_COMMAND_UI(kCopy, OnUpdateAnySelected)
ON_UPDATE_COMMAND_UI(kCopyLinks, OnUpdateAnySelected)
END_MESSAGE_MAP()

namespace
{
constexpr int kCopyIconId = 6406;
constexpr long long kOneYear = 365LL * 24 * 60 * 60;
constexpr UINT kKeyUp = 0x26;
constexpr UINT kKeyDown = 0x28;
} // namespace

void CBookmarksListView::OnUpdateOneSelected(CCmdUI* command)
{
    command->Enable(GetSelectedRowsInOrder().size() == 1);
}

void CBookmarksListView::OnUpdateAnySelected(CCmdUI* command)
{
    command->Enable(!GetSelectedRowsInOrder().empty());
}

void CBookmarksListView::ReloadAndRefresh()
{
    ReloadBookmarks(CString());
    OnViewRefreshCommand();
}

void CBookmarksListView::ForEachBookmark(const std::function<void(CFolderBookmark&)>& operation)
{
    for (const int row : GetSelectedRowsInOrder())
        if (auto* bookmark = dynamic_cast<CFolderBookmark*>(GetFolderAt(row)))
            operation(*bookmark);
    ReloadAndRefresh();
}

void CBookmarksListView::OnGeneraliseSystem()
{
    ForEachBookmark([](CFolderBookmark& bookmark) { bookmark.GeneraliseSystem(); });
}

void CBookmarksListView::OnGeneraliseLibraryAndCollection()
{
    ForEachBookmark([](CFolderBookmark& bookmark) { bookmark.GeneraliseLibraryAndCollection(); });
}

void CBookmarksListView::OnGeneraliseAll()
{
    // Both rewrites on each bookmark before the list reloads: the second follows the file
    // the first rewrote, wherever the list would have moved it.
    ForEachBookmark(
        [](CFolderBookmark& bookmark)
        {
            bookmark.GeneraliseSystem();
            bookmark.GeneraliseLibraryAndCollection();
        });
}

void CBookmarksListView::OnMoveToTop()
{
    ForEachBookmark([](CFolderBookmark& bookmark) { bookmark.MoveToTop(); });
}

void CBookmarksListView::OnMoveUp()
{
    MoveRelative(true, 1, "moved up");
}

void CBookmarksListView::OnMoveDown()
{
    MoveRelative(false, -1, "moved down");
}

void CBookmarksListView::OnMoveDownOneYear()
{
    MoveRelative(false, -kOneYear, "moved down (1 year)");
}

void CBookmarksListView::MoveRelative(bool up, long long seconds, const CString& movedText)
{
    const std::vector<int> rows = GetSelectedRowsInOrder();
    if (rows.empty())
    {
        ShowMessage("Nothing selected", 0);
        return;
    }
    const int neighbourRow = up ? rows.front() - 1 : rows.back() + 1;
    if (up && rows.front() == 0)
    {
        ShowMessage("First selection already at the top of the list", 0);
        return;
    }
    if (!up && rows.back() >= GetListCtrl().GetItemCount() - 1)
    {
        ShowMessage("Last selection already at bottom of the list", 0);
        return;
    }
    auto* neighbour = dynamic_cast<CFolderBookmark*>(GetFolderAt(neighbourRow));
    if (!neighbour)
    {
        ShowMessage(up ? "Previous folder is not a bookmark" : "Next folder is not a bookmark", 0);
        return;
    }
    const CString time = BookmarkRules::ShiftedTime(neighbour->m_record.m_strTimestamp, seconds);
    bool failed = time.IsEmpty();
    for (const int row : rows)
        if (auto* bookmark = dynamic_cast<CFolderBookmark*>(GetFolderAt(row)); bookmark && !failed)
            failed = !bookmark->SetChangeTime(time);
    if (failed)
    {
        ShowMessage("Unable to modify file change timestamps for 1 or more bookmarks", 0);
        return;
    }
    ReloadAndRefresh();
    ShowMessage((rows.size() > 1 ? "Bookmarks " : "Bookmark ") + movedText + " successfully.", 1);
}

void CBookmarksListView::OnCopyBookmarks()
{
    const std::vector<int> rows = GetSelectedRowsInOrder();
    if (rows.empty() || !dynamic_cast<CFolderBookmark*>(GetFolderAt(rows.front())))
    {
        ShowMessage("This option is only available for bookmark folders", 0);
        return;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CBookmarksListView::OnCopyBookmarks");
    CVantrelInputDlg dialog("Set Location", "This is the location where you wish to copy the selected bookmarks to.",
                            "Location", CVantrelPreferences::GetString("BookmarksTarget", "C:\\KelvBookmarkss"), this,
                            kCopyIconId, TRUE, FALSE, 50);
    if (dialog.DoModal() != IDOK)
        return;
    const CString target = BookmarkRules::TrimLocation(dialog.m_strValue);
    if (target.IsEmpty())
    {
        ShowMessage("The target location cannot be blank", 0);
        return;
    }
    const QString folder = CVantrelPaths::MapWindowsPath(target).Q();
    QDir().mkdir(folder);
    CVantrelPreferences::SetString("BookmarksTarget", target, TRUE);
    int copied = 0;
    for (const int row : rows)
    {
        auto* bookmark = dynamic_cast<CFolderBookmark*>(GetFolderAt(row));
        if (!bookmark)
            continue;
        const QString from = QDir(bookmark->m_record.m_strFolder.Q()).filePath(bookmark->m_record.m_strFileName.Q());
        const QString to = QDir(folder).filePath(bookmark->m_record.m_strFileName.Q());
        // A copy onto the file itself would remove it first.
        if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
            continue;
        QFile::remove(to);
        if (QFile::copy(from, to))
            ++copied;
    }
    const CopyCountMessage message = DescribeCopies(copied, static_cast<int>(rows.size()), "bookmark(s)", target);
    ShowMessage(message.text, message.kind);
}

void CBookmarksListView::OnCopyLinks()
{
    CString text;
    for (const int row : GetSelectedRowsInOrder())
        if (auto* bookmark = dynamic_cast<CFolderBookmark*>(GetFolderAt(row)))
            text += bookmark->m_record.m_strLink + "\r\n";
    if (!text.IsEmpty())
        CopyTextToClipboard(GetSafeHwnd(), text, CF_TEXT);
}

void CBookmarksListView::OnOpenInDV()
{
    if (!IsValid() || RefuseWhenBusy("CBookmarksListView::OnOpenInDV"))
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    if (!GetDataViewerForReport(GetListSystemName(), 0, GetConnectionText(), GetListSystemName(), CString(),
                                GetComponentType()))
        SetMainMessage("Unable to create Data Viewer!");
}

void CBookmarksListView::ShowSelectedInFilterPane()
{
    const std::vector<int> rows = GetSelectedRowsInOrder();
    if (rows.empty())
        return;
    auto* bookmark = dynamic_cast<CFolderBookmark*>(GetFolderAt(rows.front()));
    auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
    CVantrelPane* paneWindow = frame ? frame->GetFilterPane() : nullptr;
    auto* pane = dynamic_cast<ILibFilterPane*>(paneWindow);
    if (!bookmark || !pane)
        return;
    const BookmarkEntry& record = bookmark->m_record;
    pane->SetSystem("Bookmarks Manager");
    pane->SetBookmarkBoxes(record.m_strName, record.m_strLink, record.m_strDescription, record.m_strFileName,
                           record.m_strReserved7);
    pane->UpdateData(FALSE);
    pane->SetComponent("Bookmarks Manager");
    if (!paneWindow->IsWindowVisible())
        paneWindow->ShowPane(TRUE, FALSE, TRUE);
}

void CBookmarksListView::ViewRefresh()
{
    const std::vector<int> rows = GetSelectedRowsInOrder();
    std::vector<CString> names;
    if (!rows.empty() && dynamic_cast<CFolderBookmark*>(GetFolderAt(rows.front())))
        for (const int row : rows)
            if (CFolder* folder = GetFolderAt(row))
                names.push_back(folder->GetValue(0));
    CVantrelListView::ViewRefresh();
    if (names.empty())
        return;
    CListCtrl& list = GetListCtrl();
    for (int row = 0; row < list.GetItemCount(); ++row)
    {
        CFolder* folder = GetFolderAt(row);
        const bool keep = folder && std::find(names.begin(), names.end(), folder->GetValue(0)) != names.end();
        list.SetItemState(row, keep ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
}

void CBookmarksListView::OnLButtonDown(UINT flags, CPoint point)
{
    CVantrelListView::OnLButtonDown(flags, point);
    // The hand-over follows the row the press selects.
    RunWhenHandled([](CVantrelListView& view) { static_cast<CBookmarksListView&>(view).ShowSelectedInFilterPane(); });
}

void CBookmarksListView::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    CVantrelListView::OnKeyUp(key, repeat, flags);
    if (key == kKeyUp || key == kKeyDown)
        ShowSelectedInFilterPane();
}
