#include "SWIntervalReportPage.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "ResourceImages.h"
#include "CodeLookups.h"
#include "ControlMessages.h"
#include "AppWndLink.h"
#include "CMenu.h"
#include "Cursor.h"
#include "VantrelClipboard.h"
#include "WindowRouting.h"
#include "JobWaitIds.h"
#include "JobWaitLinks.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "KBDocumentLink.h"
#include "HelpTexts.h"
#include "IntervalPageLayout.h"
#include "SystemCache.h"
#include "UiIds.h"
#include "VantrelDlg.h"
#include "VantrelErrorDlg.h"
#include "JobWaitResourceIds.h"
#include "CCmdUI.h"
#include "ReportCatalog.h"
#include "ReportTree.h"
#include "SWIntervalGeneralInfo.h"
#include "SWIntervalReportPropSheet.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"
#include "WaitObjectStatement.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CSWIntervalReportPage, CAppPropertyPage)

namespace
{
const CString kJobTip = "This identifies the type of job or task.  Click the button for drill-down options.";
const CString kIntervalTip =
    "This notes the time interval captured.  An interval provides statistics between two snapshots.";
const CString kRefreshTip = "Refresh the window using the displayed interval number.";
const CString kNextActiveTip = "Go to the next active (CPU using) interval.";
const CString kSpinTip = "This modifies the interval number showing idle or active (CPU using) records.";
const CString kPreviousActiveTip = "Go to the previous active (CPU using) interval.";
} // namespace

BEGIN_MESSAGE_MAP(CSWIntervalReportPage, CAppPropertyPage)
ON_NOTIFY(UDN_DELTAPOS, CSWIntervalReportPage::kIntervalSpin, OnIntervalDeltaPos)
ON_BN_CLICKED(CSWIntervalReportPage::kRefreshButton, OnRefreshButton)
ON_BN_CLICKED(CSWIntervalReportPage::kNextActiveButton, OnNextActive)
ON_BN_CLICKED(CSWIntervalReportPage::kPreviousActiveButton, OnPreviousActive)
ON_BN_CLICKED(CSWIntervalReportPage::kPrimaryButton, OnGotoPrimaryThread)
ON_BN_CLICKED(CSWIntervalReportPage::kSQLClientButton, OnSQLClientDrillDown)
ON_BN_CLICKED(CSWIntervalReportPage::kWaitObjectButton, OnWaitObjectDrillDown)
ON_COMMAND_RANGE(kFirstWaitObjectCommand, kLastWaitObjectCommand, OnWaitObjectReport)
// The list's close can come before its choice is made current; the choice follows.
ON_CONTROL(CBN_CLOSEUP, CSWIntervalReportPage::kSQLClientCombo, OnSQLOptionChanged)
ON_CBN_SELCHANGE(CSWIntervalReportPage::kSQLClientCombo, OnSQLOptionChanged)
ON_COMMAND(CSWIntervalReportPage::kCopyQROHash, OnCopyQROHash)
ON_COMMAND(CSWIntervalReportPage::kCopyQROHashAndPlanID, OnCopyQROHashAndPlanID)
ON_COMMAND(CSWIntervalReportPage::kCopyPlanID, OnCopyPlanID)
ON_BN_CLICKED(CSWIntervalReportPage::kJobButton, OnJobDrillDown)
ON_BN_CLICKED(CSWIntervalReportPage::kHolderButton, OnHolderDrillDown)
ON_COMMAND(ID_SAVE_TO_KB, OnSaveToKB)
ON_UPDATE_COMMAND_UI(ID_SAVE_TO_KB, OnUpdateSaveToKB)
ON_WM_LBUTTONDOWN()
// Last: a button of these ranges without its own entry is not a drill-down command.
ON_COMMAND_RANGE(kHolderGraphBase, kThreadGraphBase + 1999, OnDrillDownReport)
ON_COMMAND_RANGE(kSystemJobGraphBase, kLastHolderReportCommand, OnDrillDownReport)
END_MESSAGE_MAP()


CSWIntervalReportPage::CSWIntervalReportPage(CVantrelQueryDefinition* pDefinition, UINT nTemplateID,
                                             const CString& strClassName)
    : CAppPropertyPage(nullptr, nTemplateID, pDefinition ? pDefinition->m_strSystemName : CString(), strClassName,
                       "Halvos")
{
    m_pParentQD = pDefinition;
    FillFromDefinition(pDefinition);
}

CSWIntervalReportPage::CSWIntervalReportPage(CODBCDataManager* pDataManager, UINT nTemplateID,
                                             const CString& strClassName)
    : CAppPropertyPage(pDataManager, nTemplateID, CString(), strClassName, "Halvos")
{
    m_strHeading = "Details";
    m_strRowLimit = "35";
    if (pDataManager)
    {
        m_pParentQD = pDataManager->m_pDefinition;
        FillFromDefinition(m_pParentQD);
    }
}

CSWIntervalReportPage::~CSWIntervalReportPage() = default;

void CSWIntervalReportPage::UseSheetDefinition(CVantrelQueryDefinition* pDefinition)
{
    if (m_pParentQD || !pDefinition)
        return;
    m_pParentQD = pDefinition;
    if (m_strSystemName.IsEmpty())
        m_strSystemName = pDefinition->m_strSystemName;
    FillFromDefinition(pDefinition);
    // The template follows the definition's component.
    m_nTemplateID = GetTemplateID();
}

void CSWIntervalReportPage::FillFromDefinition(CVantrelQueryDefinition* pDefinition)
{
    if (!pDefinition)
        return;
    m_strCollectionLibrary = pDefinition->GetLibraryName();
    m_strCollectionMember =
        pDefinition->m_strCurMember.IsEmpty() ? pDefinition->GetMemberName() : pDefinition->m_strCurMember;
    m_strReportVRM = pDefinition->GetReportVRM();
    if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(pDefinition);
        vorsk && vorsk->m_iComponentType == CVorskDataDefinition::kComponentType)
    {
        m_strPageTaskCount = vorsk->m_strTaskCount;
        m_strPageJobDesc = vorsk->m_strJobDesc.IsEmpty() ? vorsk->GetJobDesc() : vorsk->m_strJobDesc;
        m_strPageStackRRN = vorsk->m_strStackRRN;
    }
    else
    {
        m_bJobWaitData = false;
        if (auto* system = dynamic_cast<ISystemCollectionDefinition*>(pDefinition))
        {
            m_strPageTaskCount = system->GetTDE();
            m_strPageJobDesc = system->GetJobDesc();
        }
    }
}

