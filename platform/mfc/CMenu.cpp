#include "CMenu.h"

#include "CCmdUI.h"
#include "CMFCPopupMenu.h"
#include "CWnd.h"
#include "ResourceLibrary.h"

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>
#include <mutex>
#include <unordered_set>

namespace
{
// The popup TrackPopupMenu is showing; popups open on the user-interface thread only.
QPointer<QMenu> g_activePopup;

// As on Windows, a popup taller than the screen scrolls in one column instead of breaking
// its items into further columns.
class ScrollingMenuStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == QStyle::SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void AddTemplateItems(CMenu& menu, const std::vector<resources::MenuItemTemplate>& items)
{
    for (const resources::MenuItemTemplate& item : items)
    {
        if (item.separator)
            menu.AppendMenu(MF_SEPARATOR);
        else if (item.popup)
        {
            CMenu sub;
            sub.CreatePopupMenu();
            AddTemplateItems(sub, item.items);
            menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&sub), item.text.toUtf8().constData());
        }
        else
            menu.AppendMenu(MF_STRING | ((item.flags & resources::MF_GRAYED) ? MF_GRAYED : 0) |
                                ((item.flags & resources::MF_CHECKED) ? MF_CHECKED : 0),
                            item.id, item.text.toUtf8().constData());
    }
}
} // namespace

BOOL CMenu::LoadMenu(UINT id)
{
    const auto set = resources::CurrentResources();
    const resources::MenuTemplate* menu = set ? resources::FindMenu(*set, id) : nullptr;
    if (!menu)
        return FALSE;
    CreateMenu();
    AddTemplateItems(*this, menu->items);
    return TRUE;
}

namespace
{
struct LiveMenus
{
    std::mutex mutex;
    std::unordered_set<const CMenu*> menus;
};

LiveMenus& Live()
{
    static LiveMenus* live = new LiveMenus;
    return *live;
}
} // namespace

CMenu::CMenu()
{
    std::lock_guard<std::mutex> lock(Live().mutex);
    Live().menus.insert(this);
}

CMenu::~CMenu()
{
    std::lock_guard<std::mutex> lock(Live().mutex);
    Live().menus.erase(this);
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    auto* object = reinterpret_cast<CMenu*>(menu);
    std::lock_guard<std::mutex> lock(Live().mutex);
    return object && Live().menus.count(object) ? object : nullptr;
}

