#pragma once
// Steps of the job-wait wizard tests: the wizard a main window hosts, the page showing once
// it has initialised, and a real click on a control.
#include "HostedWizardSteps.h"
#include "VKWizSheet.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <vector>

// The job-wait wizard in one of the frame's child windows, null when none is open.
template <typename Frame> CVKWizSheet* HostedVKWizard(Frame& frame)
{
    return HostedWizardOf<CVKWizSheet>(frame);
}

// The edit's, or the editable combo's, text replaced by typing.
inline void TypeText(CWnd* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    QWidget* widget = field->GetWidget();
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        widget = combo->lineEdit();
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, text);
}

// The hosted job-wait wizard that passes the test, null when none does.
template <typename Frame, typename Test> CVKWizSheet* HostedVKWizardWhere(Frame& frame, const Test& test)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    frame.GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        if (auto* sheet = dynamic_cast<CVKWizSheet*>(child->m_pWizSheet); sheet && test(*sheet))
            return sheet;
    return nullptr;
}

// A click on the button, and a click on the command of the menu it opens. The menu opens
// inside the button's release, where it takes a click on its item, not a key.
inline void ChooseFromButtonMenu(CWnd* button, UINT command)
{
    QTimer chooser;
    chooser.setInterval(20);
    QObject::connect(&chooser, &QTimer::timeout,
                     [&]
                     {
                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         for (QAction* action : menu ? menu->actions() : QList<QAction*>())
                             if (action->data().toUInt() == command)
                             {
                                 chooser.stop();
                                 QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                                 return;
                             }
                     });
    chooser.start();
    ClickControl(button);
}

// The page's message line once it shows a text and the page is idle; empty when it never does.
template <typename Page> CString LineOnceShown(Page& page, int milliseconds = 30000)
{
    CString line;
    PumpUntil(
        [&]
        {
            page.GetMessageLine()->GetWindowText(line);
            return !line.IsEmpty() && !page.IsBusy();
        },
        milliseconds);
    return line;
}
