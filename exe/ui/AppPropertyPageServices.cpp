// The property page base's keys and mouse, find colours, rows, full list, status texts,
// copies and the capture of pages for reports.
#include "AppPropertyPage.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CDC.h"
#include "CEdit.h"
#include "CMenu.h"
#include "ClipboardFormats.h"
#include "Clock.h"
#include "CopyOptions.h"
#include "DrawingObjects.h"
#include "IOwnedList.h"
#include "KBDocumentLink.h"
#include "LocalFileHelpers.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "PageKeys.h"
#include "PreferenceDefaults.h"
#include "PropertySheetFrame.h"
#include "SheetIds.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelClipboard.h"
#include "VantrelDlg.h"
#include "VantrelODBCMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"
#include "WindowUsable.h"
#include "Workstation.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace
{
constexpr const char* kPageInterfaceInUse = "Interface already in use.";
constexpr int kCaptureWidthCap = 1920;
constexpr double kCaptureZoomNumerator = 65000.0;
constexpr int kCaptureBottomMargin = 50;
constexpr int kCapturePollMs = 100;
std::atomic<int> g_nCaptureWaitLimitMs{30000};

IPropertySheetFrame* SheetFrameOf(CMainFrameLink* frame)
{
    return dynamic_cast<IPropertySheetFrame*>(frame);
}
} // namespace

// Keys and mouse.

BOOL CAppPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    if (!GetSafeHwnd() || m_bClosing || IsClosingOrInvalidWindow(GetSafeHwnd()))
        return FALSE;
    if (!IsWindowUsable(this, FALSE))
        return FALSE;
    if (pMsg->message == WM_LBUTTONDOWN)
    {
        CWnd* clicked = CWnd::FromHandle(pMsg->hwnd);
        const int id = clicked && IsOwnControl(clicked) ? clicked->GetDlgCtrlID() : 0;
        if (id != 0 && id != m_nLastClickedID)
        {
            ClearFindMatches(TRUE);
            const CString cls = clicked->GetWindowClassName();
            m_nViewKind = cls == "Edit"               ? static_cast<int>(kViewPageEdit)
                          : cls.Left(8) == "RichEdit" ? static_cast<int>(kViewPageRichEdit)
                          : cls == "SysListView32"    ? static_cast<int>(kViewPageList)
                                                      : static_cast<int>(kViewPage);
            SetFindWindow(clicked);
            m_nLastClickedID = id;
            ResetFindPane();
        }
    }
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)
        if (HandleKey(pMsg))
            return TRUE;
    if (m_bClosing)
        return FALSE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CAppPropertyPage::HandleKey(MSG* pMsg)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        if (const std::optional<BOOL> taken = PageReturnKey(pMsg, *this, true, true))
            return *taken;
    PageKeyFrames frames;
    frames.frame = GetMainFrame();
    frames.sheetFrame = SheetFrameOf(frames.frame);
    frames.shift = (modifiers & Qt::ShiftModifier) != 0;
    using Row = PageKeyRow<CAppPropertyPage>;
    return RunPageKey(*this, *pMsg, control, frames,
                      {Row{PageKey::Close, TRUE, &CAppPropertyPage::CloseSheet}, Row{PageKey::NextTab, TRUE, nullptr},
                       Row{PageKey::SelectAll, TRUE, nullptr},
                       Row{PageKey::Find, TRUE, &CAppPropertyPage::ShowFindPane}, Row{PageKey::FindNext, TRUE, nullptr},
                       Row{PageKey::Refresh, TRUE, &CAppPropertyPage::OnRefreshKey},
                       Row{PageKey::RefreshList, TRUE, &CAppPropertyPage::RefreshList},
                       Row{PageKey::FullList, TRUE, &CAppPropertyPage::OnViewFullList},
                       Row{PageKey::Reset, TRUE, &CAppPropertyPage::OnResetKey},
                       Row{PageKey::FullScreen, TRUE, nullptr}, Row{PageKey::MergeGroups, TRUE, nullptr}});
}

void CAppPropertyPage::OnRefreshKey()
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
    m_bUserRefresh = TRUE;
}

void CAppPropertyPage::OnResetKey()
{
    if (CODBCDataManager* data = GetDataManager(); data && (!data->HasConnection() || data->IsCanceled()))
        data->Reset();
    OnRefreshKey();
}

