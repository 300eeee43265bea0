#pragma once
// The filter dialog as a user fills it: clicks on its controls, the operator stepped to by
// the keyboard, a value typed.
#include "ColumnDialogIds.h"
#include "VantrelFilterDlg.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

inline QWidget* DialogControl(CVantrelFilterDlg& dialog, UINT id)
{
    CWnd* control = dialog.GetDlgItem(static_cast<int>(id));
    return control ? control->GetWidget() : nullptr;
}

inline void ClickControl(CVantrelFilterDlg& dialog, UINT id)
{
    QWidget* widget = DialogControl(dialog, id);
    ASSERT_NE(widget, nullptr) << id;
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The operator chosen by the keyboard in the closed combo box, as a user steps to it.
inline void ChooseOperator(CVantrelFilterDlg& dialog, int code)
{
    QWidget* combo = DialogControl(dialog, IDC_FILTER_OPERATOR);
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int step = 0; step < code; ++step)
        QTest::keyClick(combo, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.m_wndOperator.GetCurSel(), code);
}

inline void TypeValue(CVantrelFilterDlg& dialog, const char* text)
{
    QWidget* edit = DialogControl(dialog, IDC_FILTER_VALUE);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keySequence(edit, QKeySequence::SelectAll);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
