// The tree's helpers for the selected folder: ending a monitor on every system that runs
// it, the tree's text for the clipboard and the copy of the window with its list.
#include "VantrelTreeView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "ClipboardFormats.h"
#include "CodeLookups.h"
#include "CopyOptions.h"
#include "Folder.h"
#include "FolderMonitor.h"
#include "FrameSettings.h"
#include "HostApiWrappers.h"
#include "HtmlHelpers.h"
#include "KBDocumentLink.h"
#include "MonitorSystems.h"
#include "NumberText.h"
#include "RemoteDBCommand.h"
#include "SystemCache.h"
#include "ThousandsOff.h"
#include "TreeHelperTexts.h"
#include "VantrelClipboard.h"
#include "VantrelPaths.h"
#include "VantrelWindowCapture.h"
#include "VirtualList.h"
#include "VirtualListView.h"
#include "Workstation.h"

#include <algorithm>

namespace
{
constexpr const char* kHelpersSource = "VantrelTreeViewHelpers";
} // namespace

void CVantrelTreeView::EndMonitor(BOOL immediate)
{
    static const char* const kFunction = "CVantrelTreeView::EndMonitor";
    if (!BeginCommand(kFunction))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* monitor = dynamic_cast<CFolderMonitor*>(GetSelectedFolder());
    if (!monitor)
        return;
    const CString code = monitor->m_rec.m_strCollector.IsEmpty() ? monitor->m_doc->m_strComponentCode
                                                                 : monitor->m_rec.m_strCollector;
    const CString name = monitor->m_strMonitorName;
    RegisterActiveViews();
    const TreeHelperTexts::MonitorEndRequest request = TreeHelperTexts::MonitorEnd(code, name, immediate != FALSE);
    for (const CString& system : MonitorSystems(*monitor, name, m_strSystemName, this))
    {
        VANTREL_LOG(system + " - ending monitor " + name + ": " + request.text, LOG_INFO, kFunction);
        if (request.clCommand)
            CRemoteDBCommand::AddCLCommand(system, request.text, request.expectedResult);
        else
            CRemoteDBCommand::AddCommand(system, request.text, request.expectedResult, 0, FALSE);
    }
    RegisterActiveViews();
    CRemoteDBCommand::StartThread();
}

namespace
{
// The item below in display order: its first child when expanded, else the next sibling
// of it or of the nearest ancestor that has one.
HTREEITEM NextShownItem(CTreeCtrl& tree, HTREEITEM item)
{
    if (tree.GetChildItem(item) && (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED))
        return tree.GetChildItem(item);
    for (HTREEITEM at = item; at; at = tree.GetParentItem(at))
        if (HTREEITEM next = tree.GetNextSiblingItem(at))
            return next;
    return nullptr;
}
} // namespace

CString CVantrelTreeView::GetTreeText(UINT format)
{
    const bool html = format != CF_TEXT && format == RegisterClipboardFormat(kHtmlClipboardFormatName);
    if (format != CF_TEXT && !html)
        return CString();
    CTreeCtrl& tree = GetTreeCtrl();
    CString text = html ? GetHTMLTableTag(TRUE, FALSE, FALSE, FALSE) : CString();
    for (HTREEITEM item = tree.GetRootItem(); item; item = NextShownItem(tree, item))
    {
        CRect rect;
        if (!tree.GetItemRect(item, rect, TRUE))
            continue;
        const CString itemText = tree.GetItemText(item);
        if (!html)
            text += TreeHelperTexts::TreeTextIndent(rect.left, false) + itemText + "\r\n";
        else if (!itemText.IsEmpty())
            text += "<TR><TD>" + TreeHelperTexts::TreeTextIndent(rect.left, true) + itemText + "</TD></TR>";
    }
    if (html)
        text += "</TABLE>";
    return text;
}

