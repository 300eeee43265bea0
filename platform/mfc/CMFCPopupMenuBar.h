#pragma once
// The items of an open pop-up menu as toolbar buttons: a CMFCToolBarMenuButton per item
// (command id, text with its shortcut after a tab; (UINT)-1 for a submenu) and a
// separator button per separator. A text changed on a button shows the next time the
// menu paints.
#include "CMFCToolBarMenuButton.h"

#include <QtCore/QPointer>

#include <memory>
#include <vector>

class QAction;
class QMenu;

class CMFCPopupMenuBar
{
public:
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    CMFCToolBarButton* GetButton(int index) const;
    // The first button of the command, -1 for none.
    int CommandToIndex(UINT id) const;
    BOOL SetButtonText(int index, const char* text);

private:
    friend class CMFCPopupMenu;
    friend class PopupMenuWatcher;
    void Build(QMenu* menu);
    // Gives the menu's items the texts the buttons have now.
    void SyncTexts();

    struct Entry
    {
        std::unique_ptr<CMFCToolBarButton> button;
        QPointer<QAction> action;
        CString shown;
    };
    std::vector<Entry> m_buttons;
};