CSWIntervalReportPropSheet* CSWIntervalReportPage::GetIntervalSheet() const
{
    return dynamic_cast<CSWIntervalReportPropSheet*>(GetPropertySheet());
}

void CSWIntervalReportPage::ShowMessage(const CString& text, int kind)
{
    SetError(text, kind, 0, 0, FALSE, TRUE);
}

CString CSWIntervalReportPage::ThreadTypeLabel(const CString& type)
{
    if (type == "T" || type == "V")
        return "System task:";
    if (type == "P")
        return "Primary thread:";
    if (type == "S")
        return "Secondary thread:";
    return type;
}

void CSWIntervalReportPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet || !sheet->GetSafeHwnd() || IsSQLRunning())
        return;
    if (GetDlgItem(kIntervalSpin) && !m_spinInterval.GetSafeHwnd())
        DDX_Control(pDX, kIntervalSpin, m_spinInterval);
    if (GetDlgItem(kSQLClientCombo) && !m_comboSQLClient.GetSafeHwnd())
        DDX_Control(pDX, kSQLClientCombo, m_comboSQLClient);
    if (CWnd* previous = GetDlgItem(kPreviousActiveButton))
        previous->SetWindowText("Find previous");
    if (GetDlgItem(kIntervalEdit))
        DDX_Text(pDX, kIntervalEdit, m_strInterval);
    if (pDX->m_bSaveAndValidate)
        return;
    auto set = [this](int id, const CString& text)
    {
        if (CWnd* control = GetDlgItem(id))
            control->SetWindowText(text);
    };
    set(IDC_ITV_TYPE_LABEL, ThreadTypeLabel(sheet->m_strThreadType));
    set(kJobButton, sheet->m_strJobDesc);
    set(IDC_ITV_SUBSYSTEM, sheet->m_strSubsystem);
    set(IDC_ITV_WAIT, sheet->m_strCurrentWait);
    set(IDC_ITV_TEMP_STORAGE, sheet->m_strTempStorage);
    set(IDC_ITV_CPU, sheet->m_strCPU);
    set(IDC_ITV_END, sheet->m_strStartTime);
    set(IDC_ITV_DURATION, sheet->m_strIntervalDuration);
    set(IDC_ITV_PRIORITY, sheet->m_strPriority);
    set(IDC_ITV_POOL, sheet->m_strPool);
    set(IDC_ITV_USER, sheet->m_strCurrentUser);
    set(IDC_ITV_WAIT_DURATION, sheet->m_strWaitDuration);
    set(IDC_ITV_STATE, sheet->m_strState);
    if (m_bJobWaitData)
    {
        set(IDC_ITV_STATUS, sheet->m_strStatus);
        set(IDC_ITV_FUNCTION, sheet->m_strFunction);
        set(IDC_ITV_CLIENT_LABEL, sheet->m_bClientFromHolder ? "Holder's SQL client:" : "SQL client job:");
        set(kWaitObjectButton, sheet->m_strWaitObject);
        set(kHolderButton, sheet->m_strHolder);
    }
    else
    {
        set(IDC_ITV_THREAD_NAME, sheet->m_strJBTNAME);
        set(IDC_ITV_JOB_TYPE, sheet->m_strJobTypeText);
        set(IDC_ITV_ACTIVE_THREADS, sheet->m_strJBTHAC);
        set(IDC_ITV_THREAD_COUNT, sheet->m_strJBTHCT);
    }
}

int CSWIntervalReportPage::GeneralInfoRows() const
{
    return static_cast<int>(IntervalBlockRows(m_bJobWaitData).size());
}

void CSWIntervalReportPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    PlaceIntervalBlock(*this, m_bJobWaitData, m_dCurrentRow, bFirstPass);
}

BOOL CSWIntervalReportPage::OnInitDialog()
{
    CAppPropertyPage::OnInitDialog();
    // Here rather than in DoInit, which the list and record pages replace.
    AddBlockToolTips();
    const struct
    {
        CBitmap& bitmap;
        UINT bitmapID;
        UINT buttonID;
    } images[] = {{m_bmpRefresh, kRefreshBitmap, kRefreshButton},
                  {m_bmpNext, kNextBitmap, kNextActiveButton},
                  {m_bmpPrevious, kPreviousBitmap, kPreviousActiveButton},
                  {m_bmpPrimary, kPrimaryBitmap, kPrimaryButton}};
    for (const auto& image : images)
        if (CWnd* button = GetDlgItem(image.buttonID);
            button && (image.bitmap.GetSafeHandle() || image.bitmap.LoadBitmap(image.bitmapID)))
            button->SendMessage(BM_SETIMAGE, IMAGE_BITMAP,
                                reinterpret_cast<LPARAM>(static_cast<HBITMAP>(image.bitmap)));
    return TRUE;
}

BOOL CSWIntervalReportPage::PreTranslateMessage(MSG* pMsg)
{
    if (!GetSafeHwnd() || m_bClosing)
        return FALSE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        CWnd* edit = GetDlgItem(kIntervalEdit);
        if (edit && edit->GetSafeHwnd() == pMsg->hwnd)
        {
            ApplyDisplayedInterval();
            return TRUE;
        }
    }
    return CAppPropertyPage::PreTranslateMessage(pMsg);
}

