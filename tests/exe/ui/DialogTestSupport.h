#pragma once
// The fixture of the framework's own dialogs: the program's resource library and a
// main window that records what it is asked to show.
#include "ResourceLibrary.h"
#include "RoutingTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <functional>

#include <gtest/gtest.h>

struct DialogFixture : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }

    // Pumps until the condition holds or the time is up.
    static bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    bool FrameShowed(const CString& text) const
    {
        for (const TestAppWnd::Shown& shown : m_frame.ShownTexts())
            if (shown.text == text)
                return true;
        return false;
    }

    TestAppWnd m_frame;
};
