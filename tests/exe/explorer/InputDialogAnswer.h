#pragma once
// Answers the next text question (CVantrelInputDlg) as a user does: from a timer that also
// runs inside menu and dialog loops, the text typed into its box and OK clicked.
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>

// The dialog's title goes to title; cancel clicks Cancel instead of OK; then runs once the
// button is clicked (to answer a question that follows).
inline void AnswerNextInput(const CString& text, CString* title, bool cancel = false, std::function<void()> then = {})
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, text, title, cancel, then]
                     {
                         for (QWidget* widget : QApplication::topLevelWidgets())
                             if (auto* dialog = dynamic_cast<CVantrelInputDlg*>(CWnd::FromWidget(widget));
                                 dialog && widget->isVisible() && dialog->m_bInitDone)
                             {
                                 poll->stop();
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
