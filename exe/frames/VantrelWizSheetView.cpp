#include "VantrelWizSheetView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FramesIds.h"
#include "Globals.h"
#include "MainFrm.h"
#include "ODBCDataManager.h"
#include "ReportWindowClasses.h"
#include "SheetViewIds.h"
#include "UiIds.h"
#include "VantrelChildWnd.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelWizPage.h"
#include "VantrelWizSheet.h"
#include "VantrelWizSheetDoc.h"
#include "VirtualDataManager.h"
#include "VirtualListCtrl.h"
#include "WindowUsable.h"
#include "WizIds.h"

#include "CButton.h"
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "KeyState.h"
#include "MessageCore.h"

#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
const char* const kWizSheetViewCreate = "CVantrelWizSheetView::Create";
// WS_CHILD, WS_VISIBLE and the overlapped-window bits; the sheet drops its caption itself.
constexpr DWORD kWizSheetViewSheetStyle = 0x50CF0000;
// The older save-to-knowledge-base command of the wizard views.
constexpr UINT kWizSheetViewSaveToKB = 2104;

BOOL WizSheetViewFail(const char* text)
{
    VANTREL_LOG(text, LOG_ERROR, kWizSheetViewCreate);
    return FALSE;
}
} // namespace

IMPLEMENT_DYNCREATE(CVantrelWizSheetView, CScrollView)

BEGIN_MESSAGE_MAP(CVantrelWizSheetView, CScrollView)
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_ENTERSIZEMOVE()
ON_WM_EXITSIZEMOVE()
ON_MESSAGE(WM_VANTREL_SHEET_VIEW_FIRST_LAYOUT, OnFirstLayout)
ON_MESSAGE(WM_VANTREL_FIT_ACTIVE_PAGE, OnLayout)
ON_MESSAGE(WM_VANTREL_CANCEL_SQL, OnCancelSQL)
ON_COMMAND(kWizSheetViewSaveToKB, OnSaveToKBCommand)
ON_COMMAND(ID_SAVE_TO_KB, OnSaveToKBCommand)
ON_COMMAND(ID_LIST_VIEW_REFRESH, OnRefreshPage)
ON_COMMAND(ID_LIST_REFRESH, OnRefreshPage)
ON_COMMAND(ID_SHEET_VIEW_REFRESH_LIST, OnRefreshList)
ON_COMMAND(ID_COPY_AS_HTML, OnCopyWindowCommand)
ON_COMMAND(ID_COPY_SCREEN, OnCopyScreenCommand)
ON_COMMAND(ID_VIEW_FULL_LIST, OnFullListCommand)
ON_COMMAND(ID_LIST_RECONNECT, OnReconnectCommand)
ON_UPDATE_COMMAND_UI(kWizSheetViewSaveToKB, OnUpdateWhileNoSQL)
ON_UPDATE_COMMAND_UI(ID_SAVE_TO_KB, OnUpdateSaveToKB)
ON_UPDATE_COMMAND_UI(ID_LIST_VIEW_REFRESH, OnUpdateWhileNoSQL)
ON_UPDATE_COMMAND_UI(ID_LIST_REFRESH, OnUpdateWhileNoSQL)
ON_UPDATE_COMMAND_UI(ID_SHEET_VIEW_REFRESH_LIST, OnUpdateWhileNoSQL)
ON_UPDATE_COMMAND_UI(ID_COPY_AS_HTML, OnUpdateWhileNoSQL)
ON_UPDATE_COMMAND_UI(ID_COPY_SCREEN, OnUpdateWhileNoSQL)
ON_UPDATE_COMMAND_UI(ID_VIEW_FULL_LIST, OnUpdateFullList)
ON_UPDATE_COMMAND_UI(ID_LIST_RECONNECT, OnUpdateReconnect)
ON_UPDATE_COMMAND_UI(ID_CANCEL_OR_CLOSE, OnUpdateClose)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_PROMPT, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CONNECTION, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CHAR_POS, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_LINE_POS, OnUpdatePane)
END_MESSAGE_MAP()

CVantrelWizSheetView::CVantrelWizSheetView() = default;

CVantrelWizSheetView::~CVantrelWizSheetView()
{
    if (auto* document = dynamic_cast<CVantrelWizSheetDoc*>(m_pDocument))
    {
        document->RemoveView(this);
        if (!document->GetFirstViewPosition())
            delete document;
    }
}

CVantrelWizSheet* CVantrelWizSheetView::GetSheet() const
{
    if (!m_pSheet || !m_hSheet || !IsWindow(m_hSheet) || CWnd::FromHandlePermanent(m_hSheet) != m_pSheet)
        return nullptr;
    return m_pSheet;
}

