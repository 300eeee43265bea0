#pragma once
// Real mouse events on the rows of a list control's table: a left click, and a right
// click whose context menu command is chosen.
#include "CWnd.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"
#include "PumpUntil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

struct ListRowMouse
{
    static ListCtrlView* Table(CWnd& list) { return dynamic_cast<ListCtrlView*>(list.GetWidget()); }
    // The row's centre in the viewport, the row scrolled into view first as a user scrolls to it.
    // A frame laid out larger than its window (its last size change came before its
    // window's) is given a real resize of the window, as a user nudges a window whose
    // contents run past its edge, until the widget lies inside the window.
    // A widget that lies past its window's edge by the window's own layout (a page taller
    // than its sheet) stays there: a nudge that moves nothing is not tried again.
    static void FitToWindow(QWidget* widget)
    {
        QWidget* window = widget->window();
        auto inWindow = [widget, window] { return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()); };
        auto fits = [&] { return window->rect().contains(inWindow()); };
        for (int attempt = 0; attempt < 3 && !fits(); ++attempt)
        {
            const QRect before = inWindow();
            const QSize size = window->size();
            window->resize(size + QSize(1, 1));
            QCoreApplication::processEvents();
            window->resize(size);
            PumpUntil([&] { return fits() || inWindow() != before; }, 1000);
            if (inWindow() == before)
                break;
        }
    }
    // Only the part of the table inside its window counts: a frame laid out larger than its
    // window shows the rows below the window's edge to nobody.
    static QPoint RowCenter(CWnd& list, int row)
    {
        ListCtrlView* table = Table(list);
        FitToWindow(table->viewport());
        const QModelIndex index = table->model()->index(row, 0);
        // The viewport's part inside its window.
        auto shown = [table]
        {
            QWidget* viewport = table->viewport();
            const QRect inWindow(viewport->mapTo(viewport->window(), QPoint(0, 0)), viewport->size());
            const QRect visible = inWindow.intersected(viewport->window()->rect());
            return visible.translated(-inWindow.topLeft());
        };
        if (!shown().contains(table->visualRect(index)))
        {
            table->scrollTo(index);
            QCoreApplication::processEvents();
        }
        if (!shown().contains(table->visualRect(index)))
        {
            table->scrollTo(index, QAbstractItemView::PositionAtTop);
            QCoreApplication::processEvents();
        }
        const QRect cell = table->visualRect(index);
        const QRect visible = cell.intersected(shown());
        return visible.isEmpty() ? cell.center() : visible.center();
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
        // A menu may read the host before it shows: the choice waits for it.
        ChooseFromPopupWhenShown(command, &states);
        QWidget* viewport = Table(list)->viewport();
        QWidget* top = viewport->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          viewport->mapTo(top, RowCenter(list, row)));
        QCoreApplication::processEvents();
        ASSERT_TRUE(states.enabled[command]) << command << " is offered";
    }
    // A right click on the row as the window gets it.
    static void RightClickRow(CWnd& list, int row)
    {
        QWidget* viewport = Table(list)->viewport();
        QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          viewport->mapTo(viewport->window(), RowCenter(list, row)));
    }
    // The enabled commands from first to last of the row's menu and its submenus, with their
    // texts; the menu is closed again. Waits until pumping (which the wait does) shows the menu.
    static void ReadRowMenu(CWnd& list, int row, UINT first, UINT last, std::vector<std::pair<UINT, QString>>& found)
    {
        QTimer reader;
        reader.setInterval(10);
        QObject::connect(&reader, &QTimer::timeout,
                         [&]
                         {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (!menu)
                                 return;
                             std::vector<QMenu*> menus{menu};
                             for (size_t i = 0; i < menus.size(); ++i)
                                 for (QAction* action : menus[i]->actions())
                                     if (action->menu())
                                         menus.push_back(action->menu());
                                     else if (action->data().isValid() && action->isEnabled() &&
                                              action->data().toUInt() >= first && action->data().toUInt() <= last)
                                         found.emplace_back(action->data().toUInt(), action->text());
                             reader.stop();
                             menu->close();
                         });
        reader.start();
        RightClickRow(list, row);
        ASSERT_TRUE(PumpUntil([&] { return !reader.isActive(); }, 15000)) << "the row's menu shows";
    }
};
