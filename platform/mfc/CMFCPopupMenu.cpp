#include "CMFCPopupMenu.h"

#include "CWnd.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

namespace
{
CMFCPopupMenu g_active;
QPointer<QMenu> g_activeMenu;
} // namespace

// Makes the menu the active one while it shows. Its keys reach the owner's
// PreTranslateMessage chain through the application's pre-translation (the menu is a
// child of the owner's widget), where the frame reads the highlighted item.
class PopupMenuKeyFilter : public QObject
{
public:
    PopupMenuKeyFilter(QMenu* menu, HWND owner, bool fromMenuBar)
        : QObject(menu), m_pMenu(menu), m_hWndOwner(owner), m_bFromMenuBar(fromMenuBar)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::KeyPress)
            Activate();
        if (event->type() == QEvent::Hide && g_activeMenu == m_pMenu)
            g_activeMenu = nullptr;
        return false;
    }

private:
    void Activate()
    {
        g_activeMenu = m_pMenu;
        g_active.m_pMenu = m_pMenu;
        g_active.m_hWndOwner = m_hWndOwner;
        g_active.m_bFromMenuBar = m_bFromMenuBar || m_pMenu->property("vantrel_menubar").toBool();
    }

    QMenu* m_pMenu;
    HWND m_hWndOwner;
    bool m_bFromMenuBar;
};

CMFCPopupMenu* CMFCPopupMenu::GetActiveMenu()
{
    return !g_activeMenu.isNull() && g_activeMenu->isVisible() && g_active.m_pMenu == g_activeMenu.data() ? &g_active
                                                                                                          : nullptr;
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

CWnd* CMFCPopupMenu::GetOwner() const
{
    return CWnd::FromHandle(m_hWndOwner);
}

void CMFCPopupMenu::Watch(QMenu* menu, CWnd* owner, bool fromMenuBar)
{
    if (!menu)
        return;
    menu->installEventFilter(new PopupMenuKeyFilter(menu, owner ? owner->GetSafeHwnd() : nullptr, fromMenuBar));
}
