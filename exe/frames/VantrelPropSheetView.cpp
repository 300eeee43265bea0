#include "VantrelPropSheetView.h"

#include "AppLog.h"
#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "FramesIds.h"
#include "Globals.h"
#include "MainFrameLink.h"
#include "MainFrm.h"
#include "ODBCDataManager.h"
#include "SheetViewIds.h"
#include "UiIds.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelPropSheetDoc.h"
#include "VantrelRichEditCtrl.h"
#include "VirtualDataManager.h"
#include "VirtualList.h"
#include "WindowUsable.h"

#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CSplitterWnd.h"
#include "Cursor.h"
#include "KeyState.h"
#include "MessageCore.h"

#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNCREATE(CVantrelPropSheetView, CScrollView)

BEGIN_MESSAGE_MAP(CVantrelPropSheetView, CScrollView)
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_VANTREL_SHEET_VIEW_FIRST_LAYOUT, OnFirstSheetLayout)
ON_MESSAGE(WM_VANTREL_FIT_ACTIVE_PAGE, OnLayout)
ON_MESSAGE(WM_VANTREL_CANCEL_SQL, OnCancelSQL)
ON_COMMAND(ID_LIST_VIEW_REFRESH, OnRefresh)
ON_COMMAND(ID_LIST_REFRESH, OnRefresh)
ON_COMMAND(ID_SHEET_VIEW_REFRESH_LIST, OnRefreshList)
ON_COMMAND(ID_LIST_RECONNECT, OnReconnectCommand)
ON_UPDATE_COMMAND_UI(ID_LIST_VIEW_REFRESH, OnUpdateWhileValid)
ON_UPDATE_COMMAND_UI(ID_LIST_REFRESH, OnUpdateWhileValid)
ON_UPDATE_COMMAND_UI(ID_SHEET_VIEW_REFRESH_LIST, OnUpdateWhileValid)
ON_UPDATE_COMMAND_UI(ID_LIST_RECONNECT, OnUpdateReconnect)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_PROMPT, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CONNECTION, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CHAR_POS, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_LINE_POS, OnUpdatePane)
END_MESSAGE_MAP()

namespace
{
const char* const kPropSheetViewCreate = "CVantrelPropSheetView::Create";
constexpr DWORD kPropSheetViewSheetStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
constexpr int kPropSheetViewNoTabsHeight = 24;

CVantrelMDIChildWndEx* PropSheetViewHostFrame(CWnd* parent)
{
    if (!parent || !IsWindow(parent->GetSafeHwnd()))
        return nullptr;
    if (auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(parent))
        return child;
    if (dynamic_cast<CSplitterWnd*>(parent))
        return PropSheetViewHostFrame(parent->GetParent());
    return nullptr;
}

CString PropSheetViewPaneLine(CString text)
{
    text.Replace("\r\n", " ");
    text.Replace("\n", " ");
    return text;
}

// The prompt pane for the control under the cursor; FALSE leaves the pane as it is.
BOOL PropSheetViewPromptText(CAppPropertySheet& sheet, CAppPropertyPage& page, CWnd* list, CString& text)
{
    if (CVantrelPreferences::GetInt("HideStatusBarTips", 0) != 0 || !page.GetSafeHwnd())
        return FALSE;
    CPoint cursor;
    GetCursorPos(&cursor);
    page.ScreenToClient(&cursor);
    CRect client;
    page.GetClientRect(&client);
    if (!client.PtInRect(cursor))
        return FALSE;
    const int id = page.GetControlAt(cursor);
    CWnd* under = id > 0 ? page.GetDlgItem(id) : nullptr;
    // The list sets the pane itself.
    if (under && under == list)
        return FALSE;
    if (under)
    {
        const CString tip = PropSheetViewPaneLine(page.GetToolTipText(id));
        CString own;
        under->GetWindowText(own);
        if (!tip.IsEmpty() && !own.IsEmpty())
            text = tip + "\n" + own;
    }
    if (text.IsEmpty())
    {
        CString description;
        page.GetWindowText(description);
        text = PropSheetViewPaneLine(sheet.GetCaptionText()) + "\n" + description;
    }
    return TRUE;
}

BOOL PropSheetViewFail(const char* text)
{
    VANTREL_LOG(text, LOG_ERROR, kPropSheetViewCreate);
    return FALSE;
}
} // namespace

CVantrelPropSheetView::CVantrelPropSheetView() = default;

CVantrelPropSheetView::~CVantrelPropSheetView()
{
    // The sheet document exists for its view alone.
    if (auto* document = dynamic_cast<CVantrelPropSheetDoc*>(m_pDocument))
    {
        document->RemoveView(this);
        if (!document->GetFirstViewPosition())
            delete document;
    }
}

CAppPropertySheet* CVantrelPropSheetView::GetSheet() const
{
    if (!m_pSheet || !m_hSheet || !IsWindow(m_hSheet) || CWnd::FromHandlePermanent(m_hSheet) != m_pSheet)
        return nullptr;
    return m_pSheet;
}

