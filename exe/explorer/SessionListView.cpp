#include "SessionListView.h"

#include "AppLog.h"
#include "BookmarkRules.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "FolderSessionImage.h"
#include "FolderSessionSubRoot.h"
#include "LocalFolderLocation.h"
#include "MainFrameLink.h"
#include "SessionHistoryIds.h"
#include "SessionHistoryRules.h"
#include "Shell.h"
#include "VantrelInputDlg.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelSessionHistoryWnd.h"
#include "VantrelThumbnailSheet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

IMPLEMENT_DYNCREATE(CSessionListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CSessionListView, CVantrelListView)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_COMMAND(SessionHistoryIds::kOpenInDataViewer, OnOpenInDV)
ON_COMMAND(SessionHistoryIds::kCopyPath, OnCopyPath)
ON_COMMAND(SessionHistoryIds::kCopy, OnCopySession)
ON_COMMAND(SessionHistoryIds::kOpenImages, OnOpenImages)
ON_UPDATE_COMMAND_UI(SessionHistoryIds::kOpenInDataViewer, OnUpdateValid)
ON_UPDATE_COMMAND_UI(SessionHistoryIds::kCopy, OnUpdateValid)
ON_UPDATE_COMMAND_UI(SessionHistoryIds::kOpenImages, OnUpdateValid)
ON_UPDATE_COMMAND_UI(SessionHistoryIds::kCopyPath, OnUpdateOneSelected)
END_MESSAGE_MAP()

namespace
{
constexpr int kScreenshotTargetLength = 50;
constexpr int kShellSuccess = 32;
} // namespace

void CSessionListView::OnUpdateValid(CCmdUI* command)
{
    command->Enable(IsValid());
}

void CSessionListView::OnUpdateOneSelected(CCmdUI* command)
{
    command->Enable(GetSelectedRowsInOrder().size() == 1);
}

std::vector<CFolderSessionImage*> CSessionListView::SelectedEntries(int limit)
{
    std::vector<CFolderSessionImage*> entries;
    const std::vector<int> rows = GetSelectedRowsInOrder();
    if (rows.empty() || !dynamic_cast<CFolderSessionImage*>(GetFolderAt(rows.front())))
        return entries;
    for (const int row : rows)
    {
        if (static_cast<int>(entries.size()) >= limit)
            break;
        if (auto* entry = dynamic_cast<CFolderSessionImage*>(GetFolderAt(row)))
            entries.push_back(entry);
    }
    return entries;
}

std::vector<SessionImageRecord> CSessionListView::SelectedRecords(int limit)
{
    std::vector<SessionImageRecord> records;
    for (CFolderSessionImage* entry : SelectedEntries(limit))
        records.push_back(entry->m_record);
    return records;
}

void CSessionListView::ShowScreenshots()
{
    const std::vector<SessionImageRecord> records = SelectedRecords(SessionHistoryIds::kViewerEntries);
    CMainFrameLink* frame = GetMainFrame();
    OpenScreenshotViewer(records, this, frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, this,
                         &m_mapSheets);
}

void CSessionListView::DisplaySelectedProperties()
{
    if (!SelectedEntries(1).empty())
        ShowScreenshots();
    else
        CVantrelListView::DisplaySelectedProperties();
}

void CSessionListView::OnOpenInDV()
{
    if (!IsValid() || IsBusy())
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    CMainFrameLink* viewer = GetDataViewerForReport(GetListSystemName(), 0, GetConnectionText(), GetListSystemName(),
                                                    CString(), GetComponentType());
    if (!viewer)
    {
        SetMainMessage("Unable to create Data Viewer!");
        return;
    }
    const std::vector<SessionImageRecord> records = SelectedRecords(SessionHistoryIds::kViewerEntries);
    OpenScreenshotViewer(records, this, CWnd::FromHandle(viewer->GetWindowHandle()), this, &m_mapSheets);
}

void CSessionListView::OnCopyPath()
{
    if (!IsValid() || IsBusy())
        return;
    const std::vector<CFolderSessionImage*> entries = SelectedEntries(1);
    if (!entries.empty())
        entries.front()->CopyPathToClipboard();
}

void CSessionListView::OnOpenImages()
{
    if (!IsValid() || IsBusy())
        return;
    int opened = 0;
    for (CFolderSessionImage* entry : SelectedEntries(SessionHistoryIds::kShellEntries))
    {
        // An entry without a picture opens the session folder itself.
        const CString path = entry->GetImagePath();
        if (ShellExecute(GetSafeHwnd(), "open", path.GetString(), nullptr, nullptr, SW_SHOWNORMAL) > kShellSuccess)
            ++opened;
    }
    if (opened > 0)
        ShowMessage(CString::Formatted("Opened %d image(s) successfully", opened), 1);
}