void CSWIntervalReportPage::AddBlockToolTips()
{
    // A label and its value share a text; the value names the label as its companion.
    const struct
    {
        UINT label;
        UINT value;
        const CString& text;
    } tips[] = {
        {IDC_ITV_INTERVAL_LABEL, IDC_ITV_INTERVAL, kIntervalTip},
        {IDC_ITV_SUBSYSTEM_LABEL, IDC_ITV_SUBSYSTEM, g_strHelpSubsystem},
        {IDC_ITV_FUNCTION_LABEL, IDC_ITV_FUNCTION, g_strHelpLastFunction},
        {IDC_ITV_POOL_LABEL, IDC_ITV_POOL, g_strHelpPool},
        {IDC_ITV_USER_LABEL, IDC_ITV_USER, g_strHelpCurrentUser},
        {IDC_ITV_CPU_LABEL, IDC_ITV_CPU, g_strHelpCpuUtil},
        {IDC_ITV_PRIORITY_LABEL, IDC_ITV_PRIORITY, g_strHelpPriority},
        {IDC_ITV_WAIT_LABEL, IDC_ITV_WAIT, g_strHelpWaitType},
        {IDC_ITV_WAIT_DURATION_LABEL, IDC_ITV_WAIT_DURATION, g_strHelpWaitDuration},
        {IDC_ITV_DURATION_LABEL, IDC_ITV_DURATION, g_strHelpIntervalDuration},
        {IDC_ITV_END_LABEL, IDC_ITV_END, g_strHelpIntervalEnd},
        {IDC_ITV_TYPE_LABEL, IDC_ITV_JOB, kJobTip},
        {0, IDC_ITV_PRIMARY, g_strHelpViewPrimaryThread},
        {0, IDC_ITV_REFRESH, kRefreshTip},
        {0, IDC_ITV_NEXT, kNextActiveTip},
        {0, IDC_ITV_SPIN, kSpinTip},
        {0, IDC_ITV_PREVIOUS, kPreviousActiveTip},
    };
    for (const auto& tip : tips)
    {
        if (tip.label)
            AddToolTip(static_cast<int>(tip.label), tip.text, 0);
        AddToolTip(static_cast<int>(tip.value), tip.text, static_cast<int>(tip.label));
    }
    AddToolTip(IDC_ITV_WAIT_OBJECT_LABEL, g_strHelpWaitObject, 0);
    AddToolTip(IDC_ITV_WAIT_OBJECT, g_strHelpWaitObject + "\n" + g_strHelpDrillDown, IDC_ITV_WAIT_OBJECT_LABEL);
    if (m_bJobWaitData)
    {
        AddToolTip(IDC_ITV_TEMP_STORAGE_LABEL, g_strHelpTempStorageInterval, 0);
        AddToolTip(IDC_ITV_TEMP_STORAGE, g_strHelpTempStorageInterval, IDC_ITV_TEMP_STORAGE_LABEL);
    }
    if (CWnd* spin = GetDlgItem(kIntervalSpin))
    {
        spin->SetWindowText("Interval spinner");
        // A held arrow keeps stepping one interval at a time.
        UDACCEL accel{1, 1};
        spin->SendMessage(UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    }
}

BOOL CSWIntervalReportPage::DoInit()
{
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet())
    {
        if (m_strInterval.IsEmpty())
            m_strInterval = sheet->m_strInterval;
        if (m_strPageTaskCount.IsEmpty())
            m_strPageTaskCount = sheet->m_strTaskCount;
    }
    return Refresh();
}

BOOL CSWIntervalReportPage::IsSQLRunning()
{
    return CAppPropertyPage::IsSQLRunning();
}

BOOL CSWIntervalReportPage::BeginRefresh()
{
    CAppPropertyPage::BeginRefresh();
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet(); sheet && m_strInterval.IsEmpty())
        m_strInterval = sheet->m_strInterval;
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalReportPage::Refresh()
{
    if (!CAppPropertyPage::Refresh())
    {
        VANTREL_LOG("CAppPropertyPage::Refresh() failed", LOG_ERROR, "CSWIntervalReportPage::Refresh");
        return FALSE;
    }
    if (!GetIntervalSheet())
    {
        VANTREL_LOG("CSWIntervalReportPage::Refresh - GetPropertySheet() returned NULL", LOG_ERROR,
                    "CSWIntervalReportPage::Refresh");
        return FALSE;
    }
    if (!UpdateGeneralInfo())
        return FALSE;
    m_strLastInterval = m_strInterval;
    m_strLastTaskCount = m_strPageTaskCount;
    return TRUE;
}

BOOL CSWIntervalReportPage::UpdateGeneralInfo()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet)
    {
        VANTREL_LOG("CSWIntervalReportPage::UpdateGeneralInfo() - pSheet is NULL", LOG_ERROR,
                    "CSWIntervalReportPage::UpdateGeneralInfo");
        return FALSE;
    }
    CString message;
    sheet->SetGeneralInfo(this, m_strInterval, m_strPageTaskCount, message);
    if (!message.IsEmpty())
    {
        // The page keeps the interval it shows.
        m_strInterval = m_strLastInterval.IsEmpty() ? sheet->m_strInterval : m_strLastInterval;
        UpdatePageData(FALSE);
        ShowMessage(message, 0);
        return FALSE;
    }
    m_strInterval = sheet->m_strInterval;
    m_strDisplayInterval = sheet->GetDisplayInterval();
    m_strFirstInterval = sheet->m_strFirstInterval;
    if (CWnd* primary = GetDlgItem(kPrimaryButton))
        primary->ShowWindow(sheet->m_strThreadType == "S" ? SW_SHOW : SW_HIDE);
    if (!m_bJobWaitData)
    {
        // A job's own values: its primary thread's row only.
        const int show = sheet->m_strThreadType == "P" ? SW_SHOW : SW_HIDE;
        for (UINT id : {IDC_ITV_ACTIVE_THREADS_LABEL, IDC_ITV_ACTIVE_THREADS, IDC_ITV_THREAD_COUNT_LABEL,
                        IDC_ITV_THREAD_COUNT, IDC_ITV_TEMP_STORAGE_LABEL, IDC_ITV_TEMP_STORAGE})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(show);
    }
    const CString waitTip = g_strHelpWaitType + "\n" + sheet->m_strCurrentWait;
    AddToolTip(IDC_ITV_WAIT_LABEL, waitTip, 0);
    AddToolTip(IDC_ITV_WAIT, waitTip, IDC_ITV_WAIT_LABEL);
    if (m_bJobWaitData)
    {
        const CString stateTip = GetJobStateToolTip(sheet->m_strState);
        AddToolTip(IDC_ITV_STATE_LABEL, stateTip, 0);
        AddToolTip(IDC_ITV_STATE, stateTip, IDC_ITV_STATE_LABEL);
        AddToolTip(IDC_ITV_WAIT_OBJECT_LABEL, g_strHelpWaitObject + "\n" + sheet->m_strWaitObject, 0);
        AddToolTip(IDC_ITV_WAIT_OBJECT, g_strHelpWaitObject + "\n" + sheet->m_strWaitObject + "\n" + g_strHelpDrillDown,
                   IDC_ITV_WAIT_OBJECT_LABEL);
        AddToolTip(IDC_ITV_HOLDER_LABEL, g_strHelpHolder + "\n" + sheet->m_strHolder, 0);
        const int show = sheet->m_strStatus.IsEmpty() ? SW_HIDE : SW_SHOW;
        for (int id : {static_cast<int>(IDC_ITV_STATUS_LABEL), static_cast<int>(IDC_ITV_STATUS)})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(show);
        const CString jobTip = "This identifies the type of job or task and the job information.  " + g_strHelpDrillDown;
        AddToolTip(IDC_ITV_TYPE_LABEL, jobTip, 0);
        AddToolTip(kJobButton, jobTip, IDC_ITV_TYPE_LABEL);
        AddToolTip(IDC_ITV_STATUS_LABEL, GetThreadStatusText(), 0);
        AddToolTip(IDC_ITV_STATUS, GetThreadStatusText(), IDC_ITV_STATUS_LABEL);
        AddToolTip(kHolderButton, g_strHelpHolder + "\n" + sheet->m_strHolder + "\n" + g_strHelpDrillDown,
                   IDC_ITV_HOLDER_LABEL);
        const CString clientTip = "This will either show the SQL client job, QRO hash, QRO hash + plan ID, or Plan ID "
                                  "depending on what exists in the data.  Any of those that do not appear, do not "
                                  "exist in the current job/interval.";
        AddToolTip(kSQLClientCombo, clientTip, 0);
        AddToolTip(kSQLClientButton, clientTip + "\n" + g_strHelpDrillDown, 0);
        UpdateSQLClientField();
    }
    UpdatePageData(FALSE);
    return TRUE;
}