CVantrelWizPage* CVantrelWizSheetView::GetCurrentPage() const
{
    CVantrelWizSheet* sheet = GetSheet();
    return sheet ? sheet->GetCurrentPage() : nullptr;
}

BOOL CVantrelWizSheetView::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                                  CWnd* parent, UINT id, void* context)
{
    if (!parent)
        return WizSheetViewFail("CVantrelWizSheetView::Create failed - pParentWnd is NULL");
    if (!context)
        return WizSheetViewFail("CVantrelWizSheetView::Create failed - pContext is NULL");
    auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(parent);
    if (!frame || !IsWindow(frame->GetSafeHwnd()))
        return WizSheetViewFail("CVantrelWizSheetView::Create failed - pParentWnd must be a CVantrelMDIChildWndEx");
    auto* sheet = dynamic_cast<CVantrelWizSheet*>(frame->m_pWizSheet);
    if (!sheet)
        return WizSheetViewFail("CVantrelWizSheetView::Create failed - m_pWizSheet is NULL");
    if (!CScrollView::Create(className, windowName, style | WS_CLIPCHILDREN, rect, parent, id, context))
        return FALSE;
    OnCreateHelper(nullptr, this);
    if (!sheet->Create(this, kWizSheetViewSheetStyle))
    {
        CScrollView::DestroyWindow();
        return FALSE;
    }
    if (CWnd* mainFrame = frame->GetParentFrame())
        SetMainFramePointer(mainFrame);
    sheet->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    // Below the view's scroll bars.
    if (QWidget* widget = sheet->GetWidget())
        widget->lower();
    sheet->ModifyStyle(WS_CAPTION, WS_CHILD | WS_VISIBLE);
    m_pSheet = sheet;
    m_hSheet = sheet->GetSafeHwnd();
    SetWizardSheet(sheet);
    SetWindowText("Start Monitor");
    return TRUE;
}

CWnd* CVantrelWizSheetView::SheetWindow() const
{
    return GetSheet();
}

void CVantrelWizSheetView::AttachSheet()
{
    if (m_pSheet && !GetWizardSheet(FALSE))
        SetWizardSheet(GetSheet());
}

void CVantrelWizSheetView::OnEnterSizeMove()
{
    m_bSizing = TRUE;
    Default();
}

void CVantrelWizSheetView::OnExitSizeMove()
{
    m_bSizing = FALSE;
    Default();
}

CSize CVantrelWizSheetView::SheetDesignSize() const
{
    CVantrelWizSheet* sheet = GetSheet();
    return sheet ? sheet->m_rectDesign.Size() : CSize();
}

BOOL CVantrelWizSheetView::LayOutSheet(CSize, CSize client, CSize sheetSize)
{
    CVantrelWizSheet* sheet = GetSheet();
    CRect current;
    sheet->GetClientRect(&current);
    if (current.Width() != sheetSize.cx || current.Height() != sheetSize.cy)
        sheet->SetWindowPos(nullptr, 0, 0, static_cast<int>(sheetSize.cx), static_cast<int>(sheetSize.cy),
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    const CSize page(client.cx, std::max<LONG>(1, client.cy));
    const CSize line(std::max<LONG>(1, client.cx / 10), std::max<LONG>(1, client.cy / 10));
    SetScrollSizes(MM_TEXT, sheetSize, page, line);
    PlaceSheetAtScroll();
    sheet->m_nMinWidth = static_cast<int>(client.cx);
    sheet->m_nMinHeight = static_cast<int>(client.cy);
    sheet->RepositionControls(TRUE);

    CVantrelWizPage* wizardPage = sheet->GetCurrentPage();
    if (!wizardPage || !IsWindow(wizardPage->GetSafeHwnd()))
        return FALSE;
    // Below the band of buttons, never closer to the top than the page inset.
    CRect area = sheet->GetPageArea();
    area.top = std::max<LONG>(area.top, CVantrelWizPage::kPageTopInset);
    wizardPage->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    wizardPage->m_nMinWidth = area.Width();
    wizardPage->m_nMinHeight = area.Height();
    wizardPage->RepositionControls(TRUE);
    for (int id : {IDC_WIZ_TITLE, static_cast<int>(ID_WIZBACK), static_cast<int>(ID_WIZNEXT),
                   static_cast<int>(ID_WIZFINISH), IDCANCEL})
        if (CWnd* control = sheet->GetDlgItem(id))
            control->BringWindowToTop();
    RequestTabPreview(CString());
    return TRUE;
}

BOOL CVantrelWizSheetView::IsValid() const
{
    return IsWindow(GetSafeHwnd());
}

void CVantrelWizSheetView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CVantrelWizSheet* sheet = GetSheet();
    if (nChar == VK_F5 && sheet)
    {
        sheet->RefreshActivePage();
        return;
    }
    if (nChar == VK_F8 && sheet)
    {
        sheet->RefreshActiveList();
        return;
    }
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CVantrelWizSheetView::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg || g_bMainWndClosing || !IsWindow(GetSafeHwnd()))
        return FALSE;
    // The font-size keys go on to the class library once posted.
    if (IsFontSizeKey(*pMsg) && !PostFontSizeCommand(static_cast<UINT>(pMsg->wParam)))
        return FALSE;
    return CScrollView::PreTranslateMessage(pMsg);
}

