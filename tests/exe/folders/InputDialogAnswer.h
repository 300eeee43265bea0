#pragma once
// Types the text into the next input dialog once it is up and presses OK, as a user would;
// the dialog's title goes to title.
#include "PendingTestSteps.h"
#include "PumpUntil.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>

// The same for the next dialog of the class, the text typed into its field.
template <class Dialog> void AnswerNextDialog(UINT field, const CString& text, CString* title)
{
    // Dropped at the case's end when it has not run by then.
    CancelPendingModalStepsAtEachCaseEnd();
    auto* pending = new QObject(&PendingModalSteps());
    QTimer::singleShot(0, pending,
                       [pending, field, text, title]
                       {
                           // The wait below is the running case's own.
                           pending->setParent(nullptr);
                           pending->deleteLater();
                           Dialog* input = nullptr;
                           PumpUntil(
                               [&]
                               {
                                   for (QWidget* widget : QApplication::topLevelWidgets())
                                       if (auto* dialog = dynamic_cast<Dialog*>(CWnd::FromWidget(widget));
                                           dialog && widget->isVisible() && dialog->m_bInitDone)
                                           input = dialog;
                                   return input != nullptr;
                               },
                               30000);
                           if (!input)
                               return;
                           input->GetWindowText(*title);
                           input->SetDlgItemText(static_cast<int>(field), text);
                           QWidget* ok = input->GetDlgItem(IDOK)->GetWidget();
                           QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                       });
}

inline void AnswerNextInputDialog(const CString& text, CString* title)
{
    AnswerNextDialog<CVantrelInputDlg>(IDC_VALUE, text, title);
}

// For questions that follow one another inside one command: polls from a timer (which
// runs inside the menu's and the dialogs' own loops, and never blocks them) for the next
// input dialog, types the text and presses OK, or Cancel; then runs once the button is
// clicked, to answer the question that follows; the dialog's title goes to title.
inline void AnswerInputDialogThen(const CString& text, bool cancel, std::function<void()> then,
                                  CString* title = nullptr)
{
    CancelPendingModalStepsAtEachCaseEnd();
    auto* poll = new QTimer(&PendingModalSteps());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, text, cancel, then, title]
                     {
                         for (QWidget* widget : QApplication::topLevelWidgets())
                             if (auto* dialog = dynamic_cast<CVantrelInputDlg*>(CWnd::FromWidget(widget));
                                 dialog && widget->isVisible() && dialog->m_bInitDone)
                             {
                                 poll->stop();
                                 // Off the pending list before the answer: what follows may end the case.
                                 poll->setParent(nullptr);
                                 poll->deleteLater();
                                 if (title)
                                     dialog->GetWindowText(*title);
                                 dialog->SetDlgItemText(IDC_VALUE, text);
                                 QWidget* button = dialog->GetDlgItem(cancel ? IDCANCEL : IDOK)->GetWidget();
                                 QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                                 if (then)
                                     then();
                                 return;
                             }
                     });
    poll->start();
}