BOOL CMenu::CreateMenu()
{
    m_items.clear();
    m_bCreated = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    m_items.clear();
    m_bCreated = false;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text)
{
    return InsertMenu(static_cast<UINT>(m_items.size()), flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const char* text)
{
    Item item;
    item.flags = flags & ~MF_BYPOSITION;
    item.text = CString(text);
    if (flags & MF_POPUP)
    {
        auto* source = reinterpret_cast<CMenu*>(id);
        item.popup = std::make_unique<CMenu>();
        item.popup->CreatePopupMenu();
        if (source)
        {
            item.popup->m_items = std::move(source->m_items);
            item.popup->m_nDefaultItem = source->m_nDefaultItem;
            item.popup->m_pDefaultPopup = source->m_pDefaultPopup;
            source->m_nDefaultItem = static_cast<UINT>(-1);
            source->m_pDefaultPopup = nullptr;
        }
    }
    else
        item.id = static_cast<UINT>(id);
    size_t at = m_items.size();
    if (flags & MF_BYPOSITION)
        at = std::min<size_t>(position, m_items.size());
    else if (position != static_cast<UINT>(-1))
        for (size_t i = 0; i < m_items.size(); ++i)
            if (!m_items[i].popup && m_items[i].id == position)
            {
                at = i;
                break;
            }
    m_items.insert(m_items.begin() + static_cast<ptrdiff_t>(at), std::move(item));
    return TRUE;
}

CMenu::Item* CMenu::FindItem(UINT item, UINT flags, CMenu** owner)
{
    if (flags & MF_BYPOSITION)
    {
        if (owner)
            *owner = this;
        return item < m_items.size() ? &m_items[item] : nullptr;
    }
    for (Item& entry : m_items)
    {
        if (entry.popup)
        {
            if (Item* found = entry.popup->FindItem(item, flags, owner))
                return found;
        }
        else if (!(entry.flags & MF_SEPARATOR) && entry.id == item)
        {
            if (owner)
                *owner = this;
            return &entry;
        }
    }
    return nullptr;
}

const CMenu::Item* CMenu::FindItem(UINT item, UINT flags) const
{
    return const_cast<CMenu*>(this)->FindItem(item, flags);
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    CMenu* owner = nullptr;
    Item* item = FindItem(position, flags, &owner);
    if (!item || !owner)
        return FALSE;
    if (item->popup && owner->m_pDefaultPopup == item->popup.get())
        owner->m_pDefaultPopup = nullptr;
    owner->m_items.erase(owner->m_items.begin() + (item - owner->m_items.data()));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR id, const char* text)
{
    Item* item = FindItem(position, flags);
    if (!item)
        return FALSE;
    item->flags = flags & ~MF_BYPOSITION;
    if (!(flags & MF_POPUP))
        item->id = static_cast<UINT>(id);
    if (text)
        item->text = CString(text);
    return TRUE;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return 0;
    const Item& item = m_items[static_cast<size_t>(position)];
    if (item.popup)
        return static_cast<UINT>(-1);
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(position)].popup.get();
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const Item* found = FindItem(item, flags);
    text = found ? found->text : CString();
    return text.GetLength();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const Item* found = FindItem(item, flags);
    return found ? (found->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR))
                 : static_cast<UINT>(-1);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    Item* found = FindItem(item, check & MF_BYPOSITION);
    if (!found)
        return static_cast<UINT>(-1);
    const UINT old = found->flags & MF_CHECKED;
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    Item* found = FindItem(item, enable & MF_BYPOSITION);
    if (!found)
        return static_cast<UINT>(-1);
    const UINT old = found->flags & (MF_GRAYED | MF_DISABLED);
    found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL CMenu::SetMenuDefaultItem(UINT item, BOOL byPosition)
{
    m_pDefaultPopup = nullptr;
    if (item == static_cast<UINT>(-1))
    {
        m_nDefaultItem = item;
        return TRUE;
    }
    if (byPosition)
    {
        if (item >= m_items.size())
            return FALSE;
        // A submenu has no command id: it is remembered by its menu.
        if (m_items[item].popup)
        {
            m_nDefaultItem = static_cast<UINT>(-1);
            m_pDefaultPopup = m_items[item].popup.get();
            return TRUE;
        }
        m_nDefaultItem = m_items[item].id;
        return TRUE;
    }
    for (const Item& entry : m_items)
    {
        if (!entry.popup && !(entry.flags & MF_SEPARATOR) && entry.id == item)
        {
            m_nDefaultItem = item;
            return TRUE;
        }
    }
    return FALSE;
}

UINT CMenu::GetMenuDefaultItem(UINT flags) const
{
    if (m_pDefaultPopup)
    {
        for (size_t i = 0; (flags & MF_BYPOSITION) && i < m_items.size(); ++i)
            if (m_items[i].popup.get() == m_pDefaultPopup)
                return static_cast<UINT>(i);
        return static_cast<UINT>(-1);
    }
    if (m_nDefaultItem == static_cast<UINT>(-1) || !(flags & MF_BYPOSITION))
        return m_nDefaultItem;
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        if (m_items[i].id == m_nDefaultItem)
            return static_cast<UINT>(i);
    }
    return static_cast<UINT>(-1);
}

void CMenu::UpdateCommandUI(CWnd* owner, BOOL disableIfNoHandler)
{
    if (!owner)
        return;
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        Item& item = m_items[i];
        if (item.popup || (item.flags & MF_SEPARATOR) || item.id == 0)
            continue;
        CCmdUI ui;
        ui.m_nID = item.id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pMenu = this;
        ui.DoUpdate(owner, disableIfNoHandler);
        if (ui.m_bEnableChanged)
            item.flags = ui.m_bEnabled ? (item.flags & ~(MF_GRAYED | MF_DISABLED)) : (item.flags | MF_GRAYED);
        if (ui.m_bCheckChanged)
            item.flags = ui.m_nCheck ? (item.flags | MF_CHECKED) : (item.flags & ~MF_CHECKED);
        if (ui.m_bTextChanged)
            item.text = ui.m_strText;
    }
}

