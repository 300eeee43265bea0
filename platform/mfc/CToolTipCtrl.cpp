#include "CToolTipCtrl.h"

#include "CDC.h"
#include "FontConversion.h"
#include "QtColors.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CToolTipCtrl, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

} // namespace

void CToolTipCtrl::OnWidgetCreated()
{
    // A tip floats above its owner's window without taking the focus.
    GetWidget()->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    GetWidget()->setAttribute(Qt::WA_ShowWithoutActivating);
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    // Not the derived CreateEx: a class's own Create and CreateEx each finish the creation.
    return CToolTipCtrl::CreateEx(parent, style, 0);
}

BOOL CToolTipCtrl::CreateEx(CWnd* parent, DWORD style, DWORD exStyle)
{
    m_rectMargin = RECT{0, 0, 0, 0};
    return CWnd::CreateEx(exStyle, "tooltips_class32", "", WS_POPUP | (style & ~WS_VISIBLE), CRect(0, 0, 0, 0), parent,
                          0);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCSTR text, LPCRECT rect, UINT_PTR id)
{
    if (!window)
        return FALSE;
    TOOLINFO info;
    info.hwnd = window->GetSafeHwnd();
    if (rect)
    {
        info.rect = *rect;
        info.uId = id;
    }
    else
    {
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(info.hwnd);
    }
    info.lpszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id)
{
    if (!window)
        return;
    TOOLINFO info;
    info.hwnd = window->GetSafeHwnd();
    info.uId = id ? id : reinterpret_cast<UINT_PTR>(info.hwnd);
    SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
}

int CToolTipCtrl::GetToolCount() const
{
    return static_cast<int>(m_tools.size());
}
void CToolTipCtrl::Activate(BOOL activate)
{
    SendMessage(TTM_ACTIVATE, activate, 0);
}
void CToolTipCtrl::SetDelayTime(DWORD kind, int milliseconds)
{
    SendMessage(TTM_SETDELAYTIME, kind, MAKELPARAM(static_cast<WORD>(milliseconds), 0));
}
int CToolTipCtrl::GetDelayTime(DWORD kind) const
{
    return kind < 4 ? m_nDelays[kind] : 0;
}
int CToolTipCtrl::SetMaxTipWidth(int width)
{
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width));
}
int CToolTipCtrl::GetMaxTipWidth() const
{
    return m_nMaxTipWidth;
}
void CToolTipCtrl::SetTipBkColor(COLORREF color)
{
    SendMessage(TTM_SETTIPBKCOLOR, color, 0);
}
void CToolTipCtrl::SetTipTextColor(COLORREF color)
{
    SendMessage(TTM_SETTIPTEXTCOLOR, color, 0);
}
COLORREF CToolTipCtrl::GetTipBkColor() const
{
    return m_crBk;
}
COLORREF CToolTipCtrl::GetTipTextColor() const
{
    return m_crText;
}
void CToolTipCtrl::SetMargin(LPRECT rect)
{
    SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(rect));
}
void CToolTipCtrl::GetMargin(LPRECT rect) const
{
    if (rect)
        *rect = m_rectMargin;
}
BOOL CToolTipCtrl::SetTitle(UINT icon, LPCSTR title)
{
    return static_cast<BOOL>(SendMessage(TTM_SETTITLE, icon, reinterpret_cast<LPARAM>(title)));
}

void CToolTipCtrl::SetToolRect(CWnd* window, UINT_PTR id, LPCRECT rect)
{
    if (!window || !rect)
        return;
    TOOLINFO info;
    info.hwnd = window->GetSafeHwnd();
    info.uId = id;
    info.rect = *rect;
    SendMessage(TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::RelayEvent(LPMSG message)
{
    if (message)
        SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message));
}

void CToolTipCtrl::Pop()
{
    SendMessage(TTM_POP, 0, 0);
}

BOOL CToolTipCtrl::IsTipShown() const
{
    return GetWidget() && GetWidget()->isVisible() ? TRUE : FALSE;
}

