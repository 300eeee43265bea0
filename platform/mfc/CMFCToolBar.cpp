#include "CMFCToolBar.h"

#include "CDC.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CMFCToolBarEditBoxButton.h"
#include "CMFCToolTipCtrl.h"
#include "Cursor.h"
#include "ResourceLibrary.h"
#include "ResourceStrings.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <map>
#include <set>

IMPLEMENT_DYNAMIC(CMFCToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CMFCToolBar, CToolBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnNeedTipText)
END_MESSAGE_MAP()

int CMFCToolBar::s_nMaxToolTipWidth = -1;

namespace
{
std::vector<CMFCToolBar*>& Toolbars()
{
    static std::vector<CMFCToolBar*> toolbars;
    return toolbars;
}

QToolBar* BarOf(const CWnd* window)
{
    return qobject_cast<QToolBar*>(window->GetWidget());
}

// The shared image collection: every image registered, and the image of each command.
struct ToolBarImageCollection
{
    std::vector<QImage> images;
    std::map<UINT, size_t> commands;
    std::set<UINT> resources;
};

ToolBarImageCollection& ImageCollection()
{
    static ToolBarImageCollection collection;
    return collection;
}

// The feature pack's default image size, for a strip without a toolbar of its own.
constexpr int kCollectionImageWidth = 16;
constexpr int kCollectionImageHeight = 15;
} // namespace

// Draws the buttons through their objects and ends the highlight when the mouse leaves.
class ToolBarButtonPainter : public QObject
{
public:
    ToolBarButtonPainter(CMFCToolBar* toolbar, QObject* parent) : QObject(parent), m_pToolbar(toolbar) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* bar = m_pToolbar->GetWidget();
        if (watched == bar)
        {
            if (event->type() == QEvent::Leave)
                m_pToolbar->SetHighlighted(-1);
            if (event->type() != QEvent::Paint)
                return false;
            m_pToolbar->PaintBackground();
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        QAction* action = ActionOf(widget);
        if (!action)
            return false;
        switch (event->type())
        {
        case QEvent::Paint:
            m_pToolbar->PaintButton(widget, action);
            return true;
        case QEvent::Move:
        case QEvent::Resize:
            m_pToolbar->PlaceButton(widget, action);
            return false;
        case QEvent::Show:
        case QEvent::Hide:
            m_pToolbar->ShowButton(action, event->type() == QEvent::Show);
            return false;
        case QEvent::MouseButtonPress:
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_pToolbar->ClickButton(action);
        default:
            return false;
        }
    }

private:
    QAction* ActionOf(QWidget* widget) const
    {
        if (auto* button = qobject_cast<QToolButton*>(widget))
            return button->defaultAction();
        auto* bar = qobject_cast<QToolBar*>(m_pToolbar->GetWidget());
        if (!bar || !widget)
            return nullptr;
        for (QAction* action : bar->actions())
            if (action->isSeparator() && bar->widgetForAction(action) == widget)
                return action;
        return nullptr;
    }

    CMFCToolBar* m_pToolbar;
};

CMFCToolBar::~CMFCToolBar()
{
    // The widget can get events after this object is gone (a deferred delete): its
    // filter, which draws through this object, goes now.
    delete m_pButtonPainter.data();
    // The buttons (and the windows some of them own) go while the toolbar still exists.
    m_buttons.clear();
    if (GetSafeHwnd())
        DestroyWindow();
    DeleteToolTip();
    auto& toolbars = Toolbars();
    toolbars.erase(std::remove(toolbars.begin(), toolbars.end(), this), toolbars.end());
}