QMenu* CMenu::BuildQMenu(QWidget* parent, CWnd* owner, BOOL autoDisable) const
{
    auto* menu = new QMenu(parent);
    auto* style = new ScrollingMenuStyle;
    style->setParent(menu);
    menu->setStyle(style);
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        const Item& item = m_items[i];
        if (item.flags & MF_SEPARATOR)
        {
            menu->addSeparator();
            continue;
        }
        QString text = item.text.Q();
        QString shortcut;
        if (const int tab = static_cast<int>(text.indexOf(QLatin1Char('\t'))); tab >= 0)
        {
            shortcut = text.mid(tab + 1);
            text = text.left(tab);
        }
        if (item.popup)
        {
            QAction* action = menu->addAction(text);
            QMenu* submenu = item.popup->BuildQMenu(menu, owner, autoDisable);
            submenu->setTitle(text);
            action->setMenu(submenu);
            if (item.popup.get() == m_pDefaultPopup)
            {
                QFont bold = action->font();
                bold.setBold(true);
                action->setFont(bold);
            }
            continue;
        }
        QAction* action = menu->addAction(text);
        action->setData(item.id);
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        if (item.flags & MF_CHECKED)
        {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (item.id == m_nDefaultItem)
        {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        action->setShortcutVisibleInContextMenu(true);
    }
    // The item the user moves to (mouse or keys) is WM_MENUSELECT to the owner.
    const HWND ownerHandle = owner ? owner->GetSafeHwnd() : nullptr;
    const HMENU handle = GetSafeHmenu();
    QObject::connect(menu, &QMenu::hovered, menu,
                     [ownerHandle, handle](QAction* action)
                     {
                         CWnd* target = CWnd::FromHandle(ownerHandle);
                         if (!target || !action)
                             return;
                         const UINT id = action->data().isValid() ? action->data().toUInt() : 0;
                         const UINT flags = (action->menu() ? MF_POPUP : 0) | (action->isEnabled() ? 0 : MF_GRAYED);
                         target->SendMessage(WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(flags)),
                                             reinterpret_cast<LPARAM>(handle));
                     });
    CMFCPopupMenu::Watch(menu, owner, false);
    // A popup's items get their state from the update handlers each time it opens.
    const CMenu* self = this;
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [self, menu, ownerHandle, autoDisable]
                     {
                         const_cast<CMenu*>(self)->UpdateCommandUI(CWnd::FromHandle(ownerHandle), autoDisable);
                         const QList<QAction*> actions = menu->actions();
                         for (qsizetype i = 0; i < actions.size() && i < static_cast<qsizetype>(self->m_items.size());
                              ++i)
                         {
                             const Item& item = self->m_items[static_cast<size_t>(i)];
                             if (item.popup || (item.flags & MF_SEPARATOR))
                                 continue;
                             actions[i]->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
                             actions[i]->setCheckable((item.flags & MF_CHECKED) != 0);
                             actions[i]->setChecked((item.flags & MF_CHECKED) != 0);
                             actions[i]->setText(item.text.Q().section(QLatin1Char('\t'), 0, 0));
                         }
                     });
    return menu;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT)
{
    if (!owner || !owner->GetSafeHwnd())
        return FALSE;
    const BOOL autoDisable = owner->IsFrameWnd();
    if (!(flags & TPM_NONOTIFY))
        owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSafeHmenu()), 0);
    UpdateCommandUI(owner, autoDisable);
    // Not a child of the owner: an owner that closes while the menu is open must not take
    // the menu with it. The menu ends with its owner instead.
    const HWND ownerHandle = owner->GetSafeHwnd();
    std::unique_ptr<QMenu> menu(BuildQMenu(nullptr, owner, autoDisable));
    QObject::connect(owner->GetWidget(), &QObject::destroyed, menu.get(), &QMenu::close);
    QPointer<QMenu> previous = g_activePopup;
    g_activePopup = menu.get();
    QAction* chosen = menu->exec(QPoint(x, y));
    g_activePopup = previous;
    if (!IsWindow(ownerHandle))
        return 0;
    const UINT command = chosen && chosen->data().isValid() ? chosen->data().toUInt() : 0;
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    if (command)
        owner->PostMessage(WM_COMMAND, command, 0);
    return TRUE;
}

bool CMenu::IsPopupMenuActive()
{
    return (!g_activePopup.isNull() && g_activePopup->isVisible()) || CMFCPopupMenu::GetSafeActivePopupMenu();
}

void CMenu::CloseActivePopupMenu()
{
    if (!g_activePopup.isNull() && g_activePopup->isVisible())
        g_activePopup->close();
    else if (CMFCPopupMenu* popup = CMFCPopupMenu::GetSafeActivePopupMenu())
        popup->SendMessage(WM_CLOSE);
}
