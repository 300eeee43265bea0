// The main frame's title, layout, non-client hit test and workstation load sampling.
#include "MainFrm.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FrameGeometry.h"
#include "FramesIds.h"
#include "Globals.h"
#include "MessageRouting.h"
#include "ProcessWatcherLink.h"
#include "ThreadHelpers.h"
#include "TitleFormats.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include "CMFCTabCtrl.h"
#include "CView.h"

namespace
{
UINT g_nLoadSamplePeriod = kLoadSamplePeriodMs;
constexpr int kMinTrackSize = 500;
constexpr double kWarnPercent = 70;
// A load that stays high warns every sample in the log, but the bar shows it once in this
// many samples (five minutes at ten seconds), so that it pushes no other message off.
constexpr int kLoadWarningBarEvery = 30;
} // namespace

void CMainFrame::SetLoadSamplePeriod(UINT milliseconds)
{
    g_nLoadSamplePeriod = milliseconds ? milliseconds : kLoadSamplePeriodMs;
}

UINT CMainFrame::GetLoadSamplePeriod()
{
    return g_nLoadSamplePeriod;
}

void CMainFrame::RedrawTitle()
{
    if (m_strTitleTemplate.IsEmpty() || !m_wndCaptionBar.GetSafeHwnd())
        return;
    CString current;
    GetWindowText(current);
    CView* view = GetActiveView();
    CWnd* viewFrame = view ? view->GetParentFrame() : nullptr;
    CString frameText;
    if (viewFrame)
        viewFrame->GetWindowText(frameText);
    const CString title =
        ComposeFrameTitle(m_strTitleTemplate, viewFrame != nullptr, frameText, IsElevated(), s_nReportMode);
    if (title == current)
        return;
    SetWindowText(title);
    const CString description = view ? CString(view->GetRuntimeClass()->m_lpszClassName) : CString();
    if (view && !description.IsEmpty())
    {
        if (m_iFrameKind == 1)
            m_strNotice.Format("%s - RedrawTitle - %s", description.GetString(), title.GetString());
        else
            m_strNotice.Format("%s %d - RedrawTitle - %s", description.GetString(), m_nFrameNumber,
                               title.GetString());
        VANTREL_LOG(m_strNotice, LOG_DEBUG, "CMainFrame::RedrawTitle");
    }
    m_wndCaptionBar.SetText(title);
    m_wndCaptionBar.RecalcLayout();
    m_wndCaptionBar.Invalidate();
}

void CMainFrame::RecalcLayout(BOOL bNotify)
{
    if (m_bCreating || m_bInLayout)
        return;
    m_bInLayout = true;
    const CString share = CVantrelPreferences::GetString("TabbedMinWidthPct2", "5");
    for (CMFCTabCtrl* tabs : GetVisibleTabCtrls())
    {
        CRect rect;
        tabs->GetWindowRect(rect);
        int maxWidth = 0;
        if (ComputeTabMaxWidth(share, rect.Width(), tabs->GetTabsNum(), maxWidth))
            tabs->SetTabMaxWidth(maxWidth);
    }
    if (!IsIconic())
        CMDIFrameWndEx::RecalcLayout(bNotify);
    m_bInLayout = false;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE && !g_bAppShuttingDown)
        Invalidate(TRUE);
    return CMDIFrameWndEx::WindowProc(message, wParam, lParam);
}

LRESULT CMainFrame::OnNcHitTestMsg(WPARAM, LPARAM lParam)
{
    CRect window;
    GetWindowRect(window);
    return MainFrameHitTest(window, CPoint(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))));
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (m_FullScreenMgrEx.IsFullScreen())
    {
        m_FullScreenMgrEx.OnGetMinMaxInfo(info);
        return;
    }
    info->ptMinTrackSize.x = kMinTrackSize;
    info->ptMinTrackSize.y = kMinTrackSize;
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    const HWND application = m_iFrameKind == 1 ? GetSafeHwnd() : GetAppWndHwnd();
    if (IsClosingOrInvalidWindow(application))
        return;
    if (nIDEvent != ID_TIMER_LOAD_SAMPLE)
    {
        Default();
        return;
    }
    KillTimer(ID_TIMER_LOAD_SAMPLE);
    SampleWorkstationLoad();
    if (IsWindow(GetSafeHwnd()))
        SetTimer(ID_TIMER_LOAD_SAMPLE, g_nLoadSamplePeriod, nullptr);
}

void CMainFrame::SampleWorkstationLoad()
{
    IProcessWatcher* watcher = GetProcessWatcher();
    if (!watcher)
        return;
    double processor = 0;
    double disk = 0;
    if (m_iFrameKind == 1)
    {
        // A busy watcher leaves the readings untouched: 0 for this tick.
        double commit = 0;
        watcher->CalcSnapshot(processor, commit, disk);
    }
    else
    {
        processor = watcher->GetLastProcessor();
        disk = watcher->GetDiskActive();
    }
    const double memory = watcher->GetCommitPercent();
    m_loadRuns.AddSample(processor, memory, disk);
    const bool capture = watcher->IsCaptureMode() != FALSE;
    const bool warned = [&]
    {
        if (!capture && processor < kWarnPercent && memory < kWarnPercent && disk < kWarnPercent)
            return false;
        const CString cpuText = m_loadRuns.GetText(CLoadThresholdRuns::kProcessor);
        const CString memoryText = m_loadRuns.GetText(CLoadThresholdRuns::kMemory);
        const CString diskText = m_loadRuns.GetText(CLoadThresholdRuns::kDisk);
        if (!capture && cpuText.IsEmpty() && memoryText.IsEmpty() && diskText.IsEmpty())
            return false;
        const CString details = watcher->CalcDetails();
        if (capture && details.IsEmpty())
            return false;
        m_strNotice.Format(capture ? "Captured %s stats: %s %s %s %s" : "Warning: %s %s %s %s %s",
                           GetPCName().GetString(), cpuText.GetString(), diskText.GetString(),
                           memoryText.GetString(), details.GetString());
        return true;
    }();
    if (!warned)
    {
        m_nLoadWarningsSinceShown = -1;
        return;
    }
    VANTREL_LOG(m_strNotice, LOG_WARN, "CMainFrame::OnTimer");
    if (m_nLoadWarningsSinceShown >= 0 && m_nLoadWarningsSinceShown + 1 < kLoadWarningBarEvery)
    {
        ++m_nLoadWarningsSinceShown;
        return;
    }
    m_nLoadWarningsSinceShown = 0;
    // The application window's bar, for the data viewers' warnings too.
    if (m_iFrameKind == 1)
        SetError(m_strNotice, 0, 0, 0, FALSE, FALSE);
    else
        PostMessageBarText(m_strNotice, nullptr, 0);
}