BOOL CMFCToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id)
{
    return Create(nullptr, "", style | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

const std::vector<CMFCToolBar*>& CMFCToolBar::GetAllToolbars()
{
    return Toolbars();
}

BOOL CMFCToolBar::AddToolBarForImageCollection(UINT id)
{
    const auto set = resources::CurrentResources();
    if (!set)
        return FALSE;
    ToolBarImageCollection& collection = ImageCollection();
    // Each resource once, however many frames register it.
    if (collection.resources.count(id))
        return TRUE;
    const auto bar = set->toolbars.find(id);
    const bool hasBar = bar != set->toolbars.end();
    const std::vector<QImage> cells =
        LoadStripCells(id, hasBar ? bar->second.buttonWidth : kCollectionImageWidth,
                       hasBar ? bar->second.buttonHeight : kCollectionImageHeight);
    if (cells.empty())
        return FALSE;
    collection.resources.insert(id);
    size_t cell = 0;
    if (hasBar)
        for (UINT command : bar->second.buttons)
            if (command != 0 && cell < cells.size())
            {
                // The first registration of a command keeps its image.
                collection.commands.emplace(command, collection.images.size() + cell);
                ++cell;
            }
    collection.images.insert(collection.images.end(), cells.begin(), cells.end());
    return TRUE;
}

QImage CMFCToolBar::GetCommandImage(UINT command)
{
    const ToolBarImageCollection& collection = ImageCollection();
    const auto found = collection.commands.find(command);
    return found != collection.commands.end() ? collection.images[found->second] : QImage();
}

int CMFCToolBar::GetImageCollectionCount()
{
    return static_cast<int>(ImageCollection().images.size());
}

void CMFCToolBar::ResetImageCollection()
{
    ImageCollection() = ToolBarImageCollection();
}

void CMFCToolBar::JoinToolbarList()
{
    auto& toolbars = Toolbars();
    if (std::find(toolbars.begin(), toolbars.end(), this) == toolbars.end())
        toolbars.push_back(this);
}

void CMFCToolBar::DeleteToolTip()
{
    if (!m_pToolTip)
        return;
    if (m_pToolTip->GetSafeHwnd())
        m_pToolTip->DestroyWindow();
    delete m_pToolTip;
    m_pToolTip = nullptr;
}

void CMFCToolBar::PrepareButtons()
{
    GetWidget()->setMouseTracking(true);
    if (!m_pButtonPainter)
    {
        m_pButtonPainter = new ToolBarButtonPainter(this, GetWidget());
        GetWidget()->installEventFilter(m_pButtonPainter);
    }
}

int CMFCToolBar::OnCreate(LPCREATESTRUCT)
{
    PrepareButtons();
    DeleteToolTip();
    auto* tip = new CMFCToolTipCtrl;
    m_pToolTip = tip;
    if (tip->Create(this, TTS_ALWAYSTIP))
    {
        tip->Activate(TRUE);
        tip->SetMaxTipWidth(s_nMaxToolTipWidth);
    }
    JoinToolbarList();
    return 0;
}

void CMFCToolBar::OnDestroy()
{
    DeleteToolTip();
    m_buttons.clear();
    Default();
}

namespace
{
std::vector<UINT>& NonPermittedCommands()
{
    static std::vector<UINT> commands;
    return commands;
}
} // namespace

void CMFCToolBar::SetNonPermittedCommands(const std::vector<UINT>& commands)
{
    NonPermittedCommands() = commands;
}

BOOL CMFCToolBar::IsCommandPermitted(UINT id)
{
    const std::vector<UINT>& banned = NonPermittedCommands();
    return std::find(banned.begin(), banned.end(), id) == banned.end();
}

QAction* CMFCToolBar::AddButton(UINT id, int index)
{
    if (id != 0 && !IsCommandPermitted(id))
    {
        m_pPendingButton.reset();
        return nullptr;
    }
    QAction* action = CToolBar::AddButton(id, index);
    if (!action)
        return nullptr;
    std::unique_ptr<CMFCToolBarButton> button = std::move(m_pPendingButton);
    if (!button)
    {
        button = std::make_unique<CMFCToolBarButton>(id, -1, action->text().toUtf8().constData());
        if (id == 0)
            button->m_nStyle |= TBBS_SEPARATOR;
    }
    CMFCToolBarButton* object = button.get();
    m_buttons[action] = std::move(button);
    QObject::connect(action, &QObject::destroyed, &m_lifetime, [this, action] { m_buttons.erase(action); });
    PrepareButtons();
    QWidget* widget = BarOf(this)->widgetForAction(action);
    if (!widget)
        return action;
    widget->installEventFilter(m_pButtonPainter);
    if (id != 0)
    {
        widget->setMouseTracking(true);
        // The toolbar's own tooltip speaks for the buttons.
        action->setToolTip(QString());
        ConnectWidget(widget);
        const QSize hint = widget->sizeHint();
        const CSize size = object->OnCalculateSize(nullptr, CSize(hint.width(), hint.height()), TRUE);
        if (size.cx != hint.width() || size.cy != hint.height())
            widget->setFixedSize(size.cx, size.cy);
    }
    const QRect r = widget->geometry();
    object->SetRect(CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
    object->OnChangeParentWnd(this);
    return action;
}

int CMFCToolBar::IndexOf(QAction* action) const
{
    QToolBar* bar = BarOf(this);
    return bar ? static_cast<int>(bar->actions().indexOf(action)) : -1;
}

CMFCToolBarButton* CMFCToolBar::GetButton(int index) const
{
    QToolBar* bar = BarOf(this);
    if (!bar || index < 0 || index >= bar->actions().size())
        return nullptr;
    const auto found = m_buttons.find(bar->actions()[index]);
    return found == m_buttons.end() ? nullptr : found->second.get();
}

int CMFCToolBar::InsertButton(const CMFCToolBarButton& button, int index)
{
    CObject* object = button.GetRuntimeClass()->CreateObject();
    auto* copy = dynamic_cast<CMFCToolBarButton*>(object);
    if (!copy)
    {
        delete object;
        return -1;
    }
    copy->CopyFrom(button);
    m_pPendingButton.reset(copy);
    QAction* action = AddButton(button.m_nID, index);
    m_pPendingButton.reset();
    if (!action)
        return -1;
    if (!button.m_strText.IsEmpty())
        action->setText(button.m_strText.Q());
    return IndexOf(action);
}

BOOL CMFCToolBar::RemoveButton(int index)
{
    QToolBar* bar = BarOf(this);
    if (!bar || index < 0 || index >= bar->actions().size())
        return FALSE;
    QAction* action = bar->actions()[index];
    m_buttons.erase(action);
    bar->removeAction(action);
    delete action;
    if (m_iHighlighted >= GetCount())
        m_iHighlighted = -1;
    return TRUE;
}

int CMFCToolBar::ReplaceButton(UINT id, const CMFCToolBarButton& button, BOOL all)
{
    int replaced = 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        if (GetItemID(i) != id)
            continue;
        RemoveButton(i);
        if (InsertButton(button, i) < 0)
            break;
        ++replaced;
        if (!all)
            break;
    }
    return replaced;
}

void CMFCToolBar::PlaceButton(QWidget* widget, QAction* action)
{
    const auto found = m_buttons.find(action);
    if (found == m_buttons.end())
        return;
    const QRect r = widget->geometry();
    found->second->SetRect(CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
}

void CMFCToolBar::ShowButton(QAction* action, bool show)
{
    if (const auto found = m_buttons.find(action); found != m_buttons.end())
        found->second->OnShow(show ? TRUE : FALSE);
}

bool CMFCToolBar::ClickButton(QAction* action)
{
    const auto found = m_buttons.find(action);
    if (found == m_buttons.end() || !action->isEnabled())
        return false;
    return found->second->OnClick(this, FALSE) != FALSE;
}

BOOL CMFCToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND from = reinterpret_cast<HWND>(lParam);
    if (from)
        for (auto& [action, button] : m_buttons)
            if (auto* box = dynamic_cast<CMFCToolBarEditBoxButton*>(button.get());
                box && box->GetEditBox() && box->GetEditBox()->GetSafeHwnd() == from)
                return box->NotifyCommand(HIWORD(wParam)) ? TRUE : CToolBar::OnCommand(wParam, lParam);
    return CToolBar::OnCommand(wParam, lParam);
}

void CMFCToolBar::PaintBackground()
{
    QWidget* widget = GetWidget();
    QPainter painter(widget);
    CDC dc(&painter);
    const CRect client(0, 0, widget->width(), widget->height());
    CMFCVisualManager::GetInstance()->OnFillBarBackground(&dc, this, client, client);
}

void CMFCToolBar::GetItemRect(int index, LPRECT rect) const
{
    QToolBar* bar = BarOf(this);
    if (!rect)
        return;
    *rect = RECT{0, 0, 0, 0};
    if (!bar || index < 0 || index >= bar->actions().size())
        return;
    if (QWidget* widget = bar->widgetForAction(bar->actions()[index]))
    {
        const QRect r = widget->geometry();
        *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
}

int CMFCToolBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        CRect rect;
        GetItemRect(i, &rect);
        if (rect.PtInRect(point))
            return i;
    }
    return -1;
}

void CMFCToolBar::SetHighlighted(int index)
{
    if (index == m_iHighlighted)
        return;
    QToolBar* bar = BarOf(this);
    for (int changed : {m_iHighlighted, index})
        if (bar && changed >= 0 && changed < bar->actions().size())
            if (QWidget* widget = bar->widgetForAction(bar->actions()[changed]))
                widget->update();
    m_iHighlighted = index;
}

void CMFCToolBar::PaintButton(QWidget* widget, QAction* action)
{
    const int index = IndexOf(action);
    CMFCToolBarButton* button = GetButton(index);
    if (button && action->isSeparator())
    {
        QPainter painter(widget);
        CDC dc(&painter);
        const bool horizontal = BarOf(this)->orientation() == Qt::Horizontal;
        // The separator's line lies at the middle of its widget.
        const int middle = (horizontal ? widget->width() : widget->height()) / 2;
        const CRect rect = horizontal ? CRect(middle, 0, widget->width(), widget->height())
                                      : CRect(0, middle, widget->width(), widget->height());
        CMFCVisualManager::GetInstance()->OnDrawSeparator(&dc, this, rect, horizontal ? TRUE : FALSE);
        return;
    }
    auto* tool = qobject_cast<QToolButton*>(widget);
    if (!button || !tool)
        return;
    button->m_nStyle &= ~(TBBS_PRESSED | TBBS_CHECKED | TBBS_DISABLED);
    if (tool->isDown())
        button->m_nStyle |= TBBS_PRESSED;
    if (tool->isChecked())
        button->m_nStyle |= TBBS_CHECKED;
    if (!tool->isEnabled())
        button->m_nStyle |= TBBS_DISABLED;
    QPainter painter(widget);
    CDC dc(&painter);
    button->OnDraw(&dc, CRect(0, 0, widget->width(), widget->height()), nullptr, TRUE, FALSE, index == m_iHighlighted,
                   TRUE, TRUE);
}

void CMFCToolBar::RelayToToolTip(UINT message, UINT flags, CPoint point)
{
    if (!m_pToolTip || !m_pToolTip->GetSafeHwnd())
        return;
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
    {
        CRect rect;
        GetItemRect(i, &rect);
        if (GetItemID(i) != 0)
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rect, static_cast<UINT_PTR>(i + 1));
        else
            m_pToolTip->DelTool(this, static_cast<UINT_PTR>(i + 1));
    }
    for (int extra = count + 1; extra <= m_pToolTip->GetToolCount(); ++extra)
        m_pToolTip->DelTool(this, static_cast<UINT_PTR>(extra));
    MSG relayed;
    relayed.hwnd = m_hWnd;
    relayed.message = message;
    relayed.wParam = flags;
    relayed.lParam = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    m_pToolTip->RelayEvent(&relayed);
}