namespace
{
constexpr const char* kClientJobChoice = "Client job:";
constexpr const char* kHashAndPlanChoice = "QRO + plan ID:";
constexpr const char* kHashChoice = "QRO hash:";
constexpr const char* kPlanChoice = "Plan ID:";

bool IsSQLClientChoice(const CString& choice)
{
    return choice == kClientJobChoice || choice == kHashAndPlanChoice || choice == kHashChoice || choice == kPlanChoice;
}
} // namespace

CString CSWIntervalReportPage::SQLClientChoiceText(const CString& choice, const CString& clientJob,
                                                   const CString& hash, const CString& planID)
{
    if (choice == kClientJobChoice)
        return clientJob;
    if (choice == kHashAndPlanChoice)
        return hash + ", " + planID;
    if (choice == kHashChoice)
        return hash;
    if (choice == kPlanChoice)
        return planID;
    return CString();
}

CString CSWIntervalReportPage::QROHashCopyText(const CString& hash)
{
    return hash.GetLength() == 16 && hash.Left(8) == "00000000" ? hash.Right(8) : hash;
}

void CSWIntervalReportPage::UpdateSQLClientField()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    CWnd* button = GetDlgItem(kSQLClientButton);
    if (!sheet || !button)
        return;
    CComboBox* combo = m_comboSQLClient.GetSafeHwnd() ? &m_comboSQLClient : nullptr;
    const bool none = sheet->m_strClientJobDesc.IsEmpty() && sheet->m_strQROHash.IsEmpty() && sheet->m_strPlanID.IsEmpty();
    button->ShowWindow(none ? SW_HIDE : SW_SHOW);
    if (combo)
        combo->ShowWindow(none ? SW_HIDE : SW_SHOW);
    if (none)
        return;
    std::vector<CString> items;
    if (!sheet->m_strClientJobDesc.IsEmpty())
        items.emplace_back(kClientJobChoice);
    if (!sheet->m_strQROHash.IsEmpty() && !sheet->m_strPlanID.IsEmpty())
        items.emplace_back(kHashAndPlanChoice);
    else if (!sheet->m_strQROHash.IsEmpty())
        items.emplace_back(kHashChoice);
    else if (!sheet->m_strPlanID.IsEmpty())
        items.emplace_back(kPlanChoice);
    const CString choice = sheet->m_strSQLOption.IsEmpty() ? items.front() : sheet->m_strSQLOption;
    if (combo)
    {
        combo->ResetContent();
        for (const CString& item : items)
            combo->AddString(item.GetString());
        combo->EnableWindow(items.size() > 1);
    }
    // A choice the field does not know leaves the button as it was.
    if (IsSQLClientChoice(choice))
        button->SetWindowText(
            SQLClientChoiceText(choice, sheet->m_strClientJobDesc, sheet->m_strQROHash, sheet->m_strPlanID));
    if (combo)
        combo->SelectString(-1, choice.GetString());
    sheet->m_strSQLOption = choice;
}

void CSWIntervalReportPage::OnSQLOptionChanged()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (IsBusy() || !sheet || !sheet->GetSafeHwnd())
    {
        ShowMessage("Interface already in use.", 2);
        VANTREL_LOG("Interface already in use.", LOG_ERROR, "CSWIntervalReportPage::OnSQLOptionChanged");
        return;
    }
    UpdatePageData(TRUE);
    CWnd* button = GetDlgItem(kSQLClientButton);
    const int selected = m_comboSQLClient.GetSafeHwnd() ? m_comboSQLClient.GetCurSel() : -1;
    if (!button || selected < 0)
        return;
    CString choice;
    m_comboSQLClient.GetLBText(selected, choice);
    if (IsSQLClientChoice(choice))
        button->SetWindowText(
            SQLClientChoiceText(choice, sheet->m_strClientJobDesc, sheet->m_strQROHash, sheet->m_strPlanID));
    sheet->m_strSQLOption = choice;
}

bool CSWIntervalReportPage::RefuseWhileBusy()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!IsBusy() && sheet && sheet->GetSafeHwnd())
        return false;
    ShowMessage(kLoadingText, 2);
    return true;
}

