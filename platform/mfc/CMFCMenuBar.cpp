#include "CMFCMenuBar.h"

#include "CDC.h"
#include "CMFCPopupMenu.h"
#include "CMFCToolBarMenuButton.h"
#include "CMFCVisualManager.h"
#include "CMenu.h"
#include "FontConversion.h"
#include "KeyState.h"

#include "CFrameWnd.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <optional>

IMPLEMENT_DYNAMIC(CMFCMenuBar, CControlBar)

BEGIN_MESSAGE_MAP(CMFCMenuBar, CControlBar)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace
{
const CRuntimeClass* g_buttonClass = nullptr;
// The room around an item's label, and the bar's own edge.
constexpr int kItemPadding = 7;
constexpr int kItemPaddingY = 3;
constexpr int kBarEdge = 2;
// HIWORD(lParam) of a key pressed with Alt held.
constexpr UINT kAltDown = 0x2000;
constexpr LPARAM kRepeatBit = LPARAM{1} << 30;
constexpr UINT kF10 = VK_F1 + 9;
std::optional<LOGFONT> g_menuFont[2];

std::vector<CMFCMenuBar*>& MenuBars()
{
    static std::vector<CMFCMenuBar*> bars;
    return bars;
}

std::unique_ptr<CMFCToolBarMenuButton> NewButton()
{
    const CRuntimeClass* type = g_buttonClass ? g_buttonClass : RUNTIME_CLASS(CMFCToolBarMenuButton);
    std::unique_ptr<CObject> object(type->CreateObject());
    if (auto* button = dynamic_cast<CMFCToolBarMenuButton*>(object.get()))
    {
        object.release();
        return std::unique_ptr<CMFCToolBarMenuButton>(button);
    }
    return std::make_unique<CMFCToolBarMenuButton>();
}

void HashInto(UINT& hash, const CMenu* menu)
{
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    {
        CString text;
        menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        for (QChar c : text.Q())
            hash = (hash ^ c.unicode()) * 16777619u;
        hash = (hash ^ menu->GetMenuItemID(i)) * 16777619u;
        if (CMenu* sub = menu->GetSubMenu(i))
        {
            hash = (hash ^ 0x5Bu) * 16777619u;
            HashInto(hash, sub);
            hash = (hash ^ 0x5Du) * 16777619u;
        }
    }
}
} // namespace

CMFCMenuBar::CMFCMenuBar()
{
    MenuBars().push_back(this);
}

CMFCMenuBar::~CMFCMenuBar()
{
    auto& bars = MenuBars();
    bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    // The pop-ups go while the buttons that made them exist.
    if (GetSafeHwnd())
        DestroyWindow();
}

void CMFCMenuBar::OnWidgetCreated()
{
    GetWidget()->setMouseTracking(true);
    GetWidget()->setFocusPolicy(Qt::ClickFocus);
    ApplyMenuFont();
}

BOOL CMFCMenuBar::SetMenuButtonRTC(const CRuntimeClass* buttonClass)
{
    if (!buttonClass || !buttonClass->IsDerivedFrom(RUNTIME_CLASS(CMFCToolBarMenuButton)))
        return FALSE;
    g_buttonClass = buttonClass;
    return TRUE;
}

BOOL CMFCMenuBar::SetMenuFont(const LOGFONT* font, BOOL horizontal)
{
    if (!font)
        return FALSE;
    g_menuFont[horizontal ? 0 : 1] = *font;
    for (CMFCMenuBar* bar : MenuBars())
        bar->ApplyMenuFont();
    return TRUE;
}

const LOGFONT* CMFCMenuBar::GetMenuFont(BOOL horizontal)
{
    const auto& font = g_menuFont[horizontal ? 0 : 1];
    return font ? &*font : nullptr;
}

void CMFCMenuBar::ApplyMenuFont()
{
    const LOGFONT* font = GetMenuFont(TRUE);
    if (!font || !GetWidget())
        return;
    GetWidget()->setFont(QFontFromLogFont(*font));
    LayoutButtons();
}

void CMFCMenuBar::LayoutButtons()
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    const QFontMetrics metrics(widget->font());
    const int height = metrics.height() + 2 * kItemPaddingY;
    int x = kBarEdge;
    for (const auto& button : m_buttons)
    {
        QString label = button->m_strText.Q().section(QLatin1Char('\t'), 0, 0);
        label.remove(QLatin1Char('&'));
        const int width = metrics.horizontalAdvance(label) + 2 * kItemPadding;
        button->SetRect(CRect(x, kBarEdge, x + width, kBarEdge + height));
        x += width;
    }
    widget->update();
}

void CMFCMenuBar::OnSize(UINT, int, int)
{
    LayoutButtons();
}

