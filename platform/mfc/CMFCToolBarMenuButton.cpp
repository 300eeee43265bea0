#include "CMFCToolBarMenuButton.h"

#include "CDC.h"
#include "CMFCPopupMenu.h"
#include "CMenu.h"
#include "CWnd.h"
#include "QtColors.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>

IMPLEMENT_DYNCREATE(CMFCToolBarMenuButton, CMFCToolBarButton)

namespace
{
constexpr int kArrowArea = 10;
} // namespace

CMFCToolBarMenuButton::CMFCToolBarMenuButton() = default;

CMFCToolBarMenuButton::CMFCToolBarMenuButton(UINT id, HMENU menu, int image, const char* text, BOOL userImage)
    : CMFCToolBarButton(id, image, text, userImage)
{
    SetMenu(menu);
}

CMFCToolBarMenuButton::~CMFCToolBarMenuButton() = default;

void CMFCToolBarMenuButton::CopyMenuItems(const CMenu& source, CMenu& target)
{
    for (int i = 0; i < source.GetMenuItemCount(); ++i)
    {
        CString text;
        source.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        const UINT state = source.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        if (const CMenu* sub = source.GetSubMenu(i))
        {
            CMenu copy;
            copy.CreatePopupMenu();
            CopyMenuItems(*sub, copy);
            target.AppendMenu(MF_POPUP | (state & (MF_GRAYED | MF_DISABLED)), reinterpret_cast<UINT_PTR>(&copy),
                              text.GetString());
            continue;
        }
        if (state & MF_SEPARATOR)
        {
            target.AppendMenu(MF_SEPARATOR);
            continue;
        }
        target.AppendMenu(MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)), source.GetMenuItemID(i),
                          text.GetString());
    }
}

void CMFCToolBarMenuButton::SetMenu(HMENU menu)
{
    m_pMenu.reset();
    const CMenu* source = CMenu::FromHandle(menu);
    if (!source || source->GetMenuItemCount() == 0)
        return;
    m_pMenu = std::make_unique<CMenu>();
    m_pMenu->CreatePopupMenu();
    CopyMenuItems(*source, *m_pMenu);
}

void CMFCToolBarMenuButton::CopyFrom(const CMFCToolBarButton& source)
{
    CMFCToolBarButton::CopyFrom(source);
    if (const auto* menuButton = dynamic_cast<const CMFCToolBarMenuButton*>(&source))
    {
        SetMenu(menuButton->m_pMenu ? menuButton->m_pMenu->GetSafeHmenu() : nullptr);
        m_bDrawDownArrow = menuButton->m_bDrawDownArrow;
        m_bMenuMode = menuButton->m_bMenuMode;
    }
}

HMENU CMFCToolBarMenuButton::CreateMenu() const
{
    if (!m_pMenu)
        return nullptr;
    auto* copy = new CMenu;
    copy->CreatePopupMenu();
    CopyMenuItems(*m_pMenu, *copy);
    return copy->GetSafeHmenu();
}

CMFCPopupMenu* CMFCToolBarMenuButton::CreatePopupMenu()
{
    return new CMFCPopupMenu;
}

CMFCPopupMenu* CMFCToolBarMenuButton::GetPopupMenu() const
{
    return dynamic_cast<CMFCPopupMenu*>(CWnd::FromHandle(m_hPopupMenu));
}

BOOL CMFCToolBarMenuButton::OpenPopupMenu(CWnd* wnd)
{
    CWnd* parent = wnd ? wnd : m_pWndParent;
    if (!m_pMenu || !parent || !parent->GetSafeHwnd())
        return FALSE;
    if (CMFCPopupMenu* open = GetPopupMenu())
        open->SendMessage(WM_CLOSE);
    CRect screen = m_rect;
    parent->ClientToScreen(&screen);
    const bool vertical = !m_bMenuMode && m_rect.Height() > m_rect.Width() * 2;
    const CPoint at = vertical ? CPoint(screen.right, screen.top) : CPoint(screen.left, screen.bottom);
    CMFCPopupMenu* popup = CreatePopupMenu();
    if (!popup)
        return FALSE;
    CWnd* owner = parent->GetOwner() ? parent->GetOwner() : parent;
    if (!popup->Create(owner, at.x, at.y, m_pMenu->GetSafeHmenu(), FALSE, FALSE))
    {
        delete popup;
        return FALSE;
    }
    popup->SetParentButton(this);
    m_hPopupMenu = popup->GetSafeHwnd();
    return TRUE;
}

BOOL CMFCToolBarMenuButton::OnClick(CWnd* wnd, BOOL)
{
    return OpenPopupMenu(wnd);
}

void CMFCToolBarMenuButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal,
                                   BOOL customizeMode, BOOL highlight, BOOL drawBorder, BOOL grayDisabledButtons)
{
    const bool arrow = m_bDrawDownArrow && !m_bMenuMode && m_pMenu;
    CRect label = rect;
    if (arrow)
        label.right -= kArrowArea;
    CMFCToolBarButton::OnDraw(dc, arrow ? label : rect, images, horizontal, customizeMode, highlight, drawBorder,
                              grayDisabledButtons);
    QPainter* painter = dc ? dc->Painter() : nullptr;
    if (!arrow || !painter)
        return;
    const int cx = label.right + kArrowArea / 2;
    const int cy = rect.top + rect.Height() / 2;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColorFromColorRef(GetSysColor((m_nStyle & TBBS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT)));
    painter->drawPolygon(QPolygon({QPoint(cx - 3, cy - 1), QPoint(cx + 3, cy - 1), QPoint(cx, cy + 2)}));
    painter->restore();
}
