#pragma once
// The graph window tests' fixture: a shown data viewer frame, 1000 × 800, that opens real
// report windows, with the graph definitions, report definitions and the graph window's
// classes installed as the program's start installs them.
#include "FrameTestSupport.h"

#include "DockingPaneClasses.h"
#include "FramesResourceIds.h"
#include "GraphDefinitions.h"
#include "GraphWindowDoubles.h"
#include "ReportDefinitionServices.h"
#include "ReportWindowClasses.h"
#include "VantrelGraphWnd.h"

#include <QtCore/QCoreApplication>

#include <memory>

struct GraphFrameTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        graphwndtest::ClaimViewClassNames();
        InstallGraphDefinitions();
        InstallReportDefinitions();
        RegisterGraphWindowClasses();
        frame = std::make_unique<CountingFrame>();
        frame->m_bOpenReportWindows = true;
        ASSERT_TRUE(frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1000, 800);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        frame.reset();
        RegisterReportWindowClass(kGraphWndClass, {});
        RegisterDockingPaneClass("CVantrelALTVIEWPane", nullptr);
        FrameTest::TearDown();
    }

    std::unique_ptr<CountingFrame> frame;
};
