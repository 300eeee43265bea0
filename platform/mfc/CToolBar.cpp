#include "CToolBar.h"

#include "CCmdUI.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CImageList.h"
#include "PlatformLog.h"
#include "ResourceLibrary.h"
#include "ResourceStrings.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolBar>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace
{
QToolBar* ToolBarOf(QWidget* widget)
{
    return qobject_cast<QToolBar*>(widget);
}
} // namespace

QWidget* CToolBar::CreateWidget(QWidget* parent)
{
    return new QToolBar(parent);
}

QAction* CToolBar::AddButton(UINT id, int index)
{
    QToolBar* bar = ToolBarOf(GetWidget());
    if (!bar)
        return nullptr;
    const QList<QAction*> actions = bar->actions();
    QAction* before = index >= 0 && index < actions.size() ? actions[index] : nullptr;
    if (id == 0)
    {
        QAction* separator = new QAction(bar);
        separator->setSeparator(true);
        bar->insertAction(before, separator);
        return separator;
    }
    // The command string is "prompt\ntip"; the tip labels the button.
    QString text;
    resources::LoadStringText(id, text);
    const QString tip = text.section(QLatin1Char('\n'), 1);
    auto* action = new QAction(tip.isEmpty() ? QString::number(id) : tip, bar);
    action->setData(id);
    bar->insertAction(before, action);
    QObject::connect(action, &QAction::triggered, bar,
                     [bar, id]
                     {
                         CWnd* self = CWnd::FromWidget(bar);
                         if (CWnd* owner = self ? self->GetOwner() : nullptr)
                             owner->SendMessage(WM_COMMAND, id, 0);
                     });
    return action;
}

BOOL CToolBar::LoadToolBar(UINT id)
{
    const auto set = resources::CurrentResources();
    if (!set || !GetWidget())
        return FALSE;
    auto found = set->toolbars.find(id);
    if (found == set->toolbars.end())
        return FALSE;
    ToolBarOf(GetWidget())->clear();
    ToolBarOf(GetWidget())->setIconSize(QSize(found->second.buttonWidth, found->second.buttonHeight));
    std::vector<QAction*> made;
    for (UINT command : found->second.buttons)
        made.push_back(AddButton(command, -1));
    LoadButtonImages(id, found->second, made);
    return TRUE;
}

std::vector<QImage> CToolBar::LoadStripCells(UINT id, int width, int height)
{
    std::vector<QImage> images;
    const auto set = resources::CurrentResources();
    if (!set || !set->bitmaps.count(id))
        return images;
    CBitmap strip;
    CImageList cells;
    if (!strip.LoadBitmap(id) || !cells.Create(width, height, ILC_COLOR32, 0, 0) || cells.Add(&strip, kStripMask) < 0)
    {
        platform::Log(platform::LogLevel::Error, "toolbar " + std::to_string(id) + ": no usable strip", __FILE__,
                      __LINE__, "CToolBar::LoadToolBar");
        return images;
    }
    for (int cell = 0; cell < cells.GetImageCount(); ++cell)
        images.push_back(cells.GetImage(cell));
    return images;
}

void CToolBar::LoadButtonImages(UINT id, const resources::ToolbarTemplate& bar, const std::vector<QAction*>& made)
{
    // The bitmap of the toolbar's id: a strip of one cell per button, separators skipped.
    const std::vector<QImage> cells = LoadStripCells(id, bar.buttonWidth, bar.buttonHeight);
    if (cells.empty())
        return;
    size_t cell = 0;
    for (size_t i = 0; i < bar.buttons.size() && i < made.size(); ++i)
    {
        if (bar.buttons[i] == 0)
            continue;
        if (cell >= cells.size())
        {
            platform::Log(platform::LogLevel::Error,
                          "toolbar " + std::to_string(id) + ": the strip has " + std::to_string(cells.size()) +
                              " cells, fewer than its buttons",
                          __FILE__, __LINE__, "CToolBar::LoadToolBar");
            break;
        }
        const QImage& image = cells[cell++];
        if (made[i])
            made[i]->setIcon(QIcon(QPixmap::fromImage(image)));
    }
}

int CToolBar::GetCount() const
{
    QToolBar* bar = ToolBarOf(GetWidget());
    return bar ? static_cast<int>(bar->actions().size()) : 0;
}

UINT CToolBar::GetItemID(int index) const
{
    QToolBar* bar = ToolBarOf(GetWidget());
    if (!bar || index < 0 || index >= bar->actions().size())
        return 0;
    return bar->actions()[index]->data().toUInt();
}

int CToolBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemID(i) == id)
            return i;
    return -1;
}

QAction* CToolBar::Action(UINT id) const
{
    const int index = CommandToIndex(id);
    return index < 0 ? nullptr : ToolBarOf(GetWidget())->actions()[index];
}

void CToolBar::SetButtonText(int index, const char* text)
{
    QToolBar* bar = ToolBarOf(GetWidget());
    if (bar && index >= 0 && index < bar->actions().size())
        bar->actions()[index]->setText(QString::fromUtf8(text ? text : ""));
}

CEdit* CToolBar::InsertEditBox(int index, UINT id, int width)
{
    QToolBar* bar = ToolBarOf(GetWidget());
    if (!bar)
        return nullptr;
    auto* edit = new CEdit;
    if (!edit->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, CRect(0, 0, width, 20), this,
                      id))
    {
        delete edit;
        return nullptr;
    }
    edit->SetDeleteWithWindow(true);
    QAction* old = Action(id);
    const QList<QAction*> actions = bar->actions();
    QAction* before = old ? old : (index >= 0 && index < actions.size() ? actions[index] : nullptr);
    QAction* holder = bar->insertWidget(before, edit->GetWidget());
    holder->setData(id);
    if (old)
    {
        bar->removeAction(old);
        delete old;
    }
    return edit;
}

CEdit* CToolBar::GetEditBox(UINT id) const
{
    return dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id)));
}

BOOL CToolBar::IsButtonEnabled(UINT id) const
{
    QAction* action = Action(id);
    return action && action->isEnabled() ? TRUE : FALSE;
}

BOOL CToolBar::IsButtonChecked(UINT id) const
{
    QAction* action = Action(id);
    return action && action->isChecked() ? TRUE : FALSE;
}

void CToolBar::PressButton(UINT id)
{
    if (QAction* action = Action(id); action && action->isEnabled())
        action->trigger();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        const UINT id = GetItemID(i);
        if (!id)
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pOther = this;
        ui.DoUpdate(target, disableIfNoHandler);
        QAction* action = ToolBarOf(GetWidget())->actions()[i];
        if (ui.m_bEnableChanged)
            action->setEnabled(ui.m_bEnabled != FALSE);
        if (ui.m_bCheckChanged)
        {
            action->setCheckable(true);
            action->setChecked(ui.m_nCheck != 0);
        }
        if (ui.m_bTextChanged)
            action->setText(ui.m_strText.Q());
    }
}
