#include "VKCallStackListCtrl.h"

#include "CMenu.h"
#include "Cursor.h"
#include "DocumentOpener.h"
#include "HostNames.h"
#include "JobWaitIds.h"
#include "ListCommandIds.h"
#include "TextHelpers.h"
#include "VKCallStackProcNameDlg.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CVKCallStackListCtrl, CVirtualListCtrl)

BEGIN_MESSAGE_MAP(CVKCallStackListCtrl, CVirtualListCtrl)
ON_WM_CONTEXTMENU()
ON_COMMAND(CVKCallStackListCtrl::kDisplayProcName, OnDisplayProcName)
ON_COMMAND(CVKCallStackListCtrl::kLookupProgram, OnLookupProgram)
ON_COMMAND_RANGE(kCallStackReportBase, kCallStackReportBase + 249, OnCallStackReport)
END_MESSAGE_MAP()

CVKCallStackListCtrl::CVKCallStackListCtrl()
{
    // Call levels, offsets and addresses read as written.
    CVirtualList::DisableThousands();
}

CVKCallStackListCtrl::~CVKCallStackListCtrl() = default;

void CVKCallStackListCtrl::EnsureDefinition(CVantrelQueryDefinition* pDefinition)
{
    if (m_pDefinition || !pDefinition)
        return;
    m_pDefinition = std::make_unique<CVorskDataDefinition>(*pDefinition);
}

void CVKCallStackListCtrl::PrepareMenu(CMenu* pPopup)
{
    std::vector<int> rows;
    GetSelectedRows(rows);
    std::sort(rows.begin(), rows.end());
    m_pDefinition->m_strSelectedInterval = m_strInterval;
    bool lookup = false;
    if (rows.size() == 1)
    {
        const int row = rows.front();
        m_strTBTAddress = GetItemText(row, kTBTColumn);
        m_strPgmName = GetItemText(row, kProgramColumn);
        m_strModName = GetItemText(row, kModuleColumn);
        m_strProcName = GetItemText(row, kProcedureColumn);
        m_strOffset = GetItemText(row, kOffsetColumn);
        m_pDefinition->m_strTBTAddress = m_strTBTAddress;
        m_pDefinition->m_strPgmName = m_strPgmName;
        m_pDefinition->m_strModName = m_strModName;
        m_pDefinition->SetProcName(m_strProcName);
        m_pDefinition->m_strOffset = m_strOffset;
        lookup = IsInternalMode() && !m_strPgmName.IsEmpty();
    }
    else
    {
        m_pDefinition->m_arrStackSelection.clear();
        for (int row : rows)
            m_pDefinition->m_arrStackSelection.push_back(PadLeftZeros(GetItemText(row, kLevelColumn), 3) +
                                                        GetItemText(row, kTBTColumn));
    }
    pPopup->EnableMenuItem(kLookupProgram, lookup ? MF_ENABLED : MF_GRAYED);
    m_pDefinition->BuildCallStackReportsMenu(pPopup->GetSafeHmenu(), static_cast<int>(rows.size()));
    pPopup->EnableMenuItem(ID_LIST_ROW_PROPERTIES, !rows.empty() && !IsListBusy() ? MF_ENABLED : MF_GRAYED);
}

void CVKCallStackListCtrl::OnContextMenu(CWnd*, CPoint point)
{
    if (!m_pDefinition)
        return;
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kMenuID) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
        return;
    PrepareMenu(popup);
    CPoint cursor;
    GetCursorPos(&cursor);
    const CPoint at = point.x < 0 ? cursor : point;
    AddSearchMenuItems(popup, at.x, at.y);
    m_bMenuOpen = TRUE;
    const HWND self = GetSafeHwnd();
    const UINT command = TrackContextMenuCommand(popup, this, at.x, at.y, FALSE, FALSE);
    if (!IsWindow(self))
        return;
    m_bMenuOpen = FALSE;
    if (command)
        SendMessage(WM_COMMAND, command, 0);
}

void CVKCallStackListCtrl::OnDisplayProcName()
{
    const int row = GetFirstSelectedItem(this);
    if (row < 0 || !m_pProcNames)
        return;
    const int level = TextToInt(GetItemText(row, kLevelColumn));
    if (level < 0 || level >= static_cast<int>(m_pProcNames->size()))
        return;
    const CString& name = (*m_pProcNames)[static_cast<size_t>(level)];
    if (name.IsEmpty())
        return;
    if (m_pProcNameDlg && m_pProcNameDlg->GetSafeHwnd())
        m_pProcNameDlg->SetProcName(name);
    else
        m_pProcNameDlg = std::make_unique<CVKCallStackProcNameDlg>(name, this);
    if (!m_pProcNameDlg->GetSafeHwnd())
        return;
    m_pProcNameDlg->ShowWindowAndNotify(SW_RESTORE);
    m_pProcNameDlg->BringWindowToTop();
}

void CVKCallStackListCtrl::RefreshProcNameDlg()
{
    if (m_pProcNameDlg && m_pProcNameDlg->GetSafeHwnd() && m_pProcNameDlg->IsWindowVisible())
        OnDisplayProcName();
}

void CVKCallStackListCtrl::OnLookupProgram()
{
    if (m_strPgmName.IsEmpty())
    {
        MsgBox(this, "Program name not set", MB_ICONINFORMATION);
        return;
    }
    // The lookup page is the maker's own; without its address there is nothing to open.
    const CString address = CVantrelPreferences::GetString(kLookupSetting, "");
    if (!IsInternalMode() || address.IsEmpty())
        return;
    OpenURLOrFile(this, address + m_strPgmName);
}

void CVKCallStackListCtrl::OnCallStackReport(UINT nId)
{
    if (m_pDefinition)
        m_pDefinition->RunCallStackReport(static_cast<int>(nId));
}