void CSWIntervalReportPage::ShowDrillDownMenu(UINT nBase, bool bHolderReports)
{
    const CReportCatalogListPtr graphs =
        CReportCatalog::GetGraphCatalog(CategoryFilter(m_pParentQD->GetReportCatalogFilter(), "ODG"));
    CMenu menu;
    menu.CreatePopupMenu();
    auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD);
    if (vorsk && m_bJobWaitData)
    {
        if (graphs)
            vorsk->BuildCatalogMenu(menu.GetSafeHmenu(), static_cast<int>(nBase), nullptr, *graphs, nullptr, 0);
        if (bHolderReports)
            vorsk->AppendHolderReports(menu.GetSafeHmenu(), m_pParentQD->GetReportVRM(), 0);
    }
    else if (graphs)
    {
        std::vector<const CReportCatalogEntry*> entries;
        for (const auto& entry : *graphs)
            entries.push_back(entry.get());
        CReportTree::BuildReportTree(*m_pParentQD, &menu, static_cast<int>(nBase), "ODG", nullptr, entries, nullptr, 0,
                                     true);
    }
    CPoint cursor;
    GetCursorPos(&cursor);
    const HWND page = GetSafeHwnd();
    const UINT command = TrackContextMenuCommand(&menu, this, cursor.x, cursor.y, FALSE, FALSE);
    if (!CWnd::FromHandlePermanent(page))
        return;
    // The chosen entry comes as a command after the menu has closed.
    m_bMenuPending = true;
    if (command)
        PostMessage(WM_COMMAND, command, 0);
}

void CSWIntervalReportPage::PointAtPageThread(CVorskDataDefinition& definition,
                                              const CSWIntervalReportPropSheet& sheet) const
{
    definition.SetJobDesc(m_strPageJobDesc);
    definition.m_strThreadID = sheet.m_strThreadID;
    definition.m_strTaskCount = m_strPageTaskCount;
    definition.SetGroupValue(m_strPageTaskCount);
    definition.SetGroupName(m_strPageJobDesc);
    definition.SetJobGroupType("0");
}

void CSWIntervalReportPage::OnJobDrillDown()
{
    if (RefuseWhileBusy())
        return;
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    UpdatePageData(TRUE);
    if (!m_pParentQD)
    {
        ShowMessage("m_pParentQD is NULL", 0);
        return;
    }
    if (m_strPageTaskCount.IsEmpty())
    {
        ShowMessage("Taskcount not set", 0);
        return;
    }
    if (TextToInt(m_strInterval) == 0)
    {
        ShowMessage("Interval not set", 0);
        return;
    }
    m_pParentQD->m_strSelectedInterval = m_strInterval;
    if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD); vorsk && m_bJobWaitData)
    {
        PointAtPageThread(*vorsk, *sheet);
        ShowDrillDownMenu(kThreadGraphBase, false);
        return;
    }
    if (auto* system = dynamic_cast<ISystemCollectionDefinition*>(m_pParentQD))
    {
        system->SetJobDesc(m_strPageJobDesc);
        system->SetJobInfo(system->GetJobInfo(), sheet->m_strThreadID);
        system->SetTDE(m_strPageTaskCount);
        m_pParentQD->SetJobGroupType("0");
        ShowDrillDownMenu(kSystemJobGraphBase, false);
    }
}

void CSWIntervalReportPage::OnHolderDrillDown()
{
    if (RefuseWhileBusy())
        return;
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD);
    if (sheet->GetPageCount() < 2 || !m_bJobWaitData || !vorsk)
        return;
    UpdatePageData(TRUE);
    if (TextToInt(sheet->m_strHolderTaskCount) == 0)
    {
        ShowMessage("Holder not available", 0);
        return;
    }
    vorsk->m_strSelectedInterval = m_strInterval;
    PointAtPageThread(*vorsk, *sheet);
    vorsk->m_strHolderTaskCount = sheet->m_strHolderTaskCount;
    ShowDrillDownMenu(kHolderGraphBase, true);
}

BOOL CSWIntervalReportPage::LookupClientTaskCount(CSWIntervalReportPropSheet& sheet)
{
    auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD);
    const CString sql = BuildClientTaskCountStatement(sheet.m_strClientJob, sheet.m_strClientThread,
                                                      m_strCollectionMember, vorsk && vorsk->m_bSummarized);
    if (sql.IsEmpty())
        return FALSE;
    CVorskDataDefinition definition(m_strSystemName, m_strCollectionLibrary, "QAPYVKTDE", m_strCollectionMember);
    definition.SetSQL(sql);
    definition.m_strReportCategory = "SUM";
    definition.PrepareDefinition();
    CODBCDataManager manager(&definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    CString taskCount, jobName;
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) || manager.IsEOF() ||
        !manager.GetFieldValue("TASKCOUNT", taskCount, 0))
        return FALSE;
    manager.GetFieldValue("TDEJOBNAME", jobName, 0);
    sheet.m_strClientTaskCount = taskCount.Trim();
    jobName.Trim();
    if (sheet.m_strClientJobDesc.Find("???") >= 0 && !jobName.IsEmpty())
    {
        sheet.m_strClientJobDesc = FormatJobThreadText(jobName, sheet.m_strClientThread, sheet.m_strClientTaskCount);
        if (CWnd* button = GetDlgItem(kSQLClientButton))
            button->SetWindowText(sheet.m_strClientJobDesc);
    }
    return !sheet.m_strClientTaskCount.IsEmpty();
}

