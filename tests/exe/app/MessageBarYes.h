#pragma once
// Clicks Yes in a main window's message bar, with a real mouse click, once the bar asks the
// given question with its inline Yes/No; until then it looks every 20 ms.
#include "VantrelMsgBar.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

class MessageBarYes
{
public:
    MessageBarYes(CVantrelMsgBar& bar, const CString& question) : m_bar(bar), m_question(question)
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             if (m_bClicked || m_bar.GetMessageText() != m_question ||
                                 m_bar.GetElement(0).m_strLabel != "Yes")
                                 return;
                             m_bClicked = true;
                             const CRect yes = m_bar.GetElement(0).m_rect;
                             QTest::mouseClick(m_bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                               QPoint(yes.CenterPoint().x, yes.CenterPoint().y));
                         });
        m_timer.start(20);
    }
    bool Clicked() const { return m_bClicked; }
    void Stop() { m_timer.stop(); }

private:
    CVantrelMsgBar& m_bar;
    CString m_question;
    QTimer m_timer;
    bool m_bClicked = false;
};