BOOL CVantrelPropSheetView::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                                   CWnd* parent, UINT id, void* context)
{
    if (!parent)
        return PropSheetViewFail("CVantrelPropSheetView::Create failed - pParentWnd is NULL");
    if (!context)
        return PropSheetViewFail("CVantrelPropSheetView::Create failed - pContext is NULL");
    CVantrelMDIChildWndEx* frame = PropSheetViewHostFrame(parent);
    if (!frame)
        return PropSheetViewFail("CVantrelPropSheetView::Create failed - pParentWnd must be a CVantrelMDIChildWndEx");
    CAppPropertySheet* sheet = frame->m_pSheet;
    if (!sheet)
        return PropSheetViewFail("CVantrelPropSheetView::Create failed - m_pSheet is NULL");
    if (!CScrollView::Create(className, windowName, style | WS_CLIPCHILDREN, rect, parent, id, context))
        return PropSheetViewFail("CVantrelPropSheetView::Create failed - CWnd::Create returned FALSE");
    if (!IsWindow(GetSafeHwnd()))
        return PropSheetViewFail("CVantrelPropSheetView::Create failed - m_hWnd invalid");
    if (!OnCreateHelper(nullptr, this))
        return PropSheetViewFail("CVantrelPropSheetView::Create failed - CVantrelView::OnCreateHelper returned FALSE");
    if (sheet->GetSafeHwnd())
        return PropSheetViewFail("CVantrelPropSheetView::Create failed - m_pSheet->GetSafeHwnd() != NULL");
    if (!sheet->CreateInView(this))
    {
        const CString text = CString::Formatted(
            "CVantrelPropSheetView::Create failed - m_pSheet->Create returned FALSE err=%u GDI=%u USER=%u",
            static_cast<unsigned>(GetLastError()), 0u, 0u);
        VANTREL_LOG(text, LOG_ERROR, kPropSheetViewCreate);
        return FALSE;
    }
    // Below the view's scroll bars.
    if (QWidget* widget = sheet->GetWidget())
        widget->lower();
    sheet->ModifyStyle(WS_CAPTION, kPropSheetViewSheetStyle);
    m_pSheet = sheet;
    m_hSheet = sheet->GetSafeHwnd();
    SetPropertySheet(sheet);
    return TRUE;
}

CWnd* CVantrelPropSheetView::SheetWindow() const
{
    return GetSheet();
}

void CVantrelPropSheetView::AttachSheet()
{
    if (m_pSheet && !GetPropertySheet(FALSE))
        SetPropertySheet(GetSheet());
}

CSize CVantrelPropSheetView::SheetDesignSize() const
{
    CAppPropertySheet* sheet = GetSheet();
    if (!sheet)
        return CSize();
    CRect design;
    if (CAppPropertyPage* page = sheet->GetCurrentPage(); page && page->IsInitialised())
        design = CRect(0, 0, page->m_rectDesign.Width(), page->m_rectDesign.Height());
    else
        sheet->GetClientRect(&design);
    CTabCtrl* tabs = sheet->GetTabControl();
    const int tabHeight = tabs && tabs->GetItemCount() > 0 ? sheet->GetTabStripHeight() : kPropSheetViewNoTabsHeight;
    design.bottom += tabHeight;
    return design.Size();
}

