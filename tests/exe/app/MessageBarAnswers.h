#pragma once
#include "VantrelMsgBar.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <map>
#include <vector>

// Clicks the button of that label in the main window's message bar, with a real mouse
// click, whenever the bar asks one of the questions
// (the whole question, or its end).
class MessageBarAnswers
{
public:
    MessageBarAnswers(CVantrelMsgBar& bar, std::map<CString, CString> answers) : m_bar(bar), m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             const CString shown = m_bar.GetMessageText();
                             auto found = m_answers.find(shown);
                             // A key that ends the question answers it too.
                             for (auto at = m_answers.begin(); found == m_answers.end() && at != m_answers.end(); ++at)
                                 if (!at->first.IsEmpty() && shown.Right(at->first.GetLength()) == at->first)
                                     found = at;
                             int element = -1;
                             for (int at = 0; found != m_answers.end() && at < 4 && element < 0; ++at)
                                 if (m_bar.GetElement(at).m_strLabel == found->second && m_bar.GetElement(at).m_nCommand != 0)
                                     element = at;
                             // The question taken (its button gone), the same one asked again is
                             // answered again.
                             if (element < 0)
                                 m_last.Empty();
                             if (element < 0 || shown == m_last)
                                 return;
                             m_last = shown;
                             m_clicked.push_back(found->first);
                             const CRect button = m_bar.GetElement(element).m_rect;
                             QTest::mouseClick(m_bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                               QPoint(button.CenterPoint().x, button.CenterPoint().y));
                         });
        m_timer.start(20);
    }
    std::vector<CString> m_clicked;

private:
    CVantrelMsgBar& m_bar;
    std::map<CString, CString> m_answers;
    CString m_last;
    QTimer m_timer;
};
