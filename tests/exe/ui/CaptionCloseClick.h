#pragma once
// A user's click on the close button of a dialog's caption bar, through the dialog's window
// as the platform delivers it.
#include "VantrelDlg.h"

#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

// FALSE when the dialog shows no close button or has no window yet.
inline bool ClickCaptionClose(CVantrelDlg& dialog)
{
    const CRect button = dialog.m_wndCaptionBar.GetCaptionElement(0).m_rect;
    QWidget* top = dialog.GetWidget();
    QWindow* window = top ? top->windowHandle() : nullptr;
    if (button.IsRectEmpty() || !window)
        return false;
    const QPoint at =
        dialog.m_wndCaptionBar.GetWidget()->mapTo(top, QPoint(button.CenterPoint().x, button.CenterPoint().y));
    // Away first: a move to where the cursor already is sends nothing.
    QTest::mouseMove(window, QPoint(at.x() - 60, at.y() + 40));
    QTest::mouseMove(window, at);
    const QPointer<QWindow> alive(window);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    // The button acts on the press; a window that went takes no release.
    if (alive)
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}
