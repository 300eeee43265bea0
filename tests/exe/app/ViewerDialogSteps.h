#pragma once
// What the data viewer's dialog tests read and type in a dialog's controls.
#include "ModalDialogRun.h"
#include "UiIds.h"
#include "VantrelDlg.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

// The dialog's message line.
inline CString DialogMessage(CVantrelDlg& dialog)
{
    CString text;
    if (CWnd* bar = dialog.GetDlgItem(ID_MESSAGE_BAR))
        bar->GetWindowText(text);
    return text;
}

// Also a property page's controls.
inline CString ControlText(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItem(id)->GetWindowText(text);
    return text;
}

inline void TypeInto(CVantrelDlg& dialog, int id, const CString& text)
{
    dialog.GetDlgItem(id)->SetWindowText(text);
}

// Types into an edit or an editable drop-down by clicks and keys, in place of what it held.
inline void RetypeInto(CWnd& dialog, int id, const QString& text)
{
    QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
    if (auto* combo = qobject_cast<QComboBox*>(edit); combo && combo->lineEdit())
        edit = combo->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // A drop-down completes what was typed inline from its entries.
    QTest::keyClick(edit, Qt::Key_Delete);
}

// Types the text into the dialog's edit with the keyboard, replacing what it held.
inline void TypeKeysInto(CWnd& dialog, int id, const CString& text)
{
    QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text.ToStdString()));
}
