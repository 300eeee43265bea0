#include "VantrelDataViewerEditCtrl.h"

#include "MainFrameLink.h"
#include "RecordPosition.h"
#include "VantrelWindow.h"

IMPLEMENT_DYNAMIC(CVantrelDataViewerEditCtrl, CMFCToolBarEditCtrl)

namespace
{
constexpr UINT kShowBalloonTip = 0x1503;
}

BOOL CVantrelDataViewerEditCtrl::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN && m_pFrame &&
        IsWindow(m_pFrame->GetSafeHwnd()))
    {
        auto* window = dynamic_cast<IVantrelWindow*>(m_pFrame);
        CMainFrameLink* frame = window ? window->GetOwnerFrame() : nullptr;
        CString text;
        GetWindowText(text);
        int row = 0;
        if (frame && !ParseRecordPosition(text, row))
            frame->SetError("Record position must be a whole number of at least 1: " + text, 0, 0, 0, FALSE, FALSE);
        else if (frame)
        {
            frame->SetError("Changing record position to " + text, 0, 0, 0, FALSE, FALSE);
            frame->SetActiveViewRecordPos(CString(text.Q().trimmed()));
        }
    }
    return CMFCToolBarEditCtrl::PreTranslateMessage(message);
}

BOOL CVantrelDataViewerEditCtrl::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == kShowBalloonTip)
    {
        *result = TRUE;
        return TRUE;
    }
    return CMFCToolBarEditCtrl::HandleControlMessage(message, wParam, lParam, result);
}
