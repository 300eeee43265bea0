#pragma once
// Graph windows joined as the frame's Join horizontally joins them: the main window that
// joined windows are made with, registered while it lives, and the merged window found.
#include "FrameTestSupport.h"

#include "AppWndLink.h"
#include "FramesResourceIds.h"
#include "ReportWindowClasses.h"
#include "VantrelMergedWnd.h"

#include <QtCore/QCoreApplication>

#include <memory>
#include <vector>

// On leaving (also after a failed assertion) the test's frame goes first, then this window's
// registration and the window itself.
template <class Frame> class JoiningAppWindow : public CountingFrame, public CVantrelAppWndLink
{
public:
    explicit JoiningAppWindow(std::unique_ptr<Frame>& frame) : m_frame(frame) {}
    ~JoiningAppWindow() override
    {
        if (m_frame && m_frame->GetSafeHwnd())
            m_frame->DestroyWindow();
        QCoreApplication::processEvents();
        if (m_bRegistered)
            UnregisterAppWnd(this);
        if (GetSafeHwnd())
            DestroyWindow();
    }
    JoiningAppWindow(const JoiningAppWindow&) = delete;
    JoiningAppWindow& operator=(const JoiningAppWindow&) = delete;
    bool Start()
    {
        if (!LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW))
            return false;
        RegisterAppWnd(this);
        m_bRegistered = true;
        return true;
    }

private:
    std::unique_ptr<Frame>& m_frame;
    bool m_bRegistered = false;
};

// The frame's Join horizontally; the merged window it made, null when none.
inline CVantrelMergedWnd* JoinHorizontally(CMainFrame& frame)
{
    frame.SendMessage(WM_COMMAND, ID_FRAME_JOIN_HORZ, 0);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    std::vector<CVantrelMDIChildWndEx*> children;
    frame.GetChildWnds(&children);
    CVantrelMergedWnd* merged = nullptr;
    for (CVantrelMDIChildWndEx* child : children)
        if (auto* found = dynamic_cast<CVantrelMergedWnd*>(child))
            merged = found;
    return merged;
}