void CMFCToolBar::OnMouseMove(UINT flags, CPoint point)
{
    Default();
    SetHighlighted(HitTest(point));
    RelayToToolTip(WM_MOUSEMOVE, flags, point);
}

void CMFCToolBar::OnLButtonDown(UINT flags, CPoint point)
{
    Default();
    RelayToToolTip(WM_LBUTTONDOWN, flags, point);
}

BOOL CMFCToolBar::OnUserToolTip(CMFCToolBarButton*, CString&) const
{
    return FALSE;
}

BOOL CMFCToolBar::OnNeedTipText(UINT, NMHDR* header, LRESULT* result)
{
    auto* request = reinterpret_cast<NMTTDISPINFO*>(header);
    CMFCToolBarButton* button = request ? GetButton(static_cast<int>(request->hdr.idFrom) - 1) : nullptr;
    if (!button || button->m_nID == 0)
        return FALSE;
    CString tip;
    CString description;
    if (!OnUserToolTip(button, tip))
    {
        QString command;
        resources::LoadStringText(button->m_nID, command);
        const int lineBreak = static_cast<int>(command.indexOf(QLatin1Char('\n')));
        tip = CString(lineBreak >= 0 ? command.mid(lineBreak + 1) : button->m_strText.Q());
        description = CString(lineBreak >= 0 ? command.left(lineBreak) : command);
        // The frame gives the tips of commands, as it does for any control.
        if (auto* frame = dynamic_cast<CFrameWnd*>(GetParentFrame()))
        {
            NMTTDISPINFO asked;
            asked.hdr = request->hdr;
            asked.hdr.idFrom = button->m_nID;
            LRESULT answer = 0;
            if (frame->OnToolTipText(0, &asked.hdr, &answer) && asked.lpszText && *asked.lpszText)
                tip = CString(asked.lpszText);
        }
        if (tip.IsEmpty())
            tip = button->m_strText;
    }
    // A button with a window of its own (an edit box) may give the tip to it, or want none.
    if (m_pToolTip && button->OnUpdateToolTip(this, static_cast<int>(request->hdr.idFrom) - 1, *m_pToolTip, tip) &&
        tip.IsEmpty())
        return FALSE;
    if (auto* rich = dynamic_cast<CMFCToolTipCtrl*>(m_pToolTip))
        rich->SetDescription(description == tip ? CString() : description);
    m_strTipText = tip;
    m_strTipBytes = m_strTipText.ToUtf8();
    request->lpszText = m_strTipBytes.data();
    if (result)
        *result = 0;
    return TRUE;
}
