#pragma once
// A dialog's edit, or an editable combo box through its edit, emptied and typed into as a
// user does: a double click into it, Ctrl+A, Delete, then the keys.
#include "CWnd.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

inline void TypeIntoControl(CWnd& dialog, int id, const QString& text)
{
    QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
    if (auto* combo = qobject_cast<QComboBox*>(edit); combo && combo->lineEdit())
        edit = combo->lineEdit();
    QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
