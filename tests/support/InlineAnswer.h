#pragma once
// Answers a window's inline question (the Yes and No buttons under its message bar) by a real
// click on the button once it shows, while ask runs; the question's text.
#include "CWnd.h"
#include "CoreMessages.h"
#include "UiIds.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <functional>

inline CString AnswerInlineQuestion(CWnd& window, int button, const std::function<void()>& ask)
{
    CString question;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         CWnd* answer = window.GetDlgItem(button);
                         if (!answer || !answer->IsWindowVisible())
                             return;
                         timer.stop();
                         if (CWnd* bar = window.GetDlgItem(ID_MESSAGE_BAR))
                             bar->GetWindowText(question);
                         QTest::mouseClick(answer->GetWidget(), Qt::LeftButton);
                     });
    timer.start();
    ask();
    return question;
}
