// The wizard sheet's window: the hosted band and the modal button corner, the placing of
// the active page, modal sizing with its size grip, and the status-pane texts a hosting
// view asks for.
#include "VantrelWizSheet.h"

#include "CButton.h"
#include "CDC.h"
#include "Cursor.h"
#include "ODBCDataManager.h"
#include "Screen.h"
#include "VantrelCStatic.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelWizPage.h"
#include "VirtualListCtrl.h"
#include "WizIds.h"

namespace
{
constexpr int kWizModalPageGap = 10;
constexpr UINT kWizSysCommandMask = 0xFFF0;

CString WizPaneLines(CString text)
{
    text.Replace("\r\n", " ");
    text.Replace("\n", " ");
    return text;
}
} // namespace

BOOL CVantrelWizSheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    SetOwnWnd(this);
    const BOOL overrideFont = CVantrelPreferences::GetInt("OverrideFont", 0) != 0;
    if (!m_bModal)
        LayOutHostedBand(overrideFont);
    InitResizer();
    if (m_bModal)
    {
        LayOutModalButtons(overrideFont);
        GetClientRect(&m_rectInitialClient);
        if (CPropertyPage* page = GetActivePage(); page && page->GetSafeHwnd())
        {
            page->GetWindowRect(&m_rectPage);
            ScreenToClient(&m_rectPage);
        }
        ModifyStyle(0, WS_THICKFRAME);
        m_bInitialised = TRUE;
        UpdateTrackSizes();
        return TRUE;
    }
    ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0);
    ModifyStyleEx(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, 0);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInitialised = TRUE;
    return TRUE;
}

void CVantrelWizSheet::LayOutHostedBand(BOOL bOverrideFont)
{
    int x = m_nHeaderLeft;
    const auto place = [&](UINT id, bool advance)
    {
        CButton* button = GetButton(id);
        if (!button)
            return;
        if (bOverrideFont)
            button->SetFont(CVantrelPreferences::GetFont(), FALSE);
        CRect rect;
        button->GetWindowRect(&rect);
        if (id == ID_WIZBACK)
            m_nHeaderHeight = rect.Height();
        button->MoveWindow(x, 0, rect.Width(), m_nHeaderHeight, TRUE);
        if (advance)
            x += rect.Width() + kButtonGap;
    };
    place(ID_WIZBACK, true);
    place(ID_WIZNEXT, false);
    // Finish takes exactly Next's place: only one of them is ever shown.
    if (CButton* next = GetButton(ID_WIZNEXT))
        if (CButton* finish = GetButton(ID_WIZFINISH))
        {
            if (bOverrideFont)
                finish->SetFont(CVantrelPreferences::GetFont(), FALSE);
            CRect rect;
            next->GetWindowRect(&rect);
            ScreenToClient(&rect);
            finish->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
            CRect own;
            finish->GetWindowRect(&own);
            x += own.Width() + kButtonGap;
        }
    place(static_cast<UINT>(IDCANCEL), false);
    if (!m_pTitleStatic)
        m_pTitleStatic = new CVantrelCStatic;
    if (!m_pTitleStatic->GetSafeHwnd())
        m_pTitleStatic->Create("Static", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                               CRect(0, 0, m_nHeaderLeft, m_nHeaderHeight), this, IDC_WIZ_TITLE);
    m_hTitleStatic = m_pTitleStatic->GetSafeHwnd();
    if (!m_pMessageBar)
        m_pMessageBar = new CVantrelCStatic;
    if (!m_pMessageBar->GetSafeHwnd() &&
        m_pMessageBar->Create("Static", "", WS_CHILD | SS_LEFT | SS_NOPREFIX,
                              CRect(m_nHeaderLeft, m_nHeaderHeight, 1000, 2 * m_nHeaderHeight), this,
                              IDC_WIZ_MESSAGE_BAR))
    {
        m_pMessageBar->SetBkColor(GetSysColor(COLOR_BTNFACE));
        m_pMessageBar->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        m_pMessageBar->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
        SetMessageBar(m_pMessageBar);
    }
    SetTitleStaticText(GetCurrentPage());
    for (int id : {IDC_WIZ_DIVIDER, IDC_WIZ_DIVIDER2})
        if (CWnd* line = GetDlgItem(id))
            line->ShowWindow(SW_HIDE);
}

void CVantrelWizSheet::LayOutModalButtons(BOOL bOverrideFont)
{
    for (UINT id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, static_cast<UINT>(IDCANCEL)})
        if (CButton* button = GetButton(id))
        {
            AddControl(static_cast<int>(id), 1, 1, 1, 1, -1, button);
            if (bOverrideFont)
                button->SetFont(CVantrelPreferences::GetFont(), FALSE);
        }
    for (int id : {IDC_WIZ_DIVIDER, IDC_WIZ_DIVIDER2})
        if (CWnd* line = GetDlgItem(id))
            AddControl(id, 0, 1, 1, 1, -1, line);
}

CRect CVantrelWizSheet::GetPageArea() const
{
    CRect client;
    if (!GetSafeHwnd())
        return client;
    GetClientRect(&client);
    if (!m_bModal)
    {
        client.top += m_nHeaderHeight;
        return client;
    }
    // The page stops above the dividers and buttons, which keep the lower edge.
    if (CButton* back = GetButton(ID_WIZBACK))
    {
        CRect rect;
        back->GetWindowRect(&rect);
        ScreenToClient(&rect);
        client.bottom = std::max<LONG>(client.top, rect.top - kWizModalPageGap);
    }
    return client;
}

