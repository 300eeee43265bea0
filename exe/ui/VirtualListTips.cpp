// Cell tips: the preferences that time and limit them, the tracking tooltip beside the
// cell under the mouse, its text and the one-line status tip.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "CMFCPopupMenu.h"
#include "CodeLookups.h"
#include "DataManagerLink.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "TipTextLimit.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelToolTipCtrl.h"
#include "WindowRouting.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

namespace
{
constexpr int kTipTrackOffset = 15;
// A cell whose text and this margin fit its width needs no tip.
constexpr int kTipFitMargin = 12;

UINT_PTR ListTipToolId(CListCtrl* list)
{
    return reinterpret_cast<UINT_PTR>(list->GetSafeHwnd());
}
} // namespace

void CVirtualList::LoadTipPreferences()
{
    m_nTipMaxChars = TextToInt(CVantrelPreferences::GetString("TipMaxChars", "2500"));
    m_nTipInitialDelay = TextToInt(CVantrelPreferences::GetString("TipInitialDelay", "1000"));
    m_nTipVisibleDelay = TextToInt(CVantrelPreferences::GetString("TipVisibleDelay", "10000"));
    m_nTipReshowDelay = TextToInt(CVantrelPreferences::GetString("TipReshowDelay", "400"));
    m_bHideTableTips = CVantrelPreferences::GetInt("HideTableTips", 0) != 0;
}

CString CVirtualList::PrepareTipText(const CString& strText)
{
    CString text = strText;
    text.Replace(" - ", "\n - ");
    return LimitTipText(text, m_nTipMaxChars);
}

void CVirtualList::CreateTipWindow()
{
    CListCtrl* list = GetListWindow();
    if (!list || !list->GetSafeHwnd() || (m_pTipWindow && m_pTipWindow->GetSafeHwnd()))
        return;
    auto tip = std::make_unique<CVantrelToolTipCtrl>();
    if (!tip->Create(list, TTS_NOPREFIX))
        return;
    tip->Activate(TRUE);
    if (CVantrelPreferences::GetInt("OverrideFont", 0) != 0)
        if (CVantrelFont* font = CVantrelPreferences::GetFont(); font && font->GetSafeHandle())
            tip->SetFont(font, FALSE);
    tip->SetDescription(CString());
    tip->AddTool(list, " ");
    m_pTipWindow = std::move(tip);
}

void CVirtualList::ShowCellTip()
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || IsListBusy() || !list || CMFCPopupMenu::GetActiveMenu())
        return;
    CreateTipWindow();
    GetHeaderCtrl();
    if (m_pTipWindow)
        m_pTipWindow->Activate(TRUE);
    CString text = GetCellTipText(TRUE);
    if (text.IsEmpty() || !m_pTipWindow || m_bHideTableTips)
    {
        HideTips();
        return;
    }
    text = PrepareTipText(text);
    const UINT_PTR id = ListTipToolId(list);
    m_pTipWindow->UpdateTipText(text, list, id);
    CPoint screen = m_ptMouse;
    list->ClientToScreen(&screen);
    m_pTipWindow->TrackPosition(screen.x + kTipTrackOffset, screen.y);
    m_pTipWindow->TrackActivate(TRUE, list, id);
    if (CWnd* timers = GetTimerWindow())
        timers->SetTimer(kTimerHideTip, static_cast<UINT>(std::max(1, m_nTipVisibleDelay)), nullptr);
    // The following tips come sooner.
    m_nTipInitialDelay = m_nTipReshowDelay;
}

void CVirtualList::HideTips()
{
    if (!IsValid())
        return;
    HideTabPreviews();
    if (m_pTipWindow && m_pTipWindow->GetSafeHwnd())
    {
        if (CListCtrl* list = GetListWindow())
            m_pTipWindow->TrackActivate(FALSE, list, ListTipToolId(list));
        m_pTipWindow->Activate(FALSE);
    }
    if (CWnd* timers = GetTimerWindow(); timers && timers->GetSafeHwnd())
    {
        timers->KillTimer(kTimerShowTip);
        timers->KillTimer(kTimerHideTip);
    }
}

CString CVirtualList::GetCellTipText(BOOL bWithHeading)
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || IsListBusy() || !list || CMFCPopupMenu::GetActiveMenu())
        return CString();
    RECT cell{};
    int column = -1;
    const int row = CellAtPoint(m_ptMouse, &cell, &column);
    if (row < 0 || column < 0)
        return CString();
    CString cellText = list->GetItemText(row, column);
    cellText.TrimRight();
    m_strLastTipCell = cellText;
    CString tip;
    bool decoded = false;
    if (IDataManagerLink* link = GetDataManager())
    {
        if (link->IsRunning())
            return CString();
        CODBCDataManager* manager = GetOwnerManager();
        if (manager && manager->GetRecordCount() > 0 && (list->GetStyle() & LVS_OWNERDATA))
        {
            decoded = true;
            if (m_nCalcMode != 0 && (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
                tip = GetColumnCalcText(row, column);
            else
                tip = manager->FormatValue(column, cellText, row);
        }
    }
    // Lists of programs name them in a column headed "PROGRAM...": the tip describes the program.
    if (!decoded && (m_nListKind == 3 || m_nListKind == 9))
    {
        CString heading = list->GetColumnHeading(column);
        heading.MakeUpper();
        if (heading.Left(7) == "PROGRAM")
            tip = LookupProgramDescription(cellText, dynamic_cast<IVantrelWindow*>(this));
    }
    tip.TrimRight();
    if (tip == "<ignore>" || tip == cellText)
        return CString();
    if (tip.IsEmpty())
    {
        if (m_bHideTableTips || cellText.IsEmpty())
            return CString();
        const QFontMetrics metrics(list->GetWidget()->font());
        if (metrics.horizontalAdvance(cellText.Q()) + kTipFitMargin < (cell.right - cell.left) + 2)
            return CString();
        // A cut cell shows in full.
        return cellText;
    }
    return bWithHeading ? cellText + ": " + tip : tip;
}

void CVirtualList::UpdateStatusTip()
{
    CString text = GetCellTipText(FALSE);
    text.Replace("\r\n", "  ");
    text.Replace("\n", " ");
    if (!text.IsEmpty())
    {
        int column = -1;
        if (CellAtPoint(m_ptMouse, nullptr, &column) >= 0 && column >= 0)
        {
            CString heading = GetColumnHeading(column);
            heading.Replace("\n", " ");
            if (!heading.IsEmpty())
                text += "\n" + heading;
        }
    }
    else if (!m_strDefaultStatusTip.IsEmpty())
        text = m_strDefaultStatusTip;
    m_strStatusHint = text;
}
