#include "VantrelSummaryPrompterDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "HostApiWrappers.h"
#include "ListCtrlBusyGuard.h"
#include "MessageMap.h"
#include "SummaryPrompterIds.h"
#include "ThreadHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CVantrelSummaryPrompterDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelSummaryPrompterDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_SUMMARY_CLEAR, OnClear)
ON_BN_CLICKED(IDC_SUMMARY_TOGGLE, OnToggleSelected)
ON_BN_CLICKED(IDC_SUMMARY_RUN_AS_JOB, OnRunAsJob)
ON_BN_CLICKED(IDC_SUMMARY_SCHEDULE, OnSchedule)
END_MESSAGE_MAP()

namespace
{
const char* const kBatchPreference = "RunAnalysesInBatch";
const char* const kPriorityPreference = "UseHighPriority";
// The analyses and their indexes of the server library: the local tables name analyses
// of types 1 and 11, not all of them after their component.
const char* const kAnalysisTypes = "1, 11";
const char* const kAnalysisPattern = "QZKM%";
const char* const kDiskAnalysis = "QZKMGVPIO3";
constexpr int kLoadingKind = 2;
} // namespace

CVantrelSummaryPrompterDlg::CVantrelSummaryPrompterDlg(const CString& system, const CString& library,
                                                       const CString& collection, const CString& release,
                                                       int componentType, CWnd* parent, const CString& versionFilter,
                                                       BOOL checkRunDefault)
    : CVantrelDlg(IDD_SUMMARY_PROMPTER, system, parent, FALSE), m_strLibrary(library), m_strCollection(collection),
      m_strCollectionRelease(release), m_iComponentType(componentType), m_strVersionFilter(versionFilter),
      m_bCheckRunDefault(checkRunDefault), m_bRunAnalysesInBatch(CVantrelPreferences::GetInt(kBatchPreference, 0)),
      m_bUseHighPriority(CVantrelPreferences::GetInt(kPriorityPreference, 0))
{
    if (const auto maker = JobScheduleOptionsLink().Get())
        m_ScheduleOptions = maker();
}

CString CVantrelSummaryPrompterDlg::SelectionPreference(int componentType, const CString& release)
{
    return GetComponentCode(componentType) + release.Left(2) + "_" + kSelectionTypes + "_ProcDefault";
}

BOOL CVantrelSummaryPrompterDlg::OnInitDialog()
{
    SetSmallIcon(IDI_SUMMARY_PROMPTER);
    return CVantrelDlg::OnInitDialog();
}

void CVantrelSummaryPrompterDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_SUMMARY_ANALYSES), m_list);
    DDX_Check(dx, static_cast<int>(IDC_SUMMARY_RUN_AS_JOB), m_bRunAsJob);
    DDX_Check(dx, static_cast<int>(IDC_SUMMARY_BATCH), m_bRunAnalysesInBatch);
    DDX_Check(dx, static_cast<int>(IDC_SUMMARY_HIGH_PRIORITY), m_bUseHighPriority);
    DDX_Text(dx, static_cast<int>(IDC_SUMMARY_SCHEDULE_TEXT), m_strScheduleText);
}

BOOL CVantrelSummaryPrompterDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    SetError("Loading interface, please wait...", kLoadingKind, 0, 0, FALSE, FALSE);
    if (m_ScheduleOptions)
        m_ScheduleOptions->Initialize(m_strSystemName, "Analyze");
    SetTitleWithSystem("Analyze Collection");
    CString heading = "Analyses of " + m_strLibrary + "/" + m_strCollection;
    if (!m_strCollectionRelease.IsEmpty())
        heading += " (release " + m_strCollectionRelease + ")";
    SetDlgItemText(static_cast<int>(IDC_SUMMARY_COLLECTION), heading);
    if (m_iComponentType == 0)
        if (CWnd* clear = GetDlgItem(static_cast<int>(IDC_SUMMARY_CLEAR)))
            clear->ShowWindow(SW_HIDE);
    {
        CListCtrlBusyGuard busy(&m_list, 0);
        m_list.Init(this, true, this);
        PeekAndPump();
        m_list.InsertColumn(kDescriptionColumn, "Description", LVCFMT_LEFT, 230);
        m_list.InsertColumn(kUsedByColumn, "Used by", LVCFMT_LEFT, 90);
        m_list.InsertColumn(kProgramColumn, "Program", LVCFMT_LEFT, 90);
        m_list.InsertColumn(kRunDefaultColumn, "Run All Default", LVCFMT_LEFT, 90);
        const CString pattern = kAnalysisPattern;
        StoredProcedureMgrRequest request;
        request.owner = this;
        request.ownerHandle = GetSafeHwnd();
        request.system = m_strSystemName;
        request.release = m_strCollectionRelease;
        request.componentType = m_iComponentType;
        const std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
        if (!manager)
            return FALSE;
        const BOOL prepared = manager->IsHostPrepared();
        for (const UINT id : {IDC_SUMMARY_RUN_AS_JOB, IDC_SUMMARY_SCHEDULE_TEXT, IDC_SUMMARY_SCHEDULE,
                              IDC_SUMMARY_HIGH_PRIORITY, IDC_SUMMARY_BATCH})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->EnableWindow(prepared && (id != IDC_SUMMARY_SCHEDULE || m_ScheduleOptions));
        if (!manager->PrepareProcedures(kAnalysisTypes, pattern, m_strVersionFilter))
            return FALSE;
        std::vector<AnalysisChoice> rows;
        manager->FillAnalysisList(rows, kAnalysisTypes, pattern, m_strVersionFilter, m_bCheckRunDefault,
                                  manager->GetDefaultAnalyses(kSelectionTypes));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const int row = m_list.InsertItem(static_cast<int>(i), rows[i].description.GetString());
            m_list.SetItemText(row, kUsedByColumn, rows[i].usedBy.GetString());
            m_list.SetItemText(row, kProgramColumn, rows[i].program.GetString());
            m_list.SetItemText(row, kRunDefaultColumn, rows[i].runDefault.GetString());
            m_list.SetCheck(row, rows[i].checked ? TRUE : FALSE);
        }
    }
    ShowJobControls();
    ClearLoadingMessage();
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelSummaryPrompterDlg::ShowJobControls()
{
    for (const UINT id : {IDC_SUMMARY_HIGH_PRIORITY, IDC_SUMMARY_SCHEDULE, IDC_SUMMARY_SCHEDULE_TEXT})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(m_bRunAsJob ? SW_SHOW : SW_HIDE);
}

