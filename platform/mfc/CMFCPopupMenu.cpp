#include "CMFCPopupMenu.h"

#include "CMFCMenuBar.h"
#include "CMFCToolBar.h"
#include "CMFCToolBarMenuButton.h"
#include "CMenu.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CMFCPopupMenu, CWnd)

BEGIN_MESSAGE_MAP(CMFCPopupMenu, CWnd)
ON_WM_CLOSE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
// Set on the menus of pop-ups made by Create: they go when they close.
constexpr const char* kAutoDestroy = "vantrel_autodestroy";

// The open pop-ups, outermost first.
std::vector<HWND>& OpenMenus()
{
    static std::vector<HWND> open;
    return open;
}

CMFCPopupMenu* PopupOf(QMenu* menu)
{
    CWnd* window = CWnd::FromWidget(menu);
    return window && window->GetWidget() == menu ? dynamic_cast<CMFCPopupMenu*>(window) : nullptr;
}

void Forget(HWND hWnd)
{
    auto& open = OpenMenus();
    open.erase(std::remove(open.begin(), open.end(), hWnd), open.end());
}

// Items whose commands have an image in the toolbars' collection show it, in submenus too.
void ShowCollectionImages(QMenu* menu)
{
    for (QAction* action : menu->actions())
    {
        if (QMenu* submenu = action->menu())
            ShowCollectionImages(submenu);
        else if (action->data().isValid())
            if (const QImage image = CMFCToolBar::GetCommandImage(action->data().toUInt()); !image.isNull())
                action->setIcon(QIcon(QPixmap::fromImage(image)));
    }
}
} // namespace