int CToolTipCtrl::FindTool(HWND window, UINT_PTR id) const
{
    for (size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].info.hwnd == window && m_tools[i].info.uId == id)
            return static_cast<int>(i);
    return -1;
}

int CToolTipCtrl::HitTool(HWND window, POINT client) const
{
    for (size_t i = 0; i < m_tools.size(); ++i)
    {
        const TOOLINFO& info = m_tools[i].info;
        if (info.hwnd != window)
            continue;
        if ((info.uFlags & TTF_IDISHWND) || Contains(info.rect, client))
            return static_cast<int>(i);
    }
    return -1;
}

void CToolTipCtrl::HideTip()
{
    KillTimer(kPopTimer);
    if (IsTipShown())
    {
        m_bShownBefore = true;
        GetWidget()->hide();
    }
}

void CToolTipCtrl::ShowTip()
{
    const int index = FindTool(m_hCurrentWindow, m_nCurrentId);
    CWnd* owner = CWnd::FromHandle(m_hCurrentWindow);
    if (index < 0 || !owner || !m_bActive)
        return;
    const Tool& tool = m_tools[static_cast<size_t>(index)];
    CString text = tool.text;
    if (tool.info.lpszText == LPSTR_TEXTCALLBACK)
    {
        NMTTDISPINFO request;
        request.hdr.hwndFrom = m_hWnd;
        request.hdr.idFrom = tool.info.uId;
        request.hdr.code = TTN_NEEDTEXT;
        owner->SendMessage(WM_NOTIFY, tool.info.uId, reinterpret_cast<LPARAM>(&request));
        // The window may have taken the tool away meanwhile.
        if (FindTool(m_hCurrentWindow, m_nCurrentId) < 0)
            return;
        text = request.lpszText && request.lpszText != LPSTR_TEXTCALLBACK ? CString(request.lpszText)
                                                                          : CString(request.szText);
    }
    m_strTipText = text;
    if (text.IsEmpty())
        return;
    RECT anchor = tool.info.rect;
    if (tool.info.uFlags & TTF_IDISHWND)
        owner->GetClientRect(&anchor);
    POINT below{anchor.left, anchor.bottom + 2};
    owner->ClientToScreen(&below);
    const CSize size = GetTipSize();
    QWidget* tip = GetWidget();
    tip->setGeometry(below.x, below.y, std::max<LONG>(1, size.cx), std::max<LONG>(1, size.cy));
    tip->show();
    tip->update();
    SetTimer(kPopTimer, static_cast<UINT>(std::max(1, m_nDelays[TTDT_AUTOPOP])), nullptr);
}

CSize CToolTipCtrl::GetTipSize()
{
    const QFontMetrics metrics(GetWidget()->font());
    const int width = m_nMaxTipWidth > 0 ? m_nMaxTipWidth : 10000;
    const QRect text = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, m_strTipText.Q());
    int cx = text.width();
    int cy = text.height();
    if (!m_strTitle.IsEmpty())
    {
        cx = std::max(cx, metrics.horizontalAdvance(m_strTitle.Q()));
        cy += metrics.height();
    }
    return CSize(cx + m_rectMargin.left + m_rectMargin.right + 6, cy + m_rectMargin.top + m_rectMargin.bottom + 4);
}

void CToolTipCtrl::OnPaint()
{
    CPaintDC dc(this);
    QPainter* painter = dc.Painter();
    if (!painter)
        return;
    const QRect client = GetWidget()->rect();
    painter->fillRect(client, QColorFromColorRef(m_crBk));
    painter->setPen(QColorFromColorRef(m_crText));
    painter->drawRect(client.adjusted(0, 0, -1, -1));
    QRect text =
        client.adjusted(3 + m_rectMargin.left, 2 + m_rectMargin.top, -3 - m_rectMargin.right, -2 - m_rectMargin.bottom);
    if (!m_strTitle.IsEmpty())
    {
        QFont bold = painter->font();
        bold.setBold(true);
        painter->setFont(bold);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, m_strTitle.Q());
        text.setTop(text.top() + QFontMetrics(bold).height());
        painter->setFont(GetWidget()->font());
    }
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_strTipText.Q());
}

