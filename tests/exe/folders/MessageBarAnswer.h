#pragma once
// Clicks the first button (Yes) of the frame's message bar once the frame asks there, as a
// user would answer its question.
#include "CRect.h"
#include "MainFrm.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

inline void ClickMessageBarYesWhenAsked(CMainFrame& frame)
{
    auto* yes = new QTimer(frame.GetWidget());
    QObject::connect(yes, &QTimer::timeout, yes,
                     [&frame, yes]
                     {
                         if (!frame.m_bWaitingForAnswer)
                             return;
                         yes->stop();
                         const CRect rect = frame.GetMsgBar().GetElement(0).m_rect;
                         QTest::mouseClick(frame.GetMsgBar().GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                           QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
                         yes->deleteLater();
                     });
    yes->start(10);
}
