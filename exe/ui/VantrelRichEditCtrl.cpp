#include "VantrelRichEditCtrl.h"

#include "AppWndLink.h"
#include "CMenu.h"
#include "DocumentOpener.h"
#include "EditContextMenu.h"
#include "UiIds.h"
#include "VantrelDlg.h"
#include "WheelScroll.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelRichEditCtrl, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CVantrelRichEditCtrl, CRichEditCtrl)
ON_WM_CONTEXTMENU()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace
{
constexpr COLORREF kReadOnlyBackground = 0xE6E6E6;
constexpr COLORREF kEditableBackground = 0xFFFFFF;
} // namespace

CVantrelRichEditCtrl::CVantrelRichEditCtrl(int nValue, int) : m_nValue(nValue) {}

CVantrelRichEditCtrl::~CVantrelRichEditCtrl()
{
    m_bDestroyed = true;
}

IVantrelWindow* CVantrelRichEditCtrl::MessageWindow() const
{
    return dynamic_cast<IVantrelWindow*>(GetParent());
}

void CVantrelRichEditCtrl::KeepFirstVisibleLine(int line)
{
    const int now = static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE));
    if (now != line)
        SendMessage(EM_LINESCROLL, 0, line - now);
}

void CVantrelRichEditCtrl::SelectVisibleLines()
{
    UpdatePositionText();
    const int start = LineIndex(m_nFirstVisibleLine - 1);
    const int end = LineIndex(m_nLastVisibleLine - 1);
    if (start < 0 || end < 0)
        return;
    const int first = static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE));
    SetSel(start, end);
    KeepFirstVisibleLine(first);
}

BOOL CVantrelRichEditCtrl::SetReadOnlyLook(BOOL readOnly)
{
    SendMessage(EM_SETREADONLY, readOnly, 0);
    SendMessage(EM_SETBKGNDCOLOR, 0, readOnly ? kReadOnlyBackground : kEditableBackground);
    return readOnly;
}

BOOL CVantrelRichEditCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == ID_EDIT_MENU_SELECT_ALL || id == ID_EDIT_SELECT_ALL)
    {
        const int first = static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE));
        const LRESULT result = SendMessage(EM_SETSEL, 0, -1);
        KeepFirstVisibleLine(first);
        return static_cast<BOOL>(result);
    }
    LRESULT result = 0;
    if (ForwardEditCommand(*this, id, result))
        return static_cast<BOOL>(result);
    switch (id)
    {
    case ID_SEARCH_WEB:
    {
        const CString base = GetWebSearchBase();
        if (!base.IsEmpty())
            OpenURLOrFile(MessageWindow(), WebSearchAddress(base, GetSelText()));
        return TRUE;
    }
    case ID_OPEN_LINK:
        if (IsHttpLink(m_strLink))
            OpenURLOrFile(MessageWindow(), m_strLink);
        return TRUE;
    case ID_SEARCH_KB:
        if (CVantrelAppWndLink* app = GetAppWnd(); app && CVantrelDlg::IsKnowledgeBaseAvailable())
            app->SearchKnowledgeBase(GetSelText());
        return TRUE;
    case ID_SELECT_VISIBLE_LINES:
        SelectVisibleLines();
        return TRUE;
    default:
        for (const OwnerMenuItem& item : m_ownerMenuItems)
            if (item.nId == id && GetParent())
            {
                GetParent()->SendMessage(WM_COMMAND, id, 0);
                return TRUE;
            }
        return CRichEditCtrl::OnCommand(wParam, lParam);
    }
}

void CVantrelRichEditCtrl::OnContextMenu(CWnd* window, CPoint point)
{
    if (m_contextMenuHook)
    {
        m_contextMenuHook(point);
        return;
    }
    if (m_ownerMenuItems.empty())
    {
        ShowContextMenu(*this, true, window, point);
        return;
    }
    ShowContextMenu(*this, true, window, point,
                    [this](CMenu& menu)
                    {
                        menu.AppendMenu(MF_SEPARATOR);
                        for (const OwnerMenuItem& item : m_ownerMenuItems)
                            menu.AppendMenu(MF_STRING, item.nId, item.strText.GetString());
                    });
}

BOOL CVantrelRichEditCtrl::OnMouseWheel(UINT, short delta, CPoint point)
{
    ScrollByWheel(*this, true, delta, point);
    UpdatePositionText();
    return TRUE;
}

void CVantrelRichEditCtrl::OnLButtonDown(UINT, CPoint)
{
    Default();
    RunAfterWidget([this] { UpdatePositionText(); });
}

void CVantrelRichEditCtrl::OnLButtonUp(UINT, CPoint)
{
    Default();
    RunAfterWidget([this] { UpdatePositionText(); });
}

void CVantrelRichEditCtrl::OnKeyDown(UINT, UINT, UINT)
{
    Default();
    RunAfterWidget([this] { UpdatePositionText(); });
}

void CVantrelRichEditCtrl::OnVScroll(UINT, UINT, CWnd*)
{
    Default();
    UpdatePositionText();
}

void CVantrelRichEditCtrl::OnHScroll(UINT, UINT, CWnd*)
{
    Default();
    UpdatePositionText();
}

void CVantrelRichEditCtrl::OnMouseMove(UINT, CPoint)
{
    if (m_mouseMoveHook)
    {
        const HWND self = GetSafeHwnd();
        m_mouseMoveHook();
        if (!IsWindow(self))
            return;
    }
    Default();
    HideTabPreviews();
}
