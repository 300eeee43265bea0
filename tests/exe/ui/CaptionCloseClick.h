#pragma once
// A user's click on the close button of a dialog's caption bar, through the dialog's window
// as the platform delivers it, and the look of the strip beside the caption bar.
#include "FramelessWindow.h"
#include "VantrelDlg.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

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

// Over and on the strip between a dialog's caption bar and the window's right edge: true
// when nothing is drawn there, even under the mouse, and a click leaves the dialog open.
inline bool NothingBesideTheCaptionBar(CWnd& dialog, CWnd& captionBar)
{
    const HWND handle = dialog.GetSafeHwnd();
    QWidget* top = dialog.GetWidget();
    QWindow* window = top->windowHandle();
    QWidget* bar = captionBar.GetWidget();
    if (!window || !bar)
        return false;
    const QRect barRect(bar->mapTo(top, QPoint(0, 0)), bar->size());
    EXPECT_LT(barRect.right() + 8, top->width()) << "the caption bar ends short of the window's edge";
    // Up to the window's sizing border.
    const QRect strip(barRect.right() + 1, barRect.top() + 1,
                      top->width() - barRect.right() - 1 - platform::kFramelessBorder, barRect.height() - 2);
    const QPoint at = strip.center();
    QTest::mouseMove(window, QPoint(at.x() - 60, at.y() + 40));
    QTest::mouseMove(window, at);
    QCoreApplication::processEvents();
    const QImage picture = top->grab().toImage();
    const QRgb face = picture.pixel(strip.topLeft());
    int others = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            others += picture.pixel(x, y) != face ? 1 : 0;
    EXPECT_EQ(others, 0) << "nothing is drawn beside the caption bar";
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    if (IsWindow(handle))
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_TRUE(IsWindow(handle)) << "a click beside the caption bar closes nothing";
    return others == 0 && IsWindow(handle);
}
