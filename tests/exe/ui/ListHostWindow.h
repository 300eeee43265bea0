#pragma once
// The dialog a list sits on in the list tests, with the error line the list's messages
// go to; every text it is given is kept in order.
#include "CListCtrl.h"
#include "CWnd.h"
#include "ListCtrlView.h"
#include "VantrelWindow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionSlider>

#include <vector>

class ListHostWindow : public CWnd, public IVantrelWindow, public IErrorLine
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }
    IErrorLine* GetErrorLine() override { return this; }
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL) override
    {
        m_vecTexts.push_back(text);
        return 0;
    }
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override
    {
        m_vecTexts.push_back(text);
        return 0;
    }
    std::vector<CString> m_vecTexts;
};

// The texts of one column, top row first.
inline std::vector<CString> ListColumnTexts(const CListCtrl& list, int column)
{
    std::vector<CString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column));
    return texts;
}

// A real right button click on a row, through the top window as the platform delivers
// it: the press also asks for the context menu.
inline void RightClickListRow(const CListCtrl& list, int row)
{
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    if (!view)
        return;
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QWidget* top = view->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, view->viewport()->mapTo(top, cell.center()));
    QCoreApplication::processEvents();
}

// A real mouse click on a heading of the list window, with the keys held.
inline void ClickListHeading(const CListCtrl& list, int column, Qt::KeyboardModifiers keys = Qt::NoModifier,
                             Qt::MouseButton button = Qt::LeftButton)
{
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    if (!view)
        return;
    QHeaderView* header = view->horizontalHeader();
    QTest::mouseClick(header->viewport(), button, keys,
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

// A real wheel turn over the table's top row.
inline void WheelListTopRow(ListCtrlView& table, int delta)
{
    QWidget* viewport = table.viewport();
    const QPoint at = table.visualRect(table.model()->index(table.rowAt(0), 0)).center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// A click on the shown vertical scroll bar's page-down area below the slider.
inline void ClickListPageDown(ListCtrlView& table)
{
    QScrollBar* bar = table.verticalScrollBar();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, page.center());
}
