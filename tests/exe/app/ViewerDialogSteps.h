#pragma once
// What the data viewer's dialog tests read and type in a dialog's controls.
#include "ModalDialogRun.h"
#include "UiIds.h"
#include "VantrelDlg.h"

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

// Types the text into the dialog's edit with the keyboard, replacing what it held.
inline void TypeKeysInto(CWnd& dialog, int id, const CString& text)
{
    QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text.ToStdString()));
}
