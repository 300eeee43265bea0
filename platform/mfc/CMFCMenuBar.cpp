#include "CMFCMenuBar.h"

#include "CMenu.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

IMPLEMENT_DYNAMIC(CMFCMenuBar, CControlBar)

namespace
{
QMenuBar* MenuBarWidget(const CWnd* window)
{
    return qobject_cast<QMenuBar*>(window->GetWidget());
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

QWidget* CMFCMenuBar::CreateWidget(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    return bar;
}

BOOL CMFCMenuBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id)
{
    return Create(nullptr, "", style | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

CSize CMFCMenuBar::CalcFixedLayout(BOOL, BOOL)
{
    QMenuBar* bar = MenuBarWidget(this);
    if (!bar)
        return CSize(0, 0);
    const QSize hint = bar->sizeHint();
    return CSize(hint.width(), hint.height());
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
    QMenuBar* bar = MenuBarWidget(this);
    if (!bar)
        return;
    if (isDefault)
        m_hDefaultMenu = menu;
    const UINT hash = MenuHash(menu);
    if (!force && menu == m_hMenu && hash == m_nMenuHash)
        return;
    m_hMenu = menu;
    m_nMenuHash = hash;
    bar->clear();
    auto* source = reinterpret_cast<const CMenu*>(menu);
    CWnd* owner = GetParentFrame() ? GetParentFrame() : GetParent();
    for (int i = 0; source && i < source->GetMenuItemCount(); ++i)
    {
        CString text;
        source->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        CMenu* popup = source->GetSubMenu(i);
        if (!popup)
        {
            QAction* action = bar->addAction(text.Q());
            action->setData(source->GetMenuItemID(i));
            const UINT id = source->GetMenuItemID(i);
            QObject::connect(action, &QAction::triggered, action,
                             [owner, id]
                             {
                                 if (owner && owner->GetSafeHwnd())
                                     owner->PostMessage(WM_COMMAND, id, 0);
                             });
            continue;
        }
        QMenu* qmenu = popup->BuildQMenu(bar, owner, TRUE);
        qmenu->setTitle(text.Q());
        qmenu->setProperty("vantrel_menubar", true);
        for (QMenu* sub : qmenu->findChildren<QMenu*>())
            sub->setProperty("vantrel_menubar", true);
        // A chosen item becomes the owner's command, as a menu bar's item does.
        QObject::connect(qmenu, &QMenu::triggered, bar,
                         [owner](QAction* action)
                         {
                             if (owner && owner->GetSafeHwnd() && action->data().isValid())
                                 owner->PostMessage(WM_COMMAND, action->data().toUInt(), 0);
                         });
        bar->addMenu(qmenu);
    }
    if (CWnd* frame = GetParent())
        frame->SendMessage(WM_SIZE, 0, 0);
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
    QMenuBar* bar = MenuBarWidget(this);
    return bar ? static_cast<int>(bar->actions().size()) : 0;
}

CString CMFCMenuBar::GetItemText(int index) const
{
    QMenuBar* bar = MenuBarWidget(this);
    if (!bar || index < 0 || index >= static_cast<int>(bar->actions().size()))
        return CString();
    return CString(bar->actions().at(index)->text());
}