BOOL CAppPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (ShowToolTipOnShow(lParam))
        return FALSE;
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CAppPropertyPage::OnLButtonDown(UINT, CPoint)
{
    Default();
    if (!IsBusy())
        ResetMessageBar();
    HideTabPreviews();
}

void CAppPropertyPage::OnRButtonDown(UINT, CPoint)
{
    Default();
    if (!IsBusy())
        ResetMessageBar();
}

void CAppPropertyPage::OnLButtonDblClk(UINT, CPoint)
{
    Default();
    if (!IsBusy())
        ResetMessageBar();
}

void CAppPropertyPage::OnMouseMove(UINT, CPoint)
{
    Default();
    HideTabPreviews();
}

UINT CAppPropertyPage::GetContextMenuId() const
{
    return GetPageList() ? IDR_PAGE_LIST_MENU : IDR_PAGE_MENU;
}

void CAppPropertyPage::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(GetContextMenuId()))
        return;
    if (CMenu* popup = menu.GetSubMenu(0))
        TrackContextMenuCommand(popup, this, point.x, point.y, TRUE, FALSE);
}

// Find and colours.

void CAppPropertyPage::ClearFindMatches(BOOL bRedraw)
{
    const bool hadMatch = m_nCurrentFindMatch >= 0;
    if (auto* target = dynamic_cast<IOwnedList*>(GetFindWindow()))
        target->ClearFind();
    else if (auto* list = dynamic_cast<IOwnedList*>(static_cast<CWnd*>(GetPageList())))
        list->ClearFind();
    ClearEditSelections();
    ClearFindState(FALSE, FALSE);
    m_vecFindMatches.clear();
    m_nCurrentFindMatch = -1;
    m_nViewKind = kViewPage;
    if (bRedraw && hadMatch && GetSafeHwnd())
        Invalidate(TRUE);
}

HBRUSH CAppPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (HBRUSH readOnly = OnCtlColorReadOnlyEdit(pDC, pWnd))
        return readOnly;
    if (id != 0 && id == m_nHighlightID)
    {
        pDC->SetBkColor(g_crHighlight);
        return g_brHighlight;
    }
    if (id != 0 && id == m_nEndedHighlightID)
    {
        m_nEndedHighlightID = 0;
        pDC->SetBkColor(g_crWindow);
        return g_brWindow;
    }
    if (id != 0 && m_nCurrentFindMatch >= 0 && m_nCurrentFindMatch < static_cast<int>(m_vecFindMatches.size()))
    {
        CWnd* target = GetFindWindow();
        const bool editTarget = m_nViewKind == kViewPageEdit || m_nViewKind == kViewPageRichEdit;
        if (editTarget && target == pWnd)
        {
            pDC->SetBkColor(g_crYellow);
            return g_brYellow;
        }
        for (size_t i = 0; i < m_vecFindMatches.size(); ++i)
        {
            if (m_vecFindMatches[i].first != id)
                continue;
            const bool current = static_cast<int>(i) == m_nCurrentFindMatch;
            pDC->SetBkColor(current ? g_crOrange : g_crYellow);
            return current ? g_brOrange : g_brYellow;
        }
    }
    return reinterpret_cast<HBRUSH>(Default());
}

void CAppPropertyPage::SetRedraw(BOOL bOn)
{
    CPropertyPage::SetRedraw(bOn);
    for (const CResizeControl* control : m_vecControls)
    {
        CWnd* window = control->m_hCtrlWnd ? CWnd::FromHandle(control->m_hCtrlWnd) : nullptr;
        if (!window || !window->IsWindowVisible())
            continue;
        // Check boxes and group boxes keep drawing.
        if (window->GetWindowClassName() == "Button" && (window->GetStyle() & 0x2))
            continue;
        window->SetRedraw(bOn);
    }
}

// The list, its rows and its full-list mode.

void CAppPropertyPage::RefreshList()
{
    if (IsDataBusy())
        return;
    if (CVirtualListCtrl* list = GetPageList())
        list->Refresh();
}

