#include "CMFCPopupMenuBar.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace
{
CString ItemText(const QAction* action)
{
    QString text = action->text();
    if (!action->shortcut().isEmpty())
        text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    return CString(text);
}
} // namespace

void CMFCPopupMenuBar::Build(QMenu* menu)
{
    m_buttons.clear();
    for (QAction* action : menu->actions())
    {
        Entry entry;
        entry.action = action;
        if (action->isSeparator())
        {
            entry.button = std::make_unique<CMFCToolBarButton>(0, -1);
            entry.button->m_nStyle |= TBBS_SEPARATOR;
        }
        else
        {
            const UINT id = action->menu() ? static_cast<UINT>(-1) : action->data().toUInt();
            entry.shown = ItemText(action);
            entry.button = std::make_unique<CMFCToolBarMenuButton>(id, nullptr, -1, entry.shown.GetString());
            if (!action->isEnabled())
                entry.button->m_nStyle |= TBBS_DISABLED;
            if (action->isChecked())
                entry.button->m_nStyle |= TBBS_CHECKED;
        }
        m_buttons.push_back(std::move(entry));
    }
}

void CMFCPopupMenuBar::SyncTexts()
{
    for (Entry& entry : m_buttons)
    {
        if (!entry.action || entry.action->isSeparator() || entry.button->m_strText == entry.shown)
            continue;
        entry.shown = entry.button->m_strText;
        // The part after the tab is the shortcut column, as the menu shows it.
        entry.action->setShortcut(QKeySequence());
        entry.action->setText(entry.shown.Q());
    }
}

CMFCToolBarButton* CMFCPopupMenuBar::GetButton(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].button.get() : nullptr;
}

int CMFCPopupMenuBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[static_cast<size_t>(i)].button->m_nID == id)
            return i;
    return -1;
}

BOOL CMFCPopupMenuBar::SetButtonText(int index, const char* text)
{
    CMFCToolBarButton* button = GetButton(index);
    if (!button)
        return FALSE;
    button->m_strText = CString(text);
    SyncTexts();
    return TRUE;
}