// Commands.

void CVantrelWizSheetView::OnSaveToKBCommand()
{
    if (CVantrelWizPage* page = GetCurrentPage())
        page->OnSaveToKB();
}

void CVantrelWizSheetView::OnRefreshPage()
{
    if (CVantrelWizSheet* sheet = GetSheet())
        sheet->RefreshActivePage();
}

void CVantrelWizSheetView::OnRefreshList()
{
    if (CVantrelWizSheet* sheet = GetSheet())
        sheet->RefreshActiveList();
}

void CVantrelWizSheetView::OnCopyWindowCommand()
{
    if (CVantrelWizPage* page = GetCurrentPage())
        page->OnCopyWindow();
}

void CVantrelWizSheetView::OnCopyScreenCommand()
{
    if (CVantrelWizPage* page = GetCurrentPage())
        page->OnCopyScreen(nullptr, FALSE, CString());
}

void CVantrelWizSheetView::OnFullListCommand()
{
    CVantrelWizPage* page = GetCurrentPage();
    if (CVirtualListCtrl* list = page ? page->GetFirstListCtrl() : nullptr)
        page->ToggleMaximizedList(list);
}

void CVantrelWizSheetView::OnUpdateWhileNoSQL(CCmdUI* pCmdUI)
{
    CVantrelWizSheet* sheet = GetSheet();
    pCmdUI->Enable(sheet && !sheet->IsSQLRunning());
}

void CVantrelWizSheetView::OnUpdateSaveToKB(CCmdUI* pCmdUI)
{
    CVantrelWizPage* page = GetCurrentPage();
    if (!page || !page->GetSafeHwnd())
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    page->OnCmdMsg(pCmdUI->m_nID, CN_UPDATE_COMMAND_UI, pCmdUI, nullptr);
}

void CVantrelWizSheetView::OnUpdateFullList(CCmdUI* pCmdUI)
{
    CVantrelWizPage* page = GetCurrentPage();
    const BOOL hasList = page && page->GetFirstListCtrl();
    pCmdUI->Enable(hasList);
    pCmdUI->SetCheck(hasList && page->IsMaximizedList() ? 1 : 0);
}

void CVantrelWizSheetView::OnUpdateClose(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CVantrelWizSheetView::OnUpdatePane(CCmdUI* pCmdUI)
{
    if (UpdateStatusFromPaneUnderCursor(pCmdUI->m_nID, pCmdUI))
        return;
    CVantrelWizSheet* sheet = GetSheet();
    pCmdUI->SetText(sheet ? sheet->GetStatusPaneText(pCmdUI->m_nID).GetString() : "");
}

BOOL CVantrelWizSheetView::AppendReportPart(BOOL bFullContent, BOOL bPdf, CString& strMessage,
                                            const CString& strBaseName, CString& strHtml)
{
    CVantrelWizPage* page = GetCurrentPage();
    return page && page->GenerateReportHelper(bFullContent, bPdf, strMessage, strBaseName, strHtml);
}

// The report window the frames open for a wizard.

void InstallWizSheetWindows()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    {
        auto* child = new CVantrelChildWnd;
        child->m_pWizSheet = request.pSheet;
        return child;
    };
    windowClass.pViewClass = RUNTIME_CLASS(CVantrelWizSheetView);
    windowClass.isWindowOfClass = [](CWnd* window)
    {
        auto* child = dynamic_cast<CVantrelChildWnd*>(window);
        return child && dynamic_cast<CVantrelWizSheetView*>(child->GetActiveView()) ? TRUE : FALSE;
    };
    windowClass.sheetTitle = [](CWnd* sheet)
    {
        auto* wizard = dynamic_cast<CVantrelWizSheet*>(sheet);
        return wizard ? wizard->GetCaptionText() : CString();
    };
    windowClass.sheetIcon = [](CWnd* sheet) -> HICON
    { return sheet && sheet->GetSafeHwnd() ? sheet->GetIcon(TRUE) : nullptr; };
    RegisterReportWindowClass(kWizSheetWndClass, windowClass);
}