void CSWIntervalReportPage::OnSQLClientDrillDown()
{
    if (RefuseWhileBusy())
        return;
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD);
    if (!vorsk || !m_bJobWaitData)
        return;
    CString choice;
    if (const int selected = m_comboSQLClient.GetSafeHwnd() ? m_comboSQLClient.GetCurSel() : -1; selected >= 0)
    {
        m_comboSQLClient.GetLBText(selected, choice);
        if (choice.IsEmpty())
            return;
    }
    if (choice != kClientJobChoice)
    {
        const UINT menuID = choice == kHashAndPlanChoice ? kQROHashAndPlanIDMenu
                            : choice == kPlanChoice      ? kPlanIDMenu
                                                         : kQROHashMenu;
        CMenu menu;
        CMenu* popup = menu.LoadMenu(menuID) ? menu.GetSubMenu(0) : nullptr;
        if (!popup)
            return;
        CPoint cursor;
        GetCursorPos(&cursor);
        TrackContextMenuCommand(popup, this, cursor.x, cursor.y, TRUE, FALSE);
        return;
    }
    if (sheet->m_strClientTaskCount.IsEmpty())
    {
        const HWND page = GetSafeHwnd();
        SetBusy(TRUE, TRUE);
        const BOOL found = LookupClientTaskCount(*sheet);
        if (!CWnd::FromHandlePermanent(page))
            return;
        SetBusy(FALSE, TRUE);
        if (!found)
        {
            ShowMessage("Unable to determine the client job taskcount for job " + sheet->m_strClientJob + ".", 0);
            return;
        }
    }
    UpdatePageData(TRUE);
    vorsk->m_strSelectedInterval = m_strInterval;
    vorsk->SetJobDesc(sheet->m_strClientJobDesc);
    vorsk->m_strThreadID = sheet->m_strClientThread;
    vorsk->m_strTaskCount = sheet->m_strClientTaskCount;
    vorsk->SetJobGroupType("0");
    ShowDrillDownMenu(kThreadGraphBase, false);
}

CWnd* CSWIntervalReportPage::CollectionViewerFrame() const
{
    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* viewer = app && m_pParentQD
                                 ? app->GetDataViewerForReport(m_pParentQD->m_strSystemName, 0,
                                                               m_pParentQD->m_strLibraryName,
                                                               m_pParentQD->m_strCollectionName, CString(), 0)
                                 : nullptr;
    return viewer ? CWnd::FromHandle(viewer->GetWindowHandle()) : nullptr;
}

CString CSWIntervalReportPage::BuildKBDescription() const
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet)
        return CString();
    CString title;
    GetWindowText(title);
    CString text = title + (sheet->m_strJobName.IsEmpty() ? CString() : " for job " + sheet->m_strJobName) + "\r\n";
    text += "System: " + m_strSystemName + ", Collection: " + m_strCollectionLibrary + "/" + m_strCollectionMember +
            " (" + m_strReportVRM + ")\r\n";
    text += "Taskcount: " + m_strPageTaskCount + ", Interval: " + m_strInterval + ", " + sheet->m_strStartTime + "\r\n";
    text += "Current or last wait: " + sheet->m_strCurrentWait +
            CString::Formatted(", bucket: %d", sheet->m_iBucketNumber) + ", duration: " + sheet->m_strWaitDuration +
            "\r\n";
    return text;
}

void CSWIntervalReportPage::OnSaveToKB()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    const KBDocumentOpener opener = GetKBDocumentOpener();
    if (IsBusy() || !sheet || !sheet->GetSafeHwnd() || !CVantrelDlg::IsKnowledgeBaseAvailable() || !opener)
        return;
    const HWND page = GetSafeHwnd();
    SetBusy(TRUE, TRUE);
    UpdatePageData(TRUE);
    if (CollectionViewerFrame())
    {
        CKBDocInfo info;
        info.m_strDescription = BuildKBDescription();
        info.m_strSystemName = m_strSystemName;
        info.m_strDefaultSystem = CSystemCache::GetDefaultSystem(FALSE);
        info.m_strLibrary = m_strCollectionLibrary;
        info.m_strCollection = m_strCollectionMember;
        info.m_strCreatedOnVRM = m_strReportVRM;
        info.m_iComponentType = CVorskDataDefinition::kComponentType;
        info.m_strTaskCount = m_strPageTaskCount;
        info.m_strInterval = m_strInterval;
        info.m_strJob = sheet->m_strJobName;
        info.m_strBlockingWaitCode = CString::Formatted("%d", sheet->m_iWaitEnum);
        info.m_strBlockingBucket = CString::Formatted("%d", sheet->m_iBucketNumber);
        // Ready to be pasted into the document.
        CopyAsHTML();
        VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG, "CSWIntervalReportPage::OnSaveToKB");
        opener(this, info, 2);
    }
    if (CWnd::FromHandlePermanent(page))
        SetBusy(FALSE, TRUE);
}

void CSWIntervalReportPage::OnUpdateSaveToKB(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CVantrelDlg::IsKnowledgeBaseAvailable() && GetKBDocumentOpener() ? TRUE : FALSE);
}

void CSWIntervalReportPage::OnDrillDownReport(UINT nID)
{
    if (IsBusy() || !m_pParentQD || !m_bMenuPending)
    {
        ShowMessage(kLoadingText, 2);
        return;
    }
    m_bMenuPending = false;
    m_pParentQD->InstantiateReport(static_cast<int>(nID), {}, nullptr);
}

void CSWIntervalReportPage::OnWaitObjectDrillDown()
{
    if (RefuseWhileBusy())
        return;
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    auto* parent = dynamic_cast<CVorskDataDefinition*>(m_pParentQD);
    if (!m_bJobWaitData || !sheet || !parent)
        return;
    // Segments have no key the wait-object reports could select by.
    if (sheet->m_strWaitObjectName.IsEmpty())
    {
        ShowMessage("Wait object drill down reports not available for segment types", 0);
        return;
    }
    CVorskDataDefinition menuDefinition(*parent);
    menuDefinition.m_strSelectedInterval = m_strInterval;
    menuDefinition.m_strTaskCount = m_strPageTaskCount;
    CMenu menu;
    menu.CreatePopupMenu();
    menuDefinition.BuildWaitObjectMenu(menu.GetSafeHmenu(), sheet->m_strWaitObjectName, sheet->m_strWaitObjectType,
                                       sheet->m_strWaitObjectHandle);
    CPoint cursor;
    GetCursorPos(&cursor);
    const HWND page = GetSafeHwnd();
    // The command follows the menu's close, which marks it as the menu's.
    const UINT command = TrackContextMenuCommand(&menu, this, cursor.x, cursor.y, FALSE, FALSE);
    if (!command || !IsWindow(page))
        return;
    m_bMenuPending = true;
    SendMessage(WM_COMMAND, command, 0);
}

