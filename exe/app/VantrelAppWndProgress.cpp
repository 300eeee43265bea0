// The main window's progress bar in pane 1 of its status bar, which the dialogs and
// views that have no progress window of their own feed with their counts.
#include "VantrelAppWnd.h"

#include "CProgressCtrl.h"
#include "ControlMessages.h"
#include "ViewRecords.h"

#include <memory>

namespace
{
constexpr int kProgressPane = 1;
constexpr UINT kStatusProgressId = 0xE7F0;
} // namespace

CProgressCtrl* CVantrelAppWnd::GetStatusProgress() const
{
    auto* progress = dynamic_cast<CProgressCtrl*>(m_pStatusProgress);
    return progress && IsWindow(progress->GetSafeHwnd()) ? progress : nullptr;
}

CProgressCtrl* CVantrelAppWnd::ShowStatusProgress(const CString& text, int count)
{
    CVantrelStatusBar& bar = GetStatusBar();
    if (!IsWindow(GetSafeHwnd()) || !IsWindow(bar.GetSafeHwnd()))
        return nullptr;
    CRect rect;
    bar.GetItemRect(kProgressPane, rect);
    CProgressCtrl* progress = GetStatusProgress();
    if (!progress)
    {
        auto made = std::make_unique<CProgressCtrl>();
        if (!made->Create(nullptr, "", WS_CHILD | WS_VISIBLE | PBS_SMOOTH, rect, &bar, kStatusProgressId))
            return nullptr;
        made->SetStep(1);
        delete m_pStatusProgress;
        m_pStatusProgress = made.release();
        progress = GetStatusProgress();
        if (!progress)
            return nullptr;
    }
    if (!text.IsEmpty())
        bar.SetPaneText(kProgressPane, text.GetString(), TRUE);
    progress->MoveWindow(rect);
    progress->ShowWindow(SW_SHOW);
    // The whole count: a 16-bit range would wrap above 65,535.
    progress->SetRange32(1, count);
    progress->SetPos(1);
    return progress;
}

void CVantrelAppWnd::HideStatusProgress()
{
    CProgressCtrl* progress = GetStatusProgress();
    if (!progress)
        return;
    progress->ShowWindow(SW_HIDE);
    CVantrelStatusBar& bar = GetStatusBar();
    if (IsWindow(bar.GetSafeHwnd()))
        bar.SetPaneText(kProgressPane, "", TRUE);
}

LRESULT CVantrelAppWnd::OnProgressRecord(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CProgressRecord> record(reinterpret_cast<CProgressRecord*>(lParam));
    if (record)
        ShowStatusProgress(record->m_strText, record->m_nCount);
    return 0;
}
