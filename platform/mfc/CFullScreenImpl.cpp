#include "CFullScreenImpl.h"

#include "CFrameImpl.h"
#include "CFrameWnd.h"
#include "FrameLayout.h"
#include "Screen.h"
#include "WindowStyles.h"

namespace
{
CRect WorkAreaOf(const CRect& window)
{
    CRect best = platform::Screen().WorkArea();
    long long bestOverlap = -1;
    for (const platform::MonitorInfo& monitor : platform::Screen().Monitors())
    {
        CRect overlap;
        const long long area = overlap.IntersectRect(window, monitor.work)
                                   ? static_cast<long long>(overlap.Width()) * overlap.Height()
                                   : 0;
        if (area > bestOverlap)
        {
            bestOverlap = area;
            best = monitor.work;
        }
    }
    return best;
}
} // namespace

void CFullScreenImpl::ShowFullScreen(CFrameWnd* frame)
{
    if (!frame || !frame->GetSafeHwnd() || m_uiFullScreenID == static_cast<UINT>(-1))
        return;
    CRect window;
    frame->GetWindowRect(window);
    m_rectFramePrev = window;
    const CRect work = WorkAreaOf(window);
    // The client area, in screen coordinates, is what has to cover the work area.
    CRect reference = frame->GetClientAreaRect();
    frame->ClientToScreen(reference);
    CRect full(window.left - (reference.left - work.left), window.top - (reference.top - work.top),
               window.right + (work.right - reference.right), window.bottom + (work.bottom - reference.bottom));
    m_rectFullScreenWindow = full;
    m_bFullScreen = TRUE;
    frame->SetWindowPos(nullptr, full.left, full.top, full.Width(), full.Height(), SWP_NOZORDER);
}

void CFullScreenImpl::RestoreState(CFrameWnd* frame)
{
    if (!frame || !frame->GetSafeHwnd() || m_uiFullScreenID == static_cast<UINT>(-1))
        return;
    m_bFullScreen = FALSE;
    frame->SetWindowPos(nullptr, m_rectFramePrev.left, m_rectFramePrev.top, m_rectFramePrev.Width(),
                        m_rectFramePrev.Height(), SWP_NOZORDER);
}

void CFullScreenImpl::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (!info || !m_bFullScreen)
        return;
    info->ptMaxSize = POINT{m_rectFullScreenWindow.Width(), m_rectFullScreenWindow.Height()};
    info->ptMaxTrackSize = info->ptMaxSize;
}
