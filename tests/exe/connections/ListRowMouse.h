#pragma once
// Real mouse events on the rows of a list control's table: a left click, and a right
// click whose context menu command is chosen.
#include "CWnd.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

struct ListRowMouse
{
    static ListCtrlView* Table(CWnd& list) { return dynamic_cast<ListCtrlView*>(list.GetWidget()); }
    static QPoint RowCenter(CWnd& list, int row)
    {
        ListCtrlView* table = Table(list);
        return table->visualRect(table->model()->index(row, 0)).center();
    }
    static void ClickRow(CWnd& list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(Table(list)->viewport(), Qt::LeftButton, modifiers, RowCenter(list, row));
        QCoreApplication::processEvents();
    }
    // Right-clicks the row and chooses the command from the context menu, which must offer it.
    static void ChooseOnRow(CWnd& list, int row, UINT command)
    {
        PopupItemStates states;
        ChooseFromNextPopup(command, &states);
        QWidget* viewport = Table(list)->viewport();
        QWidget* top = viewport->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          viewport->mapTo(top, RowCenter(list, row)));
        QCoreApplication::processEvents();
        ASSERT_TRUE(states.enabled[command]) << command << " is offered";
    }
};