void CMFCMenuBar::OnPaint()
{
    CPaintDC dc(this);
    QWidget* widget = GetWidget();
    if (QPainter* painter = dc.Painter())
        painter->setFont(widget->font());
    const CRect client(0, 0, widget->width(), widget->height());
    CMFCVisualManager::GetInstance()->OnFillBarBackground(&dc, this, client, client);
    const int dropped = GetDroppedDownItem();
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        CMFCToolBarMenuButton* button = m_buttons[i].get();
        const int index = static_cast<int>(i);
        button->m_nStyle &= ~TBBS_PRESSED;
        if (index == dropped || index == m_iPressed)
            button->m_nStyle |= TBBS_PRESSED;
        const bool disabled = (button->m_nStyle & TBBS_DISABLED) != 0;
        dc.SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        button->OnDraw(&dc, button->Rect(), nullptr, TRUE, FALSE, index == m_iHighlighted, TRUE, TRUE);
    }
}

BOOL CMFCMenuBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id)
{
    return Create(nullptr, "", style | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

CSize CMFCMenuBar::CalcFixedLayout(BOOL, BOOL)
{
    QWidget* widget = GetWidget();
    if (!widget)
        return CSize(0, 0);
    const QFontMetrics metrics(widget->font());
    const int width = m_buttons.empty() ? 0 : m_buttons.back()->Rect().right + kBarEdge;
    return CSize(width, metrics.height() + 2 * kItemPaddingY + 2 * kBarEdge);
}

UINT CMFCMenuBar::MenuHash(HMENU menu)
{
    auto* object = reinterpret_cast<const CMenu*>(menu);
    if (!object)
        return 0;
    UINT hash = 2166136261u;
    HashInto(hash, object);
    return hash ? hash : 1;
}

void CMFCMenuBar::CreateFromMenu(HMENU menu, BOOL isDefault, BOOL force)
{
    if (!GetWidget())
        return;
    if (isDefault)
        m_hDefaultMenu = menu;
    const UINT hash = MenuHash(menu);
    if (!force && menu == m_hMenu && hash == m_nMenuHash)
        return;
    m_hMenu = menu;
    m_nMenuHash = hash;
    // The pop-ups go while the buttons that made them exist.
    if (CMFCPopupMenu* open = CMFCPopupMenu::GetSafeActivePopupMenu();
        open && open->GetParentButton() && open->GetParentButton()->GetParentWnd() == this)
    {
        m_bSwitching = true;
        open->SendMessage(WM_CLOSE);
        m_bSwitching = false;
    }
    m_buttons.clear();
    m_iHighlighted = -1;
    m_iPressed = -1;
    auto* source = reinterpret_cast<const CMenu*>(menu);
    for (int i = 0; source && i < source->GetMenuItemCount(); ++i)
    {
        CString text;
        source->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        CMenu* popup = source->GetSubMenu(i);
        auto button = NewButton();
        {
            CMFCToolBarMenuButton item(popup ? static_cast<UINT>(-1) : source->GetMenuItemID(i),
                                       popup ? popup->GetSafeHmenu() : nullptr, -1, text.GetString());
            item.m_bMenuMode = TRUE;
            if (source->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))
                item.m_nStyle |= TBBS_DISABLED;
            button->CopyFrom(item);
        }
        button->OnChangeParentWnd(this);
        m_buttons.push_back(std::move(button));
    }
    if (m_bMenuMode)
        LeaveMenuMode();
    LayoutButtons();
    if (CWnd* frame = GetParent())
        frame->SendMessage(WM_SIZE, 0, 0);
}

CMFCToolBarMenuButton* CMFCMenuBar::GetMenuItem(int index) const
{
    return index >= 0 && index < static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<size_t>(index)].get()
                                                                    : nullptr;
}

BOOL CMFCMenuBar::RestoreOriginalState()
{
    if (!m_hDefaultMenu)
        return FALSE;
    CreateFromMenu(m_hDefaultMenu, FALSE, TRUE);
    return TRUE;
}

int CMFCMenuBar::GetCount() const
{
    return static_cast<int>(m_buttons.size());
}

CString CMFCMenuBar::GetItemText(int index) const
{
    const CMFCToolBarMenuButton* button = GetMenuItem(index);
    return button ? button->m_strText : CString();
}

int CMFCMenuBar::HitTest(CPoint point) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->Rect().PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

int CMFCMenuBar::GetDroppedDownItem() const
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (CMFCPopupMenu* popup = m_buttons[i]->GetPopupMenu(); popup && popup->GetWidget()->isVisible())
            return static_cast<int>(i);
    return -1;
}

CWnd* CMFCMenuBar::CommandTarget() const
{
    return GetOwner();
}

void CMFCMenuBar::SetHighlighted(int index)
{
    if (index == m_iHighlighted)
        return;
    m_iHighlighted = index;
    Invalidate();
}