bool CVantrelSummaryPrompterDlg::RefuseWhileBusy(const char* function)
{
    if (!IsBusy())
        return false;
    SetError(kInUse, 0, 0, 0, FALSE, FALSE);
    VANTREL_LOG(CString(kInUse) + function, LOG_ERROR, function);
    return true;
}

void CVantrelSummaryPrompterDlg::OnRunAsJob()
{
    UpdateData(TRUE);
    ShowJobControls();
}

void CVantrelSummaryPrompterDlg::OnSchedule()
{
    if (RefuseWhileBusy("CVantrelSummaryPrompterDlg::OnSchedule") || !m_ScheduleOptions)
        return;
    UpdateData(TRUE);
    m_strScheduleText = m_ScheduleOptions->GetScheduleText(this, m_bScheduleAnalyses);
    UpdateData(FALSE);
}

void CVantrelSummaryPrompterDlg::OnClear()
{
    if (RefuseWhileBusy("CVantrelSummaryPrompterDlg::OnClear"))
        return;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, FALSE);
}

void CVantrelSummaryPrompterDlg::OnToggleSelected()
{
    m_list.ToggleSelected();
}

void CVantrelSummaryPrompterDlg::OnOK()
{
    if (RefuseWhileBusy("CVantrelSummaryPrompterDlg::OnOK"))
        return;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    CString selection;
    std::vector<CString> chosen;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        if (!m_list.GetCheck(row))
            continue;
        const CString program = GetListCellText(&m_list, row, kProgramColumn);
        if (program == kDiskAnalysis)
        {
            CVantrelRPC* session = GetRPCConnection();
            if (!session || !FileExists(session, m_strLibrary, "QAPMHDWR"))
            {
                SetError(kMissingDiskFile, 0, 0, 0, FALSE, FALSE);
                return;
            }
        }
        chosen.push_back(program);
        selection += program + ", ";
    }
    if (chosen.empty())
    {
        SetError(kNoneTicked, 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_vecChosenRoutines = chosen;
    CVantrelPreferences::SetString(SelectionPreference(m_iComponentType, m_strCollectionRelease), selection, TRUE);
    CVantrelPreferences::SetInt(kBatchPreference, m_bRunAnalysesInBatch, TRUE);
    CVantrelPreferences::SetInt(kPriorityPreference, m_bUseHighPriority, TRUE);
    CVantrelPreferences::SetInt("ScheduleAnalyses", m_bScheduleAnalyses, TRUE);
    CString date;
    CString time;
    int frequency = 0;
    int day = 0;
    if (m_ScheduleOptions)
        m_ScheduleOptions->GetSchedule(date, time, frequency, day);
    CVantrelPreferences::SetString("SchedulerDate", date, TRUE);
    CVantrelPreferences::SetString("SchedulerTime", time, TRUE);
    CVantrelPreferences::SetInt("SchedulerFrequency", frequency, TRUE);
    CVantrelPreferences::SetInt("SchedulerDay", day, TRUE);
    CVantrelDlg::OnOK();
}

// A heading row with Clear and Toggle at its right, the list taking the spare height, then
// run as job beside high priority, the schedule button beside its text, and batch beside
// OK and Cancel.
void CVantrelSummaryPrompterDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 16;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInCells(IDC_SUMMARY_COLLECTION, 0, 5, r, bFirstPass);
    PlaceInCells(IDC_SUMMARY_CLEAR, 6, 6, r, bFirstPass);
    PlaceInCells(IDC_SUMMARY_TOGGLE, 7, 7, r, bFirstPass);
    PlaceControl(static_cast<int>(IDC_SUMMARY_ANALYSES), 0, (r + 1) / rows, 1, (rows - 3) / rows, bFirstPass, r + 1,
                 nullptr, 1);
    PlaceInCells(IDC_SUMMARY_RUN_AS_JOB, 0, 3, rows - 3, bFirstPass);
    PlaceInCells(IDC_SUMMARY_HIGH_PRIORITY, 4, 7, rows - 3, bFirstPass);
    PlaceInCells(IDC_SUMMARY_SCHEDULE, 0, 1, rows - 2, bFirstPass);
    PlaceInCells(IDC_SUMMARY_SCHEDULE_TEXT, 2, 7, rows - 2, bFirstPass);
    PlaceInCells(IDC_SUMMARY_BATCH, 0, 3, rows - 1, bFirstPass);
    PlaceInCells(IDOK, 5, 5, rows - 1, bFirstPass);
    PlaceInCells(IDCANCEL, 6, 7, rows - 1, bFirstPass);
}
