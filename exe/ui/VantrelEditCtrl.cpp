#include "VantrelEditCtrl.h"

#include "AppWndLink.h"
#include "DocumentOpener.h"
#include "DrawingObjects.h"
#include "EditContextMenu.h"
#include "IntervalStatementLookup.h"
#include "MFCToolBarEx.h"
#include "UiIds.h"
#include "VantrelDlg.h"
#include "WheelScroll.h"
#include "WindowRouting.h"

#include "CDC.h"

IMPLEMENT_DYNAMIC(CVantrelEditCtrl, CEdit)

BEGIN_MESSAGE_MAP(CVantrelEditCtrl, CEdit)
ON_WM_CONTEXTMENU()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_KILLFOCUS()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
CString SelectedText(CEdit& edit)
{
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    CString text;
    edit.GetWindowText(text);
    CString selected = text.Mid(start, end - start);
    selected.Trim();
    return selected;
}
} // namespace

CVantrelEditCtrl::CVantrelEditCtrl(int nKind, CObject* pOwner) : m_nKind(nKind), m_pOwner(pOwner), m_clrText(g_crBlack)
{
}

CVantrelEditCtrl::~CVantrelEditCtrl() = default;

void CVantrelEditCtrl::UpdatePositionTextAfterWidget()
{
    RunAfterWidget([this] { UpdatePositionText(); });
}

BOOL CVantrelEditCtrl::SearchWeb()
{
    const CString base = GetWebSearchBase();
    if (base.IsEmpty())
        return FALSE;
    OpenURLOrFile(dynamic_cast<IVantrelWindow*>(m_pOwner), WebSearchAddress(base, SelectedText(*this)));
    return TRUE;
}

BOOL CVantrelEditCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    LRESULT result = 0;
    if (ForwardEditCommand(*this, id, result))
        return static_cast<BOOL>(result);
    switch (id)
    {
    case ID_SEARCH_WEB:
        SearchWeb();
        return TRUE;
    case ID_OPEN_LINK:
        if (IsHttpLink(m_strLink))
            OpenURLOrFile(dynamic_cast<IVantrelWindow*>(m_pOwner), m_strLink);
        return TRUE;
    case ID_SEARCH_KB:
    {
        const CString text = SelectedText(*this);
        CVantrelAppWndLink* app = GetAppWnd();
        if (text.IsEmpty() || !app || !CVantrelDlg::IsKnowledgeBaseAvailable())
            return FALSE;
        return app->SearchKnowledgeBase(text);
    }
    default:
        return CEdit::OnCommand(wParam, lParam);
    }
}

void CVantrelEditCtrl::OnContextMenu(CWnd* window, CPoint point)
{
    ShowContextMenu(*this, false, window, point);
}

BOOL CVantrelEditCtrl::OnMouseWheel(UINT, short delta, CPoint point)
{
    CloseActivePopupMenu();
    ScrollByWheel(*this, false, delta, point);
    return TRUE;
}

void CVantrelEditCtrl::OnLButtonDown(UINT, CPoint)
{
    CloseActivePopupMenu();
    Default();
    SetFocus();
    UpdatePositionTextAfterWidget();
}

void CVantrelEditCtrl::OnLButtonUp(UINT, CPoint)
{
    Default();
    UpdatePositionTextAfterWidget();
}

void CVantrelEditCtrl::OnKeyDown(UINT, UINT, UINT)
{
    Default();
    UpdatePositionTextAfterWidget();
}

void CVantrelEditCtrl::OnLButtonDblClk(UINT, CPoint)
{
    CloseActivePopupMenu();
    LoadFullStatement();
    Default();
    SetFocus();
}

void CVantrelEditCtrl::OnVScroll(UINT, UINT, CWnd*)
{
    Default();
    UpdatePositionText();
}

void CVantrelEditCtrl::OnHScroll(UINT, UINT, CWnd*)
{
    Default();
    UpdatePositionText();
}

void CVantrelEditCtrl::OnKillFocus(CWnd*)
{
    CloseActivePopupMenu();
    Default();
}

void CVantrelEditCtrl::OnDestroy()
{
    m_bDestroyed = true;
    CloseActivePopupMenu();
    Default();
}

HBRUSH CVantrelEditCtrl::CtlColor(CDC* dc, UINT)
{
    const int index = (GetStyle() & ES_READONLY) ? COLOR_BTNFACE : COLOR_WINDOW;
    m_clrBack = GetSysColorSafe(index);
    dc->SetBkColor(m_clrBack);
    dc->SetTextColor(m_clrText);
    return GetSysColorBrush(index);
}

BOOL CVantrelEditCtrl::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN)
        if (auto* toolbar = dynamic_cast<CMFCToolBarEx*>(GetParent()))
            toolbar->SendMessage(WM_COMMAND, ID_TOOLBAR_EDIT_ENTER, 0);
    return CEdit::PreTranslateMessage(message);
}

void CVantrelEditCtrl::LoadFullStatement()
{
    if (m_nKind != 1 || !m_pOwner || !m_bStatementShortened)
        return;
    auto* page = dynamic_cast<ISWIntervalReportPageSQL*>(m_pOwner);
    if (!page)
        return;
    const CString statement = LoadFullIntervalStatement(*page);
    if (statement.IsEmpty())
        return;
    page->ShowStatement(statement);
    if (auto* pageWindow = dynamic_cast<CWnd*>(m_pOwner))
        if (CWnd* note = pageWindow->GetDlgItem(IDC_STATEMENT_SHORTENED))
            note->ShowWindow(SW_HIDE);
}