BOOL CToolTipCtrl::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (message)
    {
    case TTM_ADDTOOL:
    {
        const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
        if (!info || !info->hwnd)
            return TRUE;
        Tool tool;
        tool.info = *info;
        if (info->lpszText != LPSTR_TEXTCALLBACK)
        {
            tool.text = CString(info->lpszText ? info->lpszText : "");
            tool.info.lpszText = nullptr;
        }
        const int existing = FindTool(info->hwnd, info->uId);
        if (existing >= 0)
            m_tools[static_cast<size_t>(existing)] = tool;
        else
            m_tools.push_back(tool);
        *result = TRUE;
        return TRUE;
    }
    case TTM_DELTOOL:
    {
        const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
        const int index = info ? FindTool(info->hwnd, info->uId) : -1;
        if (index >= 0)
        {
            if (info->hwnd == m_hCurrentWindow && info->uId == m_nCurrentId)
            {
                KillTimer(kShowTimer);
                HideTip();
                m_hCurrentWindow = nullptr;
            }
            m_tools.erase(m_tools.begin() + index);
        }
        return TRUE;
    }
    case TTM_NEWTOOLRECT:
    {
        const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
        const int index = info ? FindTool(info->hwnd, info->uId) : -1;
        if (index >= 0)
            m_tools[static_cast<size_t>(index)].info.rect = info->rect;
        return TRUE;
    }
    case TTM_GETTOOLCOUNT:
        *result = static_cast<LRESULT>(m_tools.size());
        return TRUE;
    case TTM_ENUMTOOLS:
    {
        auto* info = reinterpret_cast<TOOLINFO*>(lParam);
        if (!info || wParam >= m_tools.size())
            return TRUE;
        *info = m_tools[wParam].info;
        *result = TRUE;
        return TRUE;
    }
    case TTM_ACTIVATE:
        m_bActive = wParam != 0;
        if (!m_bActive)
        {
            KillTimer(kShowTimer);
            HideTip();
        }
        return TRUE;
    case TTM_SETDELAYTIME:
    {
        const int value = static_cast<short>(LOWORD(lParam));
        if (wParam == TTDT_AUTOMATIC)
        {
            const int initial = value < 0 ? 500 : value;
            m_nDelays[TTDT_INITIAL] = initial;
            m_nDelays[TTDT_AUTOPOP] = initial * 10;
            m_nDelays[TTDT_RESHOW] = initial / 5;
        }
        else if (wParam < 4)
            m_nDelays[wParam] = value < 0 ? 500 : value;
        return TRUE;
    }
    case TTM_GETDELAYTIME:
        *result = wParam < 4 ? m_nDelays[wParam] : 0;
        return TRUE;
    case TTM_SETMAXTIPWIDTH:
        *result = m_nMaxTipWidth;
        m_nMaxTipWidth = static_cast<int>(lParam);
        return TRUE;
    case TTM_GETMAXTIPWIDTH:
        *result = m_nMaxTipWidth;
        return TRUE;
    case TTM_SETTIPBKCOLOR:
        m_crBk = static_cast<COLORREF>(wParam);
        return TRUE;
    case TTM_GETTIPBKCOLOR:
        *result = m_crBk;
        return TRUE;
    case TTM_SETTIPTEXTCOLOR:
        m_crText = static_cast<COLORREF>(wParam);
        return TRUE;
    case TTM_GETTIPTEXTCOLOR:
        *result = m_crText;
        return TRUE;
    case TTM_SETMARGIN:
        if (lParam)
            m_rectMargin = *reinterpret_cast<const RECT*>(lParam);
        return TRUE;
    case TTM_GETMARGIN:
        if (lParam)
            *reinterpret_cast<RECT*>(lParam) = m_rectMargin;
        return TRUE;
    case TTM_SETTITLE:
        m_nTitleIcon = static_cast<UINT>(wParam);
        m_strTitle = CString(lParam ? reinterpret_cast<const char*>(lParam) : "");
        *result = TRUE;
        return TRUE;
    case TTM_TRACKPOSITION:
        m_ptTrack = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (m_bTracking && IsTipShown())
            GetWidget()->move(m_ptTrack.x, m_ptTrack.y);
        return TRUE;
    case TTM_TRACKACTIVATE:
    {
        const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
        m_bTracking = wParam != 0;
        if (!m_bTracking || !info)
        {
            HideTip();
            return TRUE;
        }
        const int index = FindTool(info->hwnd, info->uId);
        if (index < 0 || !m_bActive)
            return TRUE;
        m_strTipText = m_tools[static_cast<size_t>(index)].text;
        const CSize size = GetTipSize();
        QWidget* tip = GetWidget();
        tip->setGeometry(m_ptTrack.x, m_ptTrack.y, std::max<LONG>(1, size.cx), std::max<LONG>(1, size.cy));
        tip->show();
        tip->update();
        return TRUE;
    }
    case TTM_UPDATETIPTEXT:
    case TTM_SETTOOLINFO:
    {
        const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
        const int index = info ? FindTool(info->hwnd, info->uId) : -1;
        if (index >= 0 && info->lpszText != LPSTR_TEXTCALLBACK)
            m_tools[static_cast<size_t>(index)].text = CString(info->lpszText ? info->lpszText : "");
        return TRUE;
    }
    case TTM_POP:
        KillTimer(kShowTimer);
        HideTip();
        return TRUE;
    case TTM_RELAYEVENT:
    {
        const auto* relayed = reinterpret_cast<const MSG*>(lParam);
        if (!relayed || !m_bActive)
            return TRUE;
        if (relayed->message != WM_MOUSEMOVE)
        {
            // A click ends the tip; the next move over the tool waits the initial delay again.
            KillTimer(kShowTimer);
            HideTip();
            m_bShownBefore = false;
            m_hCurrentWindow = nullptr;
            return TRUE;
        }
        const POINT point{static_cast<SHORT>(LOWORD(relayed->lParam)), static_cast<SHORT>(HIWORD(relayed->lParam))};
        const int index = HitTool(relayed->hwnd, point);
        if (index < 0)
        {
            KillTimer(kShowTimer);
            HideTip();
            m_bShownBefore = false;
            m_hCurrentWindow = nullptr;
            return TRUE;
        }
        const TOOLINFO& info = m_tools[static_cast<size_t>(index)].info;
        if (info.hwnd == m_hCurrentWindow && info.uId == m_nCurrentId)
            return TRUE;
        HideTip();
        m_hCurrentWindow = info.hwnd;
        m_nCurrentId = info.uId;
        const int delay = m_bShownBefore ? m_nDelays[TTDT_RESHOW] : m_nDelays[TTDT_INITIAL];
        SetTimer(kShowTimer, static_cast<UINT>(std::max(1, delay)), nullptr);
        return TRUE;
    }
    case WM_TIMER:
        if (wParam == kShowTimer)
        {
            KillTimer(kShowTimer);
            ShowTip();
            return TRUE;
        }
        if (wParam == kPopTimer)
        {
            HideTip();
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

void CToolTipCtrl::TrackPosition(int x, int y)
{
    SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

void CToolTipCtrl::TrackActivate(BOOL activate, CWnd* window, UINT_PTR id)
{
    TOOLINFO info;
    info.hwnd = window ? window->GetSafeHwnd() : nullptr;
    info.uId = id;
    SendMessage(TTM_TRACKACTIVATE, activate, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(const CString& text, CWnd* window, UINT_PTR id)
{
    TOOLINFO info;
    info.hwnd = window ? window->GetSafeHwnd() : nullptr;
    info.uId = id;
    const QByteArray bytes = text.Q().toUtf8();
    info.lpszText = const_cast<LPSTR>(bytes.constData());
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&info));
}