void CVantrelTreeView::OnCopyWindow()
{
    CVirtualList* list = GetVirtualList();
    // The list's own copy fetches every row first when CopyAll is set.
    const CFrameSettings& settings = FrameSettings();
    CThousandsOff thousands;
    CString caption;
    if (CWnd* frame = GetParent() ? GetParentFrame() : nullptr)
        frame->GetWindowText(caption);
    const UINT htmlFormat = RegisterClipboardFormat(kHtmlClipboardFormatName);
    CString plain = caption + "\r\n" + GetTreeText(CF_TEXT);
    if (settings.bCopyTree && list)
        plain += list->GetClipboardText(CF_TEXT, FALSE);
    CString html = "<h2>" + caption + "</h2>\r\n" + GetHTMLTableTag(TRUE, FALSE, FALSE, TRUE) + "<TR><TD>" +
                   (settings.bCopyTree ? GetTreeText(htmlFormat) : CString()) + "</TD><TD>" +
                   (list ? list->GetClipboardText(htmlFormat, FALSE) : CString()) + "</TD></TR></FONT></TABLE>";
    CopyToClipboardAllFormats(GetSafeHwnd(), plain, html, CString());
}

void CVantrelTreeView::OnSaveToKB()
{
    if (!BeginCommand("CVantrelTreeView::OnSaveToKB"))
        return;
    const KBDocumentOpener opener = GetKBDocumentOpener();
    if (!opener)
        return;
    CKBDocInfo info;
    info.m_iComponentType = 11;
    info.m_strDefaultSystem = CSystemCache::GetDefaultSystem(FALSE);
    CWnd* frame = GetParent() ? GetParentFrame() : nullptr;
    if (frame)
        frame->GetWindowText(info.m_strDescription);
    // The window's text waits on the clipboard for the document's editor.
    OnCopyWindow();
    // Without a frame to keep it, no document dialog opens.
    if (!frame)
        return;
    VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG, "CVantrelTreeView::OnSaveToKB");
    opener(this, info, 2);
}

BOOL CVantrelTreeView::AppendReportPart(BOOL fullContent, BOOL pdf, CString& message, const CString& baseName,
                                        CString& html)
{
    if (!BeginCommand("CVantrelTreeView::GenerateReportHelper"))
        return FALSE;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    const CString title = pdf ? "Create PDF" : "Create HTML";
    CWnd* frame = GetParent() ? GetParentFrame() : nullptr;
    auto* list = dynamic_cast<CVirtualListView*>(GetListView());
    if (!frame || !list)
    {
        message = title + ": tree view invalid";
        return FALSE;
    }
    CTreeCtrl& tree = GetTreeCtrl();
    if (HTREEITEM root = tree.GetRootItem())
        tree.EnsureVisible(root);
    // The frame's client area, down past the last item and the list's rows, across the
    // tree and the list's columns.
    CRect capture;
    frame->GetClientRect(capture);
    int lastBottom = 0;
    for (HTREEITEM item = tree.GetRootItem(); item; item = NextShownItem(tree, item))
        if (CRect rect; tree.GetItemRect(item, rect, FALSE))
            lastBottom = std::max(lastBottom, rect.bottom);
    CRect treeWindow;
    GetWindowRect(treeWindow);
    const QWidget* listWidget = list->GetListCtrl().GetWidget();
    const QSize listContent = listWidget ? listWidget->sizeHint() : QSize();
    capture.bottom = std::max(lastBottom + 50, listContent.height()) + 50;
    capture.right = std::min<LONG>(capture.right, listContent.width() + treeWindow.Width() + 50);
    SetFocus();
    const CString path = CVantrelPaths::JoinPath(GetAppDataDir(), baseName + "CompView.bmp");
    CVantrelWindowCapture::CaptureWindowToFile(frame->GetSafeHwnd(), path, TRUE, TRUE, &capture);
    html += "<div class = \"capture\" style=\"zoom:" + FormatDouble(TreeHelperTexts::CaptureZoom(capture.Width()), 0) +
            "%\">" + "\r\n" + "<img src=\"" + baseName + "CompView" + ".jpg\">" + "</div>";
    message = "CompView";
    list->GenerateReportHelper(fullContent, pdf, message, baseName, html);
    return TRUE;
}