void CSWIntervalReportPage::OnWaitObjectReport(UINT id)
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (IsBusy() || !sheet || !sheet->GetSafeHwnd() || !m_bMenuPending)
    {
        ShowMessage(kLoadingText, 2);
        return;
    }
    m_bMenuPending = false;
    auto* parent = dynamic_cast<CVorskDataDefinition*>(m_pParentQD);
    if (!m_bJobWaitData || !parent)
    {
        ShowMessage(kLoadingText, 2);
        return;
    }
    parent->m_strSelectedInterval = parent->m_strFixedRangeStart = m_strInterval;
    // "This job" is the page's thread, which the sheet may have moved to since it opened.
    parent->m_strTaskCount = m_strPageTaskCount;
    parent->DisplayWaitObjectReport(static_cast<int>(id), sheet->m_strWaitObjectName, sheet->m_strWaitObjectType,
                                    sheet->m_strWaitObjectHandle, this);
}

void CSWIntervalReportPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    m_bMenuPending = false;
    CPoint at = point;
    if (at.x == -1 && at.y == -1)
        GetCursorPos(&at);
    // The drill-down buttons answer with their menus; elsewhere the page's own menu.
    for (int id : {static_cast<int>(kJobButton), static_cast<int>(kHolderButton),
                   static_cast<int>(kWaitObjectButton), static_cast<int>(kSQLClientButton)})
    {
        CWnd* button = GetDlgItem(id);
        CRect rect;
        if (!button || !button->IsWindowVisible())
            continue;
        button->GetWindowRect(&rect);
        if (!rect.PtInRect(at))
            continue;
        if (id == static_cast<int>(kJobButton))
            OnJobDrillDown();
        else if (id == static_cast<int>(kHolderButton))
            OnHolderDrillDown();
        else if (id == static_cast<int>(kWaitObjectButton))
            OnWaitObjectDrillDown();
        else
            OnSQLClientDrillDown();
        return;
    }
    CAppPropertyPage::OnContextMenu(pWnd, point);
}

void CSWIntervalReportPage::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bMenuPending = false;
    CAppPropertyPage::OnLButtonDown(nFlags, point);
}

void CSWIntervalReportPage::CopyToClipboard(const CString& text)
{
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet(); sheet && sheet->GetSafeHwnd())
        CopyFormattedTextToClipboard(GetSafeHwnd(), text);
}

void CSWIntervalReportPage::ShowStatementError(const CString& message, const CString& error, const CString& statement,
                                              const CString& system)
{
    SetError("SQL error: " + error, 0, 0, 0, FALSE, TRUE);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CSWIntervalReportPage::InitializePageDM");
    CVantrelErrorDlg dialog(message, "Last SQL error: " + error + "\r\n\r\nStatement: " + statement,
                            IDI_VK_INTERVAL_SQL_ERROR, this, system, CString());
    dialog.DoModal();
}

void CSWIntervalReportPage::OnCopyPlanID()
{
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet())
        CopyToClipboard(sheet->m_strPlanID);
}

void CSWIntervalReportPage::OnCopyQROHash()
{
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet())
        CopyToClipboard(QROHashCopyText(sheet->m_strQROHash));
}

void CSWIntervalReportPage::OnCopyQROHashAndPlanID()
{
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet())
        CopyToClipboard(QROHashCopyText(sheet->m_strQROHash) + ", " + sheet->m_strPlanID);
}

CString CSWIntervalReportPage::GetThreadStatusText() const
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet || !sheet->GetSafeHwnd())
        return CString();
    auto* owner = const_cast<CSWIntervalReportPage*>(this);
    return ExplainThreadStatus(sheet->m_strStatus,
                               [owner](const CString& code) { return LookupJobStatusText(code, owner); });
}

CString CSWIntervalReportPage::ExplainThreadStatus(CString status,
                                                   const std::function<CString(const CString&)>& describe)
{
    TrimUpper(status);
    if (status.IsEmpty())
        return status;
    if (status.Find("THREAD:") < 0)
    {
        const CString description = describe(status);
        return description.IsEmpty() ? status : status + " - " + description;
    }
    status.Replace("(THREAD:", "");
    status.Replace(")", "");
    const int blank = status.Find(' ');
    CString job = blank < 0 ? status : status.Left(blank);
    CString thread = blank < 0 ? CString() : status.Mid(blank + 1);
    job.Trim();
    thread.Trim();
    static const struct
    {
        const char* job;
        const char* thread;
        const char* text;
    } kPairs[] = {
        {"RUN", "RUN", " - The primary thread is actively running."},
        {"HLD", "HLD", " - The primary thread is in a job that is being held."},
        {"RUN", "DISP", " - The primary thread is dispatched and ready to run."},
        {"WAIT", "DEQW", " - The primary thread is waiting for work (dequeue wait)."},
        {"WAIT", "INEL", " - The primary thread is ineligible to run (waiting for dispatch)."},
        {"MSGW", "DEQW", " - The job is waiting for a message; the primary thread is also waiting."},
        {"MSGW", "INEL", " - The job is waiting for a message; the thread is ineligible to run."},
        {"SRQ", "HLD", " - The primary thread is the suspended half of a system request job pair."},
        {"EVTW", "DEQW", " - The primary thread is waiting on an event."},
        {"DSPW", "DEQW", " - The primary thread is waiting for user input."},
        {"END", "INEL", " - The job is ending; the thread is inactive."},
        {"RUN", "HLD", " - The job is active but the primary thread is held."},
        {"SRQ", "INEL", " - The job is in system request mode; the thread is inactive."},
        {"WAIT", "HLD", " - The job is waiting, but the thread is held."},
    };
    const CString text = job + " " + thread;
    if (job == thread && job != "RUN" && job != "HLD")
        return text + " - " + describe(job);
    for (const auto& pair : kPairs)
        if (job == pair.job && thread == pair.thread)
            return text + pair.text;
    return text + " - The job is in status: " + job + " " + describe(job) + ", thread status: " + thread + " " +
           describe(thread) + ".";
}

void CSWIntervalReportPage::OnIntervalDeltaPos(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    auto* change = reinterpret_cast<NMUPDOWN*>(pNotify);
    UpdatePageData(TRUE);
    UpdatePageData(FALSE);
    if (change->iDelta > 0)
        GotoNextInterval();
    else if (change->iDelta < 0)
        GotoPreviousInterval();
}

