#pragma once
// A find pane's find box as a user types in it: the edit of its combo box, and a text
// typed over what the box held, then Enter.
#include "CComboBox.h"
#include "VantrelFindPane.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

inline QLineEdit* FindPaneEdit(CVantrelFindPane& pane)
{
    auto* combo = qobject_cast<QComboBox*>(pane.GetComboBox(1298)->GetWidget());
    return combo ? combo->lineEdit() : nullptr;
}

inline void TypeFindText(CVantrelFindPane& pane, const CString& text)
{
    QLineEdit* edit = FindPaneEdit(pane);
    if (!edit)
        return;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text.Q());
    QTest::keyClick(edit, Qt::Key_Return);
}