BOOL CVantrelPropSheetView::LayOutSheet(CSize design, CSize client, CSize sheetSize)
{
    CAppPropertySheet* sheet = GetSheet();
    const int designHeight = static_cast<int>(design.cy);
    const int tabHeight = designHeight - (sheet->GetCurrentPage() && sheet->GetCurrentPage()->IsInitialised()
                                              ? sheet->GetCurrentPage()->m_rectDesign.Height()
                                              : designHeight - kPropSheetViewNoTabsHeight);
    const CSize page(client.cx, std::max<LONG>(1, client.cy));
    const CSize line(std::max<LONG>(1, client.cx / 10), std::max<LONG>(1, (client.cy - tabHeight) / 10));
    SetScrollSizes(MM_TEXT, sheetSize, page, line);
    sheet->m_nMinWidth = static_cast<int>(client.cx);
    sheet->m_nMinHeight = static_cast<int>(client.cy);
    CRect current;
    sheet->GetClientRect(&current);
    if (current.Width() != sheetSize.cx || current.Height() != sheetSize.cy)
        sheet->SetWindowPos(nullptr, 0, 0, static_cast<int>(sheetSize.cx), static_cast<int>(sheetSize.cy),
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    PlaceSheetAtScroll();
    sheet->FitActivePage();
    RequestTabPreview(sheet->GetCaptionText());
    return TRUE;
}

BOOL CVantrelPropSheetView::IsValid() const
{
    return IsWindow(GetSafeHwnd()) && GetSheet() != nullptr;
}

CString CVantrelPropSheetView::GetConnectionText()
{
    CAppPropertySheet* sheet = GetSheet();
    CAppPropertyPage* page = sheet ? sheet->GetCurrentPage() : nullptr;
    if (!IsValid() || !page || page->IsDataBusy())
        return CString();
    return page->GetConnectionText();
}

void CVantrelPropSheetView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
    {
        CAppPropertySheet* sheet = GetSheet();
        if ((sheet && sheet->IsSQLRunning()) || IsBusy())
            return;
        if (auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(GetParentFrame()))
            child->SendMessage(WM_CLOSE);
        return;
    }
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CVantrelPropSheetView::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg || g_bMainWndClosing || !IsWindow(GetSafeHwnd()))
        return FALSE;
    if (pMsg->message != WM_KEYDOWN)
        return CScrollView::PreTranslateMessage(pMsg);
    const UINT key = static_cast<UINT>(pMsg->wParam);
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    CAppPropertySheet* sheet = GetSheet();
    if (IsFontSizeKey(*pMsg))
        return PostFontSizeCommand(key);
    if (key == VK_F5 && !control && !shift)
    {
        if (sheet && !sheet->IsBusy())
            sheet->DoRefresh(sheet->GetCurrentPage());
        return TRUE;
    }
    if (key == VK_F8 && !control && !shift)
    {
        if (sheet && !sheet->IsBusy())
            sheet->RefreshActivePageList();
        return TRUE;
    }
    if (control && shift && key == 'A')
        if (auto* edit = dynamic_cast<CVantrelRichEditCtrl*>(CWnd::GetFocus()))
        {
            edit->SelectVisibleLines();
            return TRUE;
        }
    return CScrollView::PreTranslateMessage(pMsg);
}

BOOL CVantrelPropSheetView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CScrollView::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    // The sheet's own commands (copy, copy screen, bookmark, save to the knowledge base,
    // help, select all, the full list) go to it.
    CAppPropertySheet* sheet = GetSheet();
    return sheet && sheet->OnCmdMsg(id, code, extra, handlerInfo);
}

void CVantrelPropSheetView::OnRefresh()
{
    CAppPropertySheet* sheet = GetSheet();
    if (sheet && !sheet->IsBusy())
        sheet->DoRefresh(sheet->GetCurrentPage());
}

void CVantrelPropSheetView::OnRefreshList()
{
    CAppPropertySheet* sheet = GetSheet();
    if (sheet && !sheet->IsBusy())
        sheet->RefreshActivePageList();
}

void CVantrelPropSheetView::OnUpdateWhileValid(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsValid());
}

void CVantrelPropSheetView::OnUpdatePane(CCmdUI* pCmdUI)
{
    CAppPropertySheet* sheet = GetSheet();
    if (!sheet || UpdateStatusFromPaneUnderCursor(pCmdUI->m_nID, pCmdUI))
        return;
    CAppPropertyPage* page = sheet->GetCurrentPage();
    if (!page)
        page = dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage());
    CWnd* listWindow = page ? page->GetListObject(FALSE) : nullptr;
    auto* list = dynamic_cast<CVirtualList*>(listWindow);
    switch (pCmdUI->m_nID)
    {
    case ID_INDICATOR_PROMPT:
    {
        CString text;
        if (page && PropSheetViewPromptText(*sheet, *page, listWindow, text))
            pCmdUI->SetText(text.GetString());
        break;
    }
    case ID_INDICATOR_CONNECTION:
        pCmdUI->SetText(page ? page->GetStatusText().GetString() : "");
        break;
    default:
        pCmdUI->Enable(list != nullptr);
        pCmdUI->SetText(list ? list->GetPaneText(pCmdUI->m_nID).GetString() : "");
        break;
    }
}

BOOL CVantrelPropSheetView::AppendReportPart(BOOL bFullContent, BOOL bPdf, CString& strMessage,
                                             const CString& strBaseName, CString& strHtml)
{
    CAppPropertySheet* sheet = GetSheet();
    CAppPropertyPage* page = sheet ? sheet->GetCurrentPage() : nullptr;
    return page && page->GenerateReportHelper(bFullContent, bPdf, strMessage, strBaseName, strHtml);
}

void CVantrelPropSheetView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    CScrollView::OnActivateView(activate, activated, deactivated);
    if (activate)
        TellActiveViewPanes();
}

LRESULT CVantrelPropSheetView::OnFirstSheetLayout(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = OnFirstLayout(wParam, lParam);
    // A child made active before its view was set heard of no activation; by now the
    // sheet shows its start page.
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (frame && frame->MDIGetActive() == GetParentFrame())
        TellActiveViewPanes();
    return result;
}

void CVantrelPropSheetView::TellActiveViewPanes()
{
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()); frame && GetSheet())
        frame->TellActiveViewPanes(nullptr, this);
}
