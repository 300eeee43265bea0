#pragma once
// Steps of the job-wait wizard tests: the wizard a main window hosts, the page showing once
// it has initialised, and a real click on a control.
#include "PumpUntil.h"
#include "VKWizSheet.h"
#include "VantrelMDIChildWndEx.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

// The job-wait wizard in one of the frame's child windows, null when none is open.
template <typename Frame> CVKWizSheet* HostedVKWizard(Frame& frame)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    frame.GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        if (auto* sheet = dynamic_cast<CVKWizSheet*>(child->m_pWizSheet))
            return sheet;
    return nullptr;
}

// The active page once it is of that class, initialised and idle; null when it never is.
template <typename Page> Page* ShowingPage(CVKWizSheet& sheet)
{
    Page* page = nullptr;
    PumpUntil(
        [&]
        {
            page = dynamic_cast<Page*>(sheet.GetActivePage());
            return page && page->m_bInitDialogDone && !page->IsBusy();
        },
        30000);
    return page;
}

inline void ClickControl(CWnd* control)
{
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control->GetWidget(), Qt::LeftButton);
}
