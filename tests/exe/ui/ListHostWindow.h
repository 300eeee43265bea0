#pragma once
// The dialog a list sits on in the list tests, with the error line the list's messages
// go to; every text it is given is kept in order.
#include "CListCtrl.h"
#include "CWnd.h"
#include "ListCtrlView.h"
#include "VantrelWindow.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>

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