void CAppPropertyPage::AddPropertyRow(const CString& strName, CString strValue, BOOL bSkipEmpty, BOOL bNoMax)
{
    CVirtualListCtrl* list = GetPageList();
    if (!list)
        return;
    strValue.TrimRight();
    if (bSkipEmpty && strValue.IsEmpty())
        return;
    if (!bNoMax && strValue == "-1")
        strValue = "*NOMAX";
    // A value of several lines shows on one.
    strValue.Replace("\r\n", " ");
    strValue.Replace("\r", " ");
    strValue.Replace("\n", " ");
    const int row = list->InsertItem(list->GetItemCount(), strName.GetString());
    list->SetItemText(row, 1, strValue.GetString());
}

void CAppPropertyPage::AddNameValueRow(const CString& strName, const CString& strValue)
{
    CVirtualListCtrl* list = GetPageList();
    if (!list || strValue.IsEmpty())
        return;
    const int row = list->InsertItem(list->GetItemCount(), strName.GetString());
    list->SetItemText(row, 1, strValue.GetString());
}

int CAppPropertyPage::IsBusy_GetSelection()
{
    CVirtualListCtrl* list = GetPageList();
    if (!list)
        return -1;
    if (IsBusy())
    {
        SetError(kPageInterfaceInUse, 2, 0, 0, FALSE, TRUE);
        VANTREL_LOG(kPageInterfaceInUse, LOG_ERROR, "CAppPropertyPage::IsBusy_GetSelection");
        return -1;
    }
    const int row = list->GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        SetError("Nothing selected", 1, 0, 0, FALSE, TRUE);
    return row;
}

void CAppPropertyPage::OnViewFullList()
{
    if (!CVantrelView::IsValid() && !GetSafeHwnd())
        return;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, "CAppPropertyPage::OnViewFullList");
        return;
    }
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    if (CVirtualListCtrl* list = GetPageList())
        ToggleMaximizedList(list);
}

void CAppPropertyPage::ShowFindPane()
{
    AttachFindPane();
}

BOOL CAppPropertyPage::SetReportSQL(const CString& strSQL)
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!m_pDefinition || !sheet)
        return FALSE;
    m_pDefinition->SetSQL(strSQL);
    m_pDefinition->SetReportDesc(sheet->GetCaptionText() + " - " + m_strTitle);
    return TRUE;
}

// Texts.

CString CAppPropertyPage::GetStatusText() const
{
    auto* self = const_cast<CAppPropertyPage*>(this);
    if (CODBCDataManager* data = self->GetDataManager())
        return data->GetConnectionStatusText();
    if (CAppPropertySheet* sheet = GetPropertySheet(); sheet && sheet->m_pDataManager)
        return sheet->m_pDataManager->GetConnectionStatusText();
    if (m_strSystemName.IsEmpty() || m_strSystemType != "Halvos")
        return CString();
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    const CString rpc = CVantrelRPCMgr::GetConnectionText(m_strSystemName, thread);
    if (rpc.IsEmpty())
        return CString();
    return rpc + "  " + self->GetConnectionText();
}

void CAppPropertyPage::RecordSessionSnapshot(const CString&)
{
    IPropertySheetFrame* frame = SheetFrameOf(GetMainFrame());
    if (m_bNoTabPreview || !GetSafeHwnd() || (frame && !frame->IncludesSheetsInPreviews()))
        return;
    CWnd* parent = GetParentFrame();
    auto* child = dynamic_cast<IVantrelWindow*>(parent);
    if (!child || !child->IsWindowKind(WindowKind::MDIChildWndEx))
        return;
    RequestTabPreview("-" + m_strTitle);
}

// Copies and the knowledge base.

void CAppPropertyPage::CopyAsHTML()
{
    const int thousands = CVantrelPreferences::GetInt("Thousands", PreferenceDefaults::kThousands);
    CVantrelPreferences::SetInt("Thousands", 0, FALSE);
    const CString text = GetDialogAsHTML(CF_TEXT);
    const CString html = GetDialogAsHTML(RegisterClipboardFormat(kHtmlClipboardFormatName));
    CVantrelPreferences::SetInt("Thousands", thousands, FALSE);
    CopyToClipboardAllFormats(GetSafeHwnd(), text, html, CString());
}

void CAppPropertyPage::OnSaveToKB()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    const KBDocumentOpener opener = GetKBDocumentOpener();
    if (IsBusy() || !sheet || !sheet->GetSafeHwnd() || !CVantrelDlg::IsKnowledgeBaseAvailable() || !opener)
        return;
    // The copy waits on the clipboard for the new document's body.
    CopyAsHTML();
    opener(this, KBDocumentRecordFor(m_strSystemName, 11), 2);
}