void CSessionListView::OnCopySession()
{
    if (!IsValid() || IsBusy())
        return;
    const std::vector<int> rows = GetSelectedRowsInOrder();
    if (rows.empty())
        return;
    CFolder* first = GetFolderAt(rows.front());
    if (dynamic_cast<CFolderSessionImage*>(first))
        CopyScreenshots(SelectedEntries(static_cast<int>(rows.size())));
    else if (dynamic_cast<CFolderSessionSubRoot*>(first))
        CopySessions(rows);
}

void CSessionListView::CopyScreenshots(const std::vector<CFolderSessionImage*>& entries)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CSessionListView::OnCopySession");
    CVantrelInputDlg dialog("Set Location", "This is the location where you wish to copy Vantrel screenshots to.",
                            "Location", CVantrelPreferences::GetString("SessionTarget", "C:\\KelvSessions"), this,
                            SessionHistoryIds::kCopyTargetIcon, TRUE, FALSE, kScreenshotTargetLength);
    if (dialog.DoModal() != IDOK)
        return;
    const CString target = BookmarkRules::TrimLocation(dialog.m_strValue);
    if (target.IsEmpty())
    {
        ShowMessage("The target location cannot be blank", 0);
        return;
    }
    CVantrelPreferences::SetString("SessionTarget", target, TRUE);
    // The target must exist: it is not made here.
    const QString folder = CVantrelPaths::MapWindowsPath(target).Q();
    int copied = 0;
    for (CFolderSessionImage* entry : entries)
    {
        const CString name = SessionHistoryRules::File(entry->m_record);
        const QString from = entry->GetImagePath().Q();
        const QString to = QDir(folder).filePath(name.Q());
        // An entry without a picture, or a copy onto the picture itself, copies nothing.
        if (name.IsEmpty() || !QFileInfo(folder).isDir() ||
            QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
            continue;
        QFile::remove(to);
        if (QFile::copy(from, to))
            ++copied;
    }
    const int total = static_cast<int>(entries.size());
    const CopyCountMessage message = DescribeCopies(copied, total, "file(s)", target);
    ShowMessage(message.text, message.kind);
}

void CSessionListView::CopySessions(const std::vector<int>& rows)
{
    // The first session asks for the target and the others reuse it; a cancelled question
    // leaves it empty, so that the next session asks again.
    CString target;
    int copied = 0;
    for (const int row : rows)
        if (auto* session = dynamic_cast<CFolderSessionSubRoot*>(GetFolderAt(row)); session && session->Copy(target))
            ++copied;
    const int total = static_cast<int>(rows.size());
    const CopyCountMessage message = DescribeCopies(copied, total, "session(s)", target);
    ShowMessage(message.text, message.kind);
}

void CSessionListView::OnLButtonDblClk(UINT, CPoint point)
{
    if (!IsValid() || RefuseWhenBusy("CSessionListView::OnLButtonDblClk"))
        return;
    int session = -1;
    {
        CBusyGuard<CVantrelListView> guard(this, FALSE);
        const int row = GetListCtrl().HitTest(point);
        CFolder* folder = row >= 0 && row < GetListCtrl().GetItemCount() ? GetFolderAt(row) : nullptr;
        if (!folder)
            return;
        if (folder->IsExplorable())
            session = row;
        else if (folder->OpensOnDoubleClick())
            ShowScreenshots();
    }
    // A busy list would refuse to open the session; the row under the pointer is the one opened.
    if (session < 0)
        return;
    GetListCtrl().SetItemState(-1, 0, LVIS_SELECTED);
    GetListCtrl().SetItemState(session, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    OpenSelectedFolder();
}

void CSessionListView::OnLButtonDown(UINT flags, CPoint point)
{
    CVantrelListView::OnLButtonDown(flags, point);
    // The preview follows the row the press selects.
    RunWhenHandled([](CVantrelListView& view) { static_cast<CSessionListView&>(view).ShowEntryInPreview(); });
}

void CSessionListView::ShowEntryInPreview()
{
    const std::vector<CFolderSessionImage*> entries = SelectedEntries(1);
    auto* history = dynamic_cast<CVantrelSessionHistoryWnd*>(GetParentFrame());
    auto* sheet = history ? dynamic_cast<CVantrelThumbnailSheet*>(history->m_pSheet) : nullptr;
    if (entries.empty() || !sheet || !IsWindow(sheet->GetSafeHwnd()))
        return;
    ReportImageRecord preview;
    entries.front()->FillPreviewRecord(&preview);
    if (!preview.GetFileName().IsEmpty())
        sheet->ShowPictureOnActivePage(CVantrelPaths::JoinPath(preview.GetFolder(), preview.GetFileName()));
    else if (!preview.strText13.IsEmpty())
        sheet->ShowTextOnActivePage(preview.strText13, preview.nValue4);
}