int CMFCMenuBar::FindMnemonic(UINT key) const
{
    const QChar wanted = QChar(static_cast<char16_t>(key)).toUpper();
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        const QString text = m_buttons[i]->m_strText.Q();
        for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
             at = text.indexOf(QLatin1Char('&'), at + 2))
            if (text.at(at + 1) != QLatin1Char('&'))
            {
                if (text.at(at + 1).toUpper() == wanted)
                    return static_cast<int>(i);
                break;
            }
    }
    return -1;
}

BOOL CMFCMenuBar::DropDownItem(int index, BOOL fromKeyboard)
{
    CMFCToolBarMenuButton* button = GetMenuItem(index);
    if (!button || (button->m_nStyle & TBBS_DISABLED))
        return FALSE;
    if (!button->GetMenu())
    {
        // A command on the bar itself.
        if (m_bMenuMode)
            LeaveMenuMode();
        if (CWnd* target = CommandTarget())
            target->PostMessage(WM_COMMAND, button->m_nID, 0);
        return TRUE;
    }
    SetHighlighted(index);
    if (!button->OnClick(this, FALSE))
        return FALSE;
    CMFCPopupMenu* popup = button->GetPopupMenu();
    auto* menu = popup ? qobject_cast<QMenu*>(popup->GetWidget()) : nullptr;
    if (!menu)
        return FALSE;
    if (const LOGFONT* font = GetMenuFont(TRUE))
        menu->setFont(QFontFromLogFont(*font));
    if (fromKeyboard)
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
            {
                menu->setActiveAction(action);
                break;
            }
    const HWND popupHandle = popup->GetSafeHwnd();
    const HWND self = GetSafeHwnd();
    QObject::connect(menu, &QMenu::aboutToHide, GetWidget(),
                     [self, popupHandle]
                     {
                         if (auto* bar = dynamic_cast<CMFCMenuBar*>(CWnd::FromHandle(self)))
                             bar->PopupClosed(popupHandle);
                     });
    Invalidate();
    return TRUE;
}

void CMFCMenuBar::PopupClosed(HWND)
{
    Invalidate();
    if (m_bSwitching)
        return;
    if (m_bMenuMode)
        LeaveMenuMode();
    else
    {
        const QPoint mouse = GetWidget()->mapFromGlobal(QCursor::pos());
        SetHighlighted(GetWidget()->rect().contains(mouse) ? HitTest(CPoint(mouse.x(), mouse.y())) : -1);
    }
}

void CMFCMenuBar::SwitchTo(int index, bool fromKeyboard)
{
    const int count = static_cast<int>(m_buttons.size());
    if (count == 0)
        return;
    index = (index % count + count) % count;
    const int dropped = GetDroppedDownItem();
    if (index == dropped)
        return;
    m_bSwitching = true;
    if (dropped >= 0)
        if (CMFCPopupMenu* open = m_buttons[static_cast<size_t>(dropped)]->GetPopupMenu())
            open->SendMessage(WM_CLOSE);
    m_bSwitching = false;
    if (!m_buttons[static_cast<size_t>(index)]->GetMenu())
    {
        // No pop-up to show: the item stays highlighted in menu mode.
        if (!m_bMenuMode)
            EnterMenuMode(index);
        SetHighlighted(index);
        return;
    }
    DropDownItem(index, fromKeyboard);
}

void CMFCMenuBar::EnterMenuMode(int index)
{
    if (m_buttons.empty())
        return;
    if (!m_bMenuMode)
    {
        CWnd* focus = CWnd::GetFocus();
        m_hWndFocusBefore = focus && focus != this ? focus->GetSafeHwnd() : nullptr;
        m_bMenuMode = true;
        GetWidget()->setFocus(Qt::ShortcutFocusReason);
    }
    SetHighlighted(std::clamp(index, 0, static_cast<int>(m_buttons.size()) - 1));
}

void CMFCMenuBar::LeaveMenuMode()
{
    if (!m_bMenuMode)
        return;
    m_bMenuMode = false;
    SetHighlighted(-1);
    const HWND before = m_hWndFocusBefore;
    m_hWndFocusBefore = nullptr;
    if (CWnd* window = CWnd::FromHandle(before); window && GetWidget()->hasFocus())
        window->SetFocus();
}

void CMFCMenuBar::OnLButtonDown(UINT, CPoint point)
{
    const int index = HitTest(point);
    if (index < 0)
        return;
    if (!m_buttons[static_cast<size_t>(index)]->GetMenu())
    {
        m_iPressed = index;
        Invalidate();
        return;
    }
    DropDownItem(index, FALSE);
}

