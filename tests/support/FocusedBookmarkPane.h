#pragma once
// A docking pane with a bookmark of its own, docked as the main window's first pane, its edit
// box clicked so that the focus is in it, as a user leaves it before a bookmark command.
#include "CEdit.h"
#include "CFrameWnd.h"
#include "VantrelPane.h"

#include <QtTest/QTest>

class FocusedBookmarkPane : public CVantrelPane
{
public:
    CString GetBookmarkText() override { return "type=PaneBookmark,sys=SIMHOST"; }
    // Whether the pane stands docked with the focus in its edit box.
    bool DockAndFocus(CFrameWnd& frame)
    {
        if (!Create("Find", &frame, CRect(0, 0, 400, 60), TRUE, 4711, WS_CHILD | WS_VISIBLE | CBRS_TOP))
            return false;
        EnableDocking(CBRS_ALIGN_TOP);
        frame.DockPane(this);
        const CRect box(5, 5, 200, 25);
        if (!m_edit.Create("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, box, this, 1298))
            return false;
        AddChildWindow(&m_edit, box, 0);
        frame.RecalcLayout();
        QTest::mouseClick(m_edit.GetWidget(), Qt::LeftButton);
        return true;
    }

private:
    CEdit m_edit;
};