void CVantrelWizSheet::PlacePage(CVantrelWizPage* pPage, BOOL bWholeClient)
{
    if (!pPage || !pPage->GetSafeHwnd())
        return;
    CRect area = GetPageArea();
    if (bWholeClient && !m_bModal)
        GetClientRect(&area);
    pPage->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    pPage->RepositionControls(TRUE);
}

LRESULT CVantrelWizSheet::OnSyncSizes(WPARAM, LPARAM)
{
    CVantrelWizPage* page = GetActivatedPage();
    if (!page)
        page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    if (!page || !page->GetSafeHwnd())
        return 0;
    m_bFirstLayoutPending = TRUE;
    PlacePage(page, FALSE);
    SetStatusText(page->GetCaption());
    RequestTabPreview(page->GetCaption());
    m_bFirstLayoutPending = FALSE;
    return 0;
}

void CVantrelWizSheet::OnSysCommand(UINT nID, LPARAM)
{
    const UINT command = nID & kWizSysCommandMask;
    if (command == kSysCommandSize || command == kSysCommandMove)
        m_bInSizeMove = TRUE;
    Default();
}

void CVantrelWizSheet::OnEnterSizeMove()
{
    Default();
    if (!m_bModal)
        return;
    m_bInSizeMove = TRUE;
    CRect& recorded = CVantrelResizer::m_rectClient;
    GetClientRect(&recorded);
}

void CVantrelWizSheet::OnSize(UINT nType, int, int)
{
    if (m_bModal && m_bInSizeMove)
    {
        if (nType != SIZE_RESTORED && nType != SIZE_MAXIMIZED)
            return;
        m_bInSizeMove = FALSE;
    }
    Default();
    if (m_bInitialised && m_bModal)
    {
        RepositionControls(TRUE);
        PlacePage(dynamic_cast<CVantrelWizPage*>(GetActivePage()), FALSE);
    }
    else if (m_bInitialised)
        PlacePage(dynamic_cast<CVantrelWizPage*>(GetActivePage()), FALSE);
    Invalidate(TRUE);
}

void CVantrelWizSheet::OnExitSizeMove()
{
    Default();
    if (!m_bModal)
        return;
    m_bInSizeMove = FALSE;
    RepositionControls(TRUE);
    PlacePage(dynamic_cast<CVantrelWizPage*>(GetActivePage()), TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

BOOL CVantrelWizSheet::OnEraseBkgnd(CDC*)
{
    if (m_bModal && m_bInSizeMove)
        return TRUE;
    return static_cast<BOOL>(Default());
}

void CVantrelWizSheet::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    if (pInfo && m_bInitialised && m_bModal)
    {
        if (m_bFixedSize)
            pInfo->ptMinTrackSize = pInfo->ptMaxSize;
        else
        {
            CRect window;
            CRect client;
            GetWindowRect(&window);
            GetClientRect(&client);
            pInfo->ptMinTrackSize.x = m_rectInitialClient.Width() + window.Width() - client.Width();
            pInfo->ptMinTrackSize.y = m_rectInitialClient.Height() + window.Height() - client.Height();
        }
    }
    Default();
}

void CVantrelWizSheet::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    m_rectSizeGrip = CRect(client.right - GetSystemMetrics(SM_CXHSCROLL), client.bottom - GetSystemMetrics(SM_CYVSCROLL),
                           client.right, client.bottom);
    dc.DrawFrameControl(&m_rectSizeGrip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

CString CVantrelWizSheet::GetStatusPaneText(UINT nPaneID)
{
    auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    switch (nPaneID)
    {
    case ID_INDICATOR_PROMPT:
    {
        if (!page || CVantrelPreferences::GetInt("HideStatusBarTips", 0) != 0)
            return CString();
        CPoint cursor;
        GetCursorPos(&cursor);
        page->ScreenToClient(&cursor);
        const int id = page->GetControlAt(cursor);
        CWnd* under = id > 0 ? page->GetDlgItem(id) : nullptr;
        CString text;
        if (under)
        {
            const CString tip = WizPaneLines(page->GetToolTipText(under->GetDlgCtrlID()));
            CString own;
            under->GetWindowText(own);
            if (!tip.IsEmpty() && !own.IsEmpty())
                text = tip + "\n" + own;
        }
        if (text.IsEmpty())
        {
            CString caption;
            GetWindowText(caption);
            text = WizPaneLines(caption) + "\n" + page->GetCaption();
        }
        return text;
    }
    case ID_INDICATOR_CONNECTION:
        if (CODBCDataManager* data = page ? page->GetDataManager() : nullptr)
            return data->GetConnectionStatusText();
        return CString();
    case ID_INDICATOR_CHAR_POS:
    case ID_INDICATOR_LINE_POS:
        if (CVirtualListCtrl* list = page ? page->GetFirstListCtrl() : nullptr)
            return list->GetPaneText(nPaneID == ID_INDICATOR_CHAR_POS ? 3 : 4);
        return CString();
    default:
        return CString();
    }
}

void CVantrelWizSheet::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelResizer::InitResizeLayout(bFirstPass);
    if (!bFirstPass)
        PlacePage(dynamic_cast<CVantrelWizPage*>(GetActivePage()), FALSE);
}

void CVantrelWizSheet::RequestTabPreview(const CString&)
{
    if (m_bNoTabPreview || CVantrelPreferences::GetInt("IncludeSheets", 1) == 0 || !GetSafeHwnd())
        return;
    auto* child = dynamic_cast<IVantrelWindow*>(GetParentFrame());
    if (!child || !child->IsWindowKind(WindowKind::MDIChildWndEx))
        return;
    CVantrelView::RequestTabPreview("-" + m_strTitle);
}
