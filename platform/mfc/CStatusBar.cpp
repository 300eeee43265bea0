#include "CStatusBar.h"

#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "ResourceStrings.h"

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace
{
QLabel* Pane(QWidget* bar, int index)
{
    auto* layout = bar ? qobject_cast<QHBoxLayout*>(bar->layout()) : nullptr;
    if (!layout || index < 0 || index >= layout->count())
        return nullptr;
    return qobject_cast<QLabel*>(layout->itemAt(index)->widget());
}

// The text as set.
const char* const kPaneTextProperty = "vantrel_pane_text";

// The pane keeps its text, and so its size, but does not show it.
void HidePaneText(QLabel* pane, BOOL hide)
{
    QPalette palette = pane->palette();
    palette.setColor(QPalette::WindowText,
                     hide ? QColor(Qt::transparent) : QApplication::palette().color(QPalette::WindowText));
    pane->setPalette(palette);
}
} // namespace

QWidget* CStatusBar::CreateWidget(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    return bar;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    QWidget* bar = GetWidget();
    if (!bar || (!ids && count > 0))
        return FALSE;
    auto* layout = qobject_cast<QHBoxLayout*>(bar->layout());
    while (QLayoutItem* item = layout->takeAt(0))
    {
        delete item->widget();
        delete item;
    }
    m_ids.assign(ids, ids + count);
    for (int i = 0; i < count; ++i)
    {
        auto* label = new QLabel(bar);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A pane's initial text is its id's string (the indicator's name).
        QString text;
        if (ids[i] && resources::LoadStringText(ids[i], text))
        {
            label->setProperty(kPaneTextProperty, text);
            label->setText(text);
        }
        HidePaneText(label, m_bOwnerDrawnPanes);
        layout->addWidget(label, i == 0 ? 1 : 0);
    }
    return TRUE;
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_ids[static_cast<size_t>(index)] : 0;
}

int CStatusBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_ids[static_cast<size_t>(i)] == id)
            return i;
    return -1;
}

BOOL CStatusBar::SetPaneText(int index, const char* text, BOOL)
{
    QLabel* pane = Pane(GetWidget(), index);
    if (!pane)
        return FALSE;
    const CString whole(text ? text : "");
    pane->setProperty(kPaneTextProperty, whole.Q());
    pane->setTextFormat(Qt::PlainText);
    pane->setText(whole.Q());
    if (m_bOwnerDrawnPanes)
        GetWidget()->update();
    return TRUE;
}

void CStatusBar::SetOwnerDrawnPanes(BOOL on)
{
    m_bOwnerDrawnPanes = on;
    for (int i = 0; i < GetCount(); ++i)
        if (QLabel* pane = Pane(GetWidget(), i))
            HidePaneText(pane, on);
}

CString CStatusBar::GetPaneText(int index) const
{
    QLabel* pane = Pane(GetWidget(), index);
    if (!pane)
        return CString();
    const QVariant text = pane->property(kPaneTextProperty);
    return CString(text.isValid() ? text.toString() : pane->text());
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    m_ids[static_cast<size_t>(index)] = id;
    if (QLabel* pane = Pane(GetWidget(), index); pane && width > 0)
        pane->setMinimumWidth(width);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        const UINT id = m_ids[static_cast<size_t>(i)];
        if (!id)
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pOther = this;
        // Panes are never disabled for want of a handler.
        ui.DoUpdate(target, FALSE);
        if (ui.m_bTextChanged)
            SetPaneText(i, ui.m_strText.GetString());
        if (QLabel* pane = Pane(GetWidget(), i); pane && ui.m_bEnableChanged)
            pane->setEnabled(ui.m_bEnabled != FALSE);
    }
}
