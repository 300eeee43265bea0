#include "CStatusBar.h"

#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "ResourceStrings.h"

#include <QtCore/QVariant>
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

// The text as set: the label shows it formatted.
const char* const kPaneTextProperty = "vantrel_pane_text";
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
            label->setText(text);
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
    CString label;
    CString value;
    if (SplitPaneText(whole, label, value))
    {
        pane->setTextFormat(Qt::RichText);
        pane->setText("<b>" + label.Q().toHtmlEscaped() + "</b>: " + value.Q().toHtmlEscaped());
    }
    else
    {
        pane->setTextFormat(Qt::PlainText);
        pane->setText(whole.Q());
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    QLabel* pane = Pane(GetWidget(), index);
    if (!pane)
        return CString();
    const QVariant text = pane->property(kPaneTextProperty);
    return CString(text.isValid() ? text.toString() : pane->text());
}

BOOL CStatusBar::GetPaneParts(int index, CString& label, CString& value) const
{
    if (!Pane(GetWidget(), index))
        return FALSE;
    return SplitPaneText(GetPaneText(index), label, value);
}

BOOL CStatusBar::SplitPaneText(const CString& text, CString& label, CString& value)
{
    const QString whole = text.Q();
    const qsizetype lineBreak = whole.indexOf('\n');
    if (lineBreak < 0 || lineBreak + 1 >= whole.size())
        return FALSE;
    QString first = whole.left(lineBreak);
    if (first.endsWith('\r'))
        first.chop(1);
    value = CString(first);
    label = CString(whole.mid(lineBreak + 1));
    return TRUE;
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
