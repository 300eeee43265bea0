#pragma once
// The query definition sheet as a user answers it: the step runs once the modal sheet is
// up, and clicks reach its check boxes and buttons as real mouse events.
#include "CWnd.h"
#include "ListCellDelegate.h"
#include "ListCtrlView.h"
#include "QueryDefSheet.h"
#include "VirtualCheckBoxListCtrl.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>

// Runs the step on the query definition sheet once it is up (inside its modal loop).
inline void OnNextQuerySheet(std::function<void(CQueryDefSheet&)> step)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, step]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         auto* sheet = modal ? dynamic_cast<CQueryDefSheet*>(CWnd::FromWidget(modal)) : nullptr;
                         if (!sheet || !sheet->GetFieldPage().m_list.GetSafeHwnd())
                             return;
                         poll->stop();
                         poll->deleteLater();
                         step(*sheet);
                     });
    poll->start();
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
