#pragma once
// What every test of a wizard hosted in a main window's child does: find the wizard, wait
// for the page it shows, and click its controls where a user points.
#include "CWnd.h"
#include "PumpUntil.h"
#include "VantrelMDIChildWndEx.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <vector>

// The edit clicked, emptied and typed into, as a user does.
inline void ClickAndType(CWnd& dialog, int id, const QString& text)
{
    QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The combo box's row chosen by keys, as a user does: Home, then Down to the row.
inline void ChooseRowByKeys(CWnd* combo, int row)
{
    ASSERT_NE(combo, nullptr);
    QWidget* widget = combo->GetWidget();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(widget, Qt::Key_Down);
}

// The wizard of that class in one of the frame's child windows, null when none is open.
template <typename Sheet, typename Frame> Sheet* HostedWizardOf(Frame& frame)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    frame.GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        if (auto* sheet = dynamic_cast<Sheet*>(child->m_pWizSheet))
            return sheet;
    return nullptr;
}

// The active page once it is of that class, initialised and idle; null when it never is.
template <typename Page, typename Sheet> Page* ShowingPage(Sheet& sheet)
{
    Page* page = nullptr;
    PumpUntil(
        [&]
        {
            page = dynamic_cast<Page*>(sheet.GetActivePage());
            return page && page->m_bInitDialogDone && !page->IsBusy();
        },
        30000);
    return page;
}

inline void ClickControl(CWnd* control)
{
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control->GetWidget(), Qt::LeftButton);
}

// A radio button or check box clicked on its box: a click beside its text misses it.
inline void ClickBox(CWnd* button)
{
    ASSERT_NE(button, nullptr);
    QWidget* widget = button->GetWidget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
}