void CMFCMenuBar::OnLButtonUp(UINT, CPoint point)
{
    const int pressed = m_iPressed;
    m_iPressed = -1;
    if (pressed < 0)
        return;
    Invalidate();
    if (HitTest(point) == pressed)
        DropDownItem(pressed, FALSE);
}

void CMFCMenuBar::OnMouseMove(UINT, CPoint point)
{
    TrackMouseLeave(true);
    if (m_bMenuMode)
        return;
    SetHighlighted(HitTest(point));
}

void CMFCMenuBar::OnMouseLeave()
{
    if (!m_bMenuMode && GetDroppedDownItem() < 0)
        SetHighlighted(-1);
}

void CMFCMenuBar::TrackPopupMouse(CPoint screen)
{
    CPoint point = screen;
    ScreenToClient(&point);
    const int index = HitTest(point);
    if (index >= 0 && index != GetDroppedDownItem())
        SwitchTo(index, false);
}

BOOL CMFCMenuBar::IsDroppedButtonAt(CPoint screen) const
{
    CPoint point = screen;
    ScreenToClient(&point);
    const int dropped = GetDroppedDownItem();
    return dropped >= 0 && HitTest(point) == dropped;
}

void CMFCMenuBar::OnKeyDown(UINT key, UINT, UINT)
{
    if (!m_bMenuMode)
    {
        Default();
        return;
    }
    switch (key)
    {
    case VK_LEFT:
        SetHighlighted((m_iHighlighted - 1 + GetCount()) % GetCount());
        break;
    case VK_RIGHT:
        SetHighlighted((m_iHighlighted + 1) % GetCount());
        break;
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
        DropDownItem(m_iHighlighted, TRUE);
        break;
    case VK_ESCAPE:
        LeaveMenuMode();
        break;
    default:
        if (const int index = FindMnemonic(key); index >= 0)
            DropDownItem(index, TRUE);
        break;
    }
}

void CMFCMenuBar::OnKillFocus(CWnd*)
{
    if (m_bMenuMode && GetDroppedDownItem() < 0)
    {
        m_hWndFocusBefore = nullptr;
        LeaveMenuMode();
    }
}

void CMFCMenuBar::ToggleMenuMode()
{
    if (const int dropped = GetDroppedDownItem(); dropped >= 0)
        m_buttons[static_cast<size_t>(dropped)]->GetPopupMenu()->SendMessage(WM_CLOSE);
    if (m_bMenuMode)
        LeaveMenuMode();
    else
        EnterMenuMode(0);
}

BOOL CMFCMenuBar::TranslateFrameKey(MSG* message)
{
    if (!GetSafeHwnd() || !IsWindowVisible() || m_buttons.empty())
        return FALSE;
    const bool down = message->message == WM_KEYDOWN;
    const auto key = static_cast<UINT>(message->wParam);
    const bool alt = (HIWORD(message->lParam) & kAltDown) != 0;
    if (key == VK_MENU)
    {
        if (down)
        {
            if (!(message->lParam & kRepeatBit))
                m_bAltAlone = true;
            return FALSE;
        }
        if (!m_bAltAlone)
            return FALSE;
        m_bAltAlone = false;
        ToggleMenuMode();
        return TRUE;
    }
    if (!down)
        return FALSE;
    m_bAltAlone = false;
    const int dropped = GetDroppedDownItem();
    // Shift+F10 is the focus window's context menu, not the menu bar's.
    if (key == kF10 && !alt && !(GetKeyState(VK_SHIFT) & 0x8000))
    {
        ToggleMenuMode();
        return TRUE;
    }
    if (dropped >= 0 && (key == VK_LEFT || key == VK_RIGHT))
    {
        CMFCPopupMenu* active = CMFCPopupMenu::GetActiveMenu();
        auto* menu = active ? qobject_cast<QMenu*>(active->GetWidget()) : nullptr;
        if (!menu)
            return FALSE;
        if (key == VK_LEFT && active->GetParentPopupMenu())
            return FALSE;
        if (key == VK_RIGHT && menu->activeAction() && menu->activeAction()->menu())
            return FALSE;
        SwitchTo(dropped + (key == VK_LEFT ? -1 : 1), true);
        return TRUE;
    }
    if (alt && dropped < 0 && ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')))
        if (const int index = FindMnemonic(key); index >= 0)
        {
            EnterMenuMode(index);
            DropDownItem(index, TRUE);
            return TRUE;
        }
    return FALSE;
}

BOOL CMFCMenuBar::ProcessFrameKey(CFrameWnd* frame, MSG* message)
{
    if (!frame || (message->message != WM_KEYDOWN && message->message != WM_KEYUP))
        return FALSE;
    for (CMFCMenuBar* bar : MenuBars())
        if (bar->GetSafeHwnd() && bar->GetParent() == frame && bar->TranslateFrameKey(message))
            return TRUE;
    return FALSE;
}