// Gives a menu its pop-up window when it opens and keeps the list of open pop-ups.
class PopupMenuWatcher : public QObject
{
public:
    PopupMenuWatcher(QMenu* menu, HWND owner, bool fromMenuBar, CMFCPopupMenu::Factory factory)
        : QObject(menu), m_pMenu(menu), m_hWndOwner(owner), m_bFromMenuBar(fromMenuBar), m_factory(std::move(factory))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Show:
        {
            CMFCPopupMenu* popup = PopupOf(m_pMenu);
            if (!popup)
                popup = Adopt();
            if (popup)
            {
                popup->m_menuBar.SyncTexts();
                Forget(popup->GetSafeHwnd());
                OpenMenus().push_back(popup->GetSafeHwnd());
            }
            break;
        }
        case QEvent::Paint:
            if (CMFCPopupMenu* popup = PopupOf(m_pMenu))
                popup->m_menuBar.SyncTexts();
            break;
        case QEvent::Hide:
            if (CMFCPopupMenu* popup = PopupOf(m_pMenu))
            {
                const HWND hWnd = popup->GetSafeHwnd();
                Forget(hWnd);
                if (m_pMenu->property(kAutoDestroy).toBool())
                    // After the chosen item's command went out.
                    QTimer::singleShot(0,
                                       [hWnd]
                                       {
                                           if (CWnd* window = CWnd::FromHandle(hWnd))
                                               window->DestroyWindow();
                                       });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    CMFCPopupMenu* Adopt()
    {
        CMFCPopupMenu* popup = m_factory ? m_factory() : nullptr;
        if (!popup)
            popup = new CMFCPopupMenu;
        if (!popup->Attach(m_pMenu, CWnd::FromHandle(m_hWndOwner), m_bFromMenuBar))
        {
            delete popup;
            return nullptr;
        }
        return popup;
    }

    QMenu* m_pMenu;
    HWND m_hWndOwner;
    bool m_bFromMenuBar;
    CMFCPopupMenu::Factory m_factory;
};

CMFCPopupMenu::CMFCPopupMenu() = default;

CMFCPopupMenu::~CMFCPopupMenu()
{
    Forget(m_hWndOpen);
}

void CMFCPopupMenu::PostNcDestroy()
{
    delete this;
}

BOOL CMFCPopupMenu::Attach(QMenu* menu, CWnd* owner, bool fromMenuBar)
{
    if (!CreateOnWidget(menu, 0, WS_POPUP))
        return FALSE;
    m_pMenu = menu;
    m_hWndOpen = GetSafeHwnd();
    SetOwner(owner);
    m_bFromMenuBar = fromMenuBar || menu->property("vantrel_menubar").toBool();
    m_menuBar.Build(menu);
    return TRUE;
}

BOOL CMFCPopupMenu::Create(CWnd* owner, int x, int y, HMENU menu, BOOL, BOOL)
{
    CMenu* source = CMenu::FromHandle(menu);
    if (GetSafeHwnd() || !source || !owner || !owner->GetSafeHwnd())
        return FALSE;
    owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    m_pOwnMenu = std::make_unique<CMenu>();
    m_pOwnMenu->CreatePopupMenu();
    CMFCToolBarMenuButton::CopyMenuItems(*source, *m_pOwnMenu);
    QMenu* qmenu = m_pOwnMenu->BuildQMenu(owner->GetWidget(), owner, owner->IsFrameWnd());
    ShowCollectionImages(qmenu);
    if (!Attach(qmenu, owner, false))
    {
        delete qmenu;
        m_pOwnMenu.reset();
        return FALSE;
    }
    qmenu->setProperty(kAutoDestroy, true);
    const HWND ownerHandle = owner->GetSafeHwnd();
    QObject::connect(qmenu, &QMenu::triggered, qmenu,
                     [ownerHandle](QAction* action)
                     {
                         CWnd* target = CWnd::FromHandle(ownerHandle);
                         if (target && action->data().isValid() && !action->menu())
                             target->PostMessage(WM_COMMAND, action->data().toUInt(), 0);
                     });
    qmenu->popup(QPoint(x, y));
    return TRUE;
}

void CMFCPopupMenu::SetParentButton(CMFCToolBarMenuButton* button)
{
    m_pParentButton = button;
    if (button && button->m_bMenuMode)
        m_bFromMenuBar = true;
}

CMFCMenuBar* CMFCPopupMenu::SourceMenuBar() const
{
    const CMFCPopupMenu* root = this;
    while (CMFCPopupMenu* parent = root->GetParentPopupMenu())
        root = parent;
    CMFCToolBarMenuButton* button = root->m_pParentButton;
    return button ? dynamic_cast<CMFCMenuBar*>(button->GetParentWnd()) : nullptr;
}

void CMFCPopupMenu::OnMouseMove(UINT, CPoint point)
{
    const HWND self = GetSafeHwnd();
    if (CMFCMenuBar* bar = SourceMenuBar(); bar && m_pMenu && !m_pMenu->rect().contains(point.x, point.y))
    {
        CPoint screen = point;
        ClientToScreen(&screen);
        bar->TrackPopupMouse(screen);
    }
    if (IsWindow(self))
        Default();
}

void CMFCPopupMenu::OnLButtonDown(UINT, CPoint point)
{
    if (CMFCMenuBar* bar = SourceMenuBar(); bar && m_pMenu)
    {
        CPoint screen = point;
        ClientToScreen(&screen);
        // As a menu bar's own pop-up: the press that closes it opens nothing again.
        if (bar->IsDroppedButtonAt(screen))
        {
            QMenu* root = m_pMenu;
            while (auto* parent = qobject_cast<QMenu*>(root->parentWidget()))
                root = parent;
            root->setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    Default();
}

void CMFCPopupMenu::OnClose()
{
    QMenu* root = m_pMenu;
    while (root)
    {
        auto* parent = qobject_cast<QMenu*>(root->parentWidget());
        if (!parent)
            break;
        root = parent;
    }
    // Hidden, not closed: a close would come back here as WM_CLOSE. Hiding ends a
    // tracked menu's loop and the submenus too.
    if (root)
        root->hide();
}

CMFCPopupMenu* CMFCPopupMenu::GetParentPopupMenu() const
{
    auto* parent = m_pMenu ? qobject_cast<QMenu*>(m_pMenu->parentWidget()) : nullptr;
    return parent ? PopupOf(parent) : nullptr;
}

CMFCPopupMenu* CMFCPopupMenu::GetActiveMenu()
{
    const auto& open = OpenMenus();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (auto* popup = dynamic_cast<CMFCPopupMenu*>(CWnd::FromHandle(*it)); popup && popup->m_pMenu->isVisible())
            return popup;
    return nullptr;
}

CMFCPopupMenu* CMFCPopupMenu::GetSafeActivePopupMenu()
{
    for (HWND hWnd : OpenMenus())
        if (auto* popup = dynamic_cast<CMFCPopupMenu*>(CWnd::FromHandle(hWnd)); popup && popup->m_pMenu->isVisible())
            return popup;
    return nullptr;
}

UINT CMFCPopupMenu::GetHighlightedItemId() const
{
    QAction* action = m_pMenu ? m_pMenu->activeAction() : nullptr;
    return action && !action->menu() && action->data().isValid() ? action->data().toUInt() : 0;
}

CString CMFCPopupMenu::GetHighlightedItemText() const
{
    QAction* action = m_pMenu ? m_pMenu->activeAction() : nullptr;
    return action ? CString(action->text()) : CString();
}

CString CMFCPopupMenu::GetParentItemText() const
{
    return m_pMenu ? CString(m_pMenu->title()) : CString();
}

void CMFCPopupMenu::Watch(QMenu* menu, CWnd* owner, bool fromMenuBar, Factory factory)
{
    if (!menu)
        return;
    menu->installEventFilter(
        new PopupMenuWatcher(menu, owner ? owner->GetSafeHwnd() : nullptr, fromMenuBar, std::move(factory)));
}
