#pragma once
// Types the text into the next input dialog once it is up and presses OK, as a user would;
// the dialog's title goes to title.
#include "PumpUntil.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

inline void AnswerNextInputDialog(const CString& text, CString* title)
{
    QTimer::singleShot(0,
                       [text, title]
                       {
                           CVantrelInputDlg* input = nullptr;
                           PumpUntil(
                               [&]
                               {
                                   for (QWidget* widget : QApplication::topLevelWidgets())
                                       if (auto* dialog = dynamic_cast<CVantrelInputDlg*>(CWnd::FromWidget(widget));
                                           dialog && widget->isVisible() && dialog->m_bInitDone)
                                           input = dialog;
                                   return input != nullptr;
                               },
                               30000);
                           if (!input)
                               return;
                           input->GetWindowText(*title);
                           input->SetDlgItemText(IDC_VALUE, text);
                           QWidget* ok = input->GetDlgItem(IDOK)->GetWidget();
                           QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                       });
}