BOOL CSWIntervalReportPage::GotoNextInterval()
{
    return StepInterval(true);
}

BOOL CSWIntervalReportPage::GotoPreviousInterval()
{
    return StepInterval(false);
}

BOOL CSWIntervalReportPage::StepInterval(bool bNext)
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet)
        return FALSE;
    const HWND page = GetSafeHwnd();
    SetBusy(TRUE, TRUE);
    // A step back keeps an earlier message in the line.
    if (bNext)
        ShowMessage(CString(), 1);
    UpdatePageData(TRUE);
    CString message;
    BOOL moved = bNext ? sheet->NextInterval(message) : sheet->PreviousInterval(message);
    if (moved)
    {
        m_strInterval = sheet->m_strInterval;
        m_strDisplayInterval = sheet->GetDisplayInterval();
        UpdatePageData(FALSE);
        moved = Refresh();
    }
    else
        ShowMessage(message, 0);
    if (CWnd::FromHandlePermanent(page))
        SetBusy(FALSE, TRUE);
    return moved;
}

BOOL CSWIntervalReportPage::ApplyDisplayedInterval()
{
    if (!GetDlgItem(kIntervalEdit))
        return FALSE;
    UpdatePageData(TRUE);
    return Refresh();
}

CString CSWIntervalReportPage::BuildActiveIntervalStatement(bool bNext, bool bCallStackFile, bool bSQLFile) const
{
    const CString comparison = bNext ? " > " : " < ";
    const CString suffix = bNext ? "" : " DESC";
    if (m_bJobWaitData)
    {
        const CString file = bCallStackFile ? "QAPYVKSTK" : bSQLFile ? "QAPYVKSQL" : "QAPYVKTDE";
        return "SELECT INTERVAL FROM QTEMP/" + file + "_<<LIBNAME>>_<<MBRNAME>> WHERE TASKCOUNT = " +
               m_strPageTaskCount + " AND INTERVAL " + comparison + m_strInterval + " ORDER BY INTERVAL " + suffix;
    }
    const CString tde = m_strPageTaskCount.Find('\'') < 0 ? "'" + m_strPageTaskCount + "'" : m_strPageTaskCount;
    return "SELECT INTNUM AS INTERVAL FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> WHERE CHAR(HEX(JBTDE)) = " + tde +
           " AND INTNUM " + comparison + m_strInterval + " ORDER BY INTERVAL " + suffix;
}

BOOL CSWIntervalReportPage::FindActiveInterval(bool bNext, bool bCallStackFile, bool bSQLFile)
{
    if (IsBusy())
    {
        ShowMessage(kLoadingText, 2);
        return FALSE;
    }
    UpdatePageData(TRUE);
    ShowMessage(CString(), 1);
    // Only whole numbers enter the statement.
    if (!IsDecimalDigits(m_strInterval) || TextToInt(m_strInterval) <= 0 ||
        (m_bJobWaitData && !IsDecimalDigits(m_strPageTaskCount)) || !m_pParentQD)
    {
        ShowMessage("Interval is invalid", 0);
        return FALSE;
    }
    const HWND page = GetSafeHwnd();
    SetBusy(TRUE, TRUE);
    const CString sql = BuildActiveIntervalStatement(bNext, bCallStackFile, bSQLFile);
    auto definition = std::make_unique<CVantrelQueryDefinition>();
    definition->CopyDefinition(m_pParentQD);
    definition->SetParameterizedSQL(sql);
    definition->SetSQL(sql);
    definition->m_strReportCategory = "SUM";
    definition->PrepareDefinition();
    CODBCDataManager manager(definition.get(), this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    BOOL found = manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && !manager.IsEOF();
    CString interval;
    if (found)
        found = manager.GetFieldValue("INTERVAL", interval, 0) && !interval.Trim().IsEmpty();
    if (!found)
        ShowMessage(CSWIntervalReportPropSheet::kNoMoreData, 0);
    else
    {
        m_strInterval = interval;
        if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet())
            sheet->m_strInterval = interval;
        m_strDisplayInterval = interval;
        UpdatePageData(FALSE);
        found = Refresh();
    }
    if (CWnd::FromHandlePermanent(page))
        SetBusy(FALSE, TRUE);
    return found;
}

void CSWIntervalReportPage::OnRefreshButton()
{
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet())
        sheet->DoRefresh(this);
}

void CSWIntervalReportPage::OnGotoPrimaryThread()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (IsBusy() || !sheet || !sheet->GetSafeHwnd() || sheet->GetPageCount() < 2)
    {
        ShowMessage(kLoadingText, 2);
        return;
    }
    const CString parent = sheet->m_strParentTDE;
    if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD))
    {
        vorsk->m_strTaskCount = parent;
        vorsk->m_strGroupValue = parent;
        vorsk->m_strStackRRN.Empty();
    }
    else if (auto* system = dynamic_cast<ISystemCollectionDefinition*>(m_pParentQD))
    {
        system->SetJobInfo(CString(), CString());
        system->SetTDE(parent);
        m_pParentQD->m_strGroupValue = parent;
    }
    if (m_pParentQD)
        m_pParentQD->m_iJobGroupType = 0;
    if (parent.IsEmpty())
    {
        ShowMessage("Goto primary thread failed:  parent TDE not set", 0);
        return;
    }
    std::unique_ptr<CPropertySheet> made(
        m_pParentQD ? m_pParentQD->CreateReportPropSheet(this, m_pSourceManager, sheet->GetActiveIndex(), m_strInterval,
                                                         nullptr, CString(), nullptr)
                    : nullptr);
    auto* opened = dynamic_cast<CSWIntervalReportPropSheet*>(made.get());
    CWnd* frame = CollectionViewerFrame();
    if (!opened || !frame)
    {
        ShowMessage("Goto primary thread failed:  unable to create parent thread property sheet", 0);
        return;
    }
    opened->SetTaskCount(parent);
    if (!opened->OpenPropertySheet(frame, &m_mapSheets))
    {
        ShowMessage("Goto primary thread failed:  unable to create parent thread property sheet", 0);
        return;
    }
    made.release();
}
