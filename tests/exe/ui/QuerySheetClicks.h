#pragma once
// The query definition sheet as a user answers it: the step runs once the modal sheet is
// up, and clicks reach its check boxes and buttons as real mouse events.
#include "CWnd.h"
#include "ListCellDelegate.h"
#include "ListCtrlView.h"
#include "NextModalDialog.h"
#include "QueryDefSheet.h"
#include "VirtualCheckBoxListCtrl.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Runs the step on the query definition sheet once it is up (inside its modal loop).
inline void OnNextQuerySheet(std::function<void(CQueryDefSheet&)> step)
{
    OnNextModal<CQueryDefSheet>([](CQueryDefSheet& sheet) { return sheet.GetFieldPage().m_list.GetSafeHwnd() != nullptr; },
                                std::move(step));
}

inline void ClickBox(CVirtualCheckBoxListCtrl& list, int row)
{
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_NE(view, nullptr);
    const QRect box = ListCellDelegate::CheckBoxRect(view->visualRect(view->model()->index(row, 0)), view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

inline void ClickButton(CWnd& sheet, UINT id)
{
    CWnd* button = sheet.GetDlgItem(static_cast<int>(id));
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->IsWindowVisible()) << id;
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
}