// Report capture.

int CAppPropertyPage::CaptureZoom(int nWidth)
{
    const int width = std::max(1, std::min(nWidth, kCaptureWidthCap));
    return static_cast<int>(std::lround(kCaptureZoomNumerator / width));
}

CString CAppPropertyPage::CaptureHTML(int nZoom, const CString& strDescription, const CString& strImage,
                                      const CString& strAppended)
{
    CString description = strDescription;
    ConvertHtmlEntities(description, true);
    CString image = strImage;
    ConvertHtmlEntities(image, true);
    CString html;
    html.Format("<div class = \"capture\" style=\"zoom:%d%%\">\r\n<B>%s</B><BR><img src=\"%s.jpg\"><BR><BR>%s</div>",
                nZoom, description.GetString(), image.GetString(), strAppended.GetString());
    return html;
}

void CAppPropertyPage::SetCaptureWaitLimit(int milliseconds)
{
    g_nCaptureWaitLimitMs = milliseconds;
}

BOOL CAppPropertyPage::WaitForPageInit(CAppPropertyPage* pPage)
{
    // The wait ends when the page is initialised, goes, or the limit passes.
    QElapsedTimer timer;
    timer.start();
    const HWND handle = pPage->GetSafeHwnd();
    while (!pPage->m_bInitDone)
    {
        if (timer.elapsed() >= g_nCaptureWaitLimitMs.load() || (handle && !IsWindow(handle)))
            return FALSE;
        PeekAndPump();
        QThread::msleep(kCapturePollMs);
    }
    return TRUE;
}

BOOL CAppPropertyPage::GenerateReportHelper(BOOL bAllPages, BOOL bPDF, CString& strError, const CString& strImagePrefix,
                                            CString& strHTML)
{
    if (!GetSafeHwnd())
        return FALSE;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, "CAppPropertyPage::GenerateReportHelper");
        return FALSE;
    }
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet)
        return FALSE;
    const CString caption = bPDF ? "Create PDF" : "Create HTML";
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
    {
        strError.Format("%s: no MainFrame found", caption.GetString());
        return FALSE;
    }
    IPropertySheetFrame* sheetFrame = SheetFrameOf(frame);
    CWnd* child = sheetFrame ? sheetFrame->GetActiveChild() : nullptr;
    if (!child || !child->GetSafeHwnd())
    {
        strError.Format("%s: property page invalid", caption.GetString());
        return FALSE;
    }
    const CString folder = GetAppDataDir();
    SetFocus();
    CAppPropertyPage* remembered = sheet->GetCurrentPage();
    std::vector<CAppPropertyPage*> pages;
    if (bAllPages)
        for (int i = 0; i < sheet->GetPageCount(); ++i)
        {
            if (auto* page = dynamic_cast<CAppPropertyPage*>(sheet->GetPage(i)))
                pages.push_back(page);
        }
    else
        pages.push_back(this);
    for (CAppPropertyPage* page : pages)
    {
        if (bAllPages)
        {
            sheet->SetActivePage(page);
            if (!WaitForPageInit(page))
            {
                strError.Format("%s: property page invalid", caption.GetString());
                return FALSE;
            }
        }
        CRect extent;
        page->GetLayoutExtent(&extent);
        extent.bottom += sheet->GetTabStripHeight() + kCaptureBottomMargin;
        CString name;
        name.Format("%s%u", strImagePrefix.GetString(), page->GetTemplateID());
        PeekAndPump();
        if (QWidget* widget = child->GetWidget())
        {
            const QImage image =
                widget->grab(QRect(extent.left, extent.top, extent.Width(), extent.Height())).toImage();
            image.save((folder + "/" + name + ".bmp").Q(), "BMP");
            image.save((folder + "/" + name + ".jpg").Q(), "JPG");
        }
        CString appended;
        page->AppendReportHTML(appended);
        strHTML += CaptureHTML(CaptureZoom(extent.Width()), page->GetCaptionText(), name, appended);
    }
    if (bAllPages && remembered)
        sheet->SetActivePage(remembered);
    return TRUE;
}
