#pragma once
// A real right button click through the top window, which also asks for the context menu.
#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

inline void RightClickThroughWindow(QWidget* widget, QPoint point)
{
    QWidget* top = widget->window();
    QCursor::setPos(widget->mapToGlobal(point));
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, widget->mapTo(top, point));
    QCoreApplication::processEvents();
}
