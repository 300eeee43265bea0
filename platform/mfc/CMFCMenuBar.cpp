#include "CMFCMenuBar.h"

#include "CDC.h"
#include "CMFCPopupMenu.h"
#include "CMFCToolBarMenuButton.h"
#include "CMFCVisualManager.h"
#include "CMenu.h"
#include "FontConversion.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>
#include <optional>

IMPLEMENT_DYNAMIC(CMFCMenuBar, CControlBar)

namespace
{
const CRuntimeClass* g_buttonClass = nullptr;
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

// Paints the bar through the visual manager and its items through their buttons.
class MenuBarPainter : public QObject
{
public:
    MenuBarPainter(CMFCMenuBar* bar, QObject* parent) : QObject(parent), m_pBar(bar) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        m_pBar->Paint();
        return true;
    }

private:
    CMFCMenuBar* m_pBar;
};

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

QWidget* CMFCMenuBar::CreateWidget(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    return bar;
}

void CMFCMenuBar::OnWidgetCreated()
{
    GetWidget()->installEventFilter(new MenuBarPainter(this, GetWidget()));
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
    const QFont qfont = QFontFromLogFont(*font);
    GetWidget()->setFont(qfont);
    for (const QPointer<QMenu>& menu : m_menus)
        if (menu)
            menu->setFont(qfont);
}

void CMFCMenuBar::Paint()
{
    QMenuBar* bar = MenuBarWidget(this);
    QPainter painter(bar);
    painter.setFont(bar->font());
    CDC dc(&painter);
    const CRect client(0, 0, bar->width(), bar->height());
    CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
    manager->OnFillBarBackground(&dc, this, client, client);
    const QList<QAction*> actions = bar->actions();
    for (qsizetype i = 0; i < actions.size() && i < static_cast<qsizetype>(m_buttons.size()); ++i)
    {
        const QRect r = bar->actionGeometry(actions[i]);
        if (r.isEmpty())
            continue;
        CMFCToolBarMenuButton* button = m_buttons[static_cast<size_t>(i)].get();
        const CRect rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        button->SetRect(rect);
        button->m_nStyle &= ~(TBBS_PRESSED | TBBS_DISABLED);
        if (actions[i]->menu() && actions[i]->menu()->isVisible())
            button->m_nStyle |= TBBS_PRESSED;
        if (!actions[i]->isEnabled())
            button->m_nStyle |= TBBS_DISABLED;
        dc.SetTextColor(GetSysColor(actions[i]->isEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        button->OnDraw(&dc, rect, nullptr, TRUE, FALSE, bar->activeAction() == actions[i], TRUE, TRUE);
    }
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
    for (const QPointer<QMenu>& old : m_menus)
        delete old.data();
    m_menus.clear();
    m_buttons.clear();
    auto* source = reinterpret_cast<const CMenu*>(menu);
    CWnd* owner = GetParentFrame() ? GetParentFrame() : GetParent();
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
            button->CopyFrom(item);
        }
        button->OnChangeParentWnd(this);
        CMFCToolBarMenuButton* object = button.get();
        m_buttons.push_back(std::move(button));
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
        // The item's button makes the pop-up window of its menu.
        CMFCPopupMenu::Watch(qmenu, owner, true, [object] { return object->CreatePopupMenu(); });
        m_menus.emplace_back(qmenu);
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
    ApplyMenuFont();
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
