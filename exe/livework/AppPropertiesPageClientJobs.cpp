#include "AppPropertiesPageClientJobs.h"

#include "AppPropertiesTexts.h"
#include "AppPropertySheet.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "MainFrameLink.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CAppPropertiesPageClientJobs, CAppPropertyPage)

namespace
{
constexpr const char* kJobsSame = "*SAME";
constexpr const char* kJobsLogCLValues[] = {"*SAME", "*YES", "*NO"};
constexpr int kJobsOwnTab = 1;

struct ClientJobRow
{
    UINT label;
    UINT control;
    UINT hint;
};
constexpr ClientJobRow kClientJobRows[] = {{1925, CAppPropertiesPageClientJobs::kPriority, 1926},
                                           {1927, CAppPropertiesPageClientJobs::kTimeSlice, 3863},
                                           {3152, CAppPropertiesPageClientJobs::kCcsid, 3155},
                                           {3589, CAppPropertiesPageClientJobs::kLogCL, 0}};
} // namespace

CAppPropertiesPageClientJobs::CAppPropertiesPageClientJobs(const CString& system)
    : CAppPropertyPage(nullptr, kTemplate, system, "CAppPropertiesPageClientJobs", "Halvos")
{
    m_bCreateCancel = TRUE;
    m_strCCSID = CVantrelPreferences::GetString("ClientJobCCSID", "37");
    m_bRemoveLibsAboveQSYS = CVantrelPreferences::GetInt("InstallRemoveLibsAboveQSYS", 0);
}

CAppPropertiesPageClientJobs::~CAppPropertiesPageClientJobs() = default;

BOOL CAppPropertiesPageClientJobs::OnInitDialog()
{
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(kLogCL))); combo && combo->GetCount() == 0)
        for (const char* value : kJobsLogCLValues)
            combo->AddString(value);
    return CAppPropertyPage::OnInitDialog();
}

void CAppPropertiesPageClientJobs::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<int>(kExplanation), m_strExplanation);
    DDX_Text(pDX, static_cast<int>(kPriority), m_strPriority);
    DDX_Text(pDX, static_cast<int>(kTimeSlice), m_strTimeSlice);
    DDX_Text(pDX, static_cast<int>(kCcsid), m_strCCSID);
    DDX_CBStringExact(pDX, static_cast<int>(kLogCL), m_strLogCL);
    DDX_Check(pDX, static_cast<int>(kRemoveLibs), m_bRemoveLibsAboveQSYS);
}

void CAppPropertiesPageClientJobs::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    double row = m_dCurrentRow;
    const double fraction = m_grid.m_dRowFraction;
    if (GetDlgItem(static_cast<int>(kExplanation)))
        PlaceControl(kExplanation, 0, row * fraction, 1, (row + 4) * fraction, bFirstPass, row);
    row += 4;
    for (const ClientJobRow& line : kClientJobRows)
    {
        for (const auto& [id, left, right] : {std::tuple{line.label, 0.0, 0.25}, std::tuple{line.control, 0.26, 0.45},
                                              std::tuple{line.hint, 0.46, 1.0}})
            if (id && GetDlgItem(static_cast<int>(id)))
                PlaceControl(id, left, row * fraction, right, (row + 1) * fraction, bFirstPass, row);
        row += 1;
    }
    if (GetDlgItem(static_cast<int>(kRemoveLibs)))
        PlaceControl(kRemoveLibs, 0, row * fraction, 1, (row + 1) * fraction, bFirstPass, row);
    m_dCurrentRow = row + 1;
}

BOOL CAppPropertiesPageClientJobs::DoInit()
{
    const CString priorityTip = "Specifies the run priority for the job.  Run priority is a value, ranging from 1 "
                                "(highest priority) through 99 (lowest priority), that represents the priority at "
                                "which the job competes for the CPU relative to other jobs.";
    const CString sliceTip =
        "This is the amount of time (in milliseconds) that each thread in the job is allowed to run when it is given "
        "CPU.";
    const CString ccsidTip = "Specifies the coded character set identifier (CCSID) used for this job.  This should be "
                             "set to 37 or you may have issues.";
    const CString logTip = "Specifies whether the commands that are run in a CL program are logged to the job log.";
    for (UINT id : {1925u, kPriority, 1926u})
        AddToolTip(id, priorityTip, 0);
    for (UINT id : {1927u, kTimeSlice, 3863u})
        AddToolTip(id, sliceTip, 0);
    for (UINT id : {3152u, kCcsid, 3155u})
        AddToolTip(id, ccsidTip, 0);
    for (UINT id : {3589u, kLogCL})
        AddToolTip(id, logTip, 0);
    AddToolTip(kRemoveLibs,
               "This option removes libraries above QSYS from the job's library list.  In some environments this may "
               "be required.",
               0);
    m_strExplanation =
        "The options below effect all jobs created by the client for database and remote command/program access "
        "(named QZDASOINIT, QZRCSRVS).  Immediately after the connections are established a CHGJOB command will be "
        "issued with the appropriate settings.\r\n\r\nThis can be very useful if you are working on a critical "
        "problem and need to make sure the client jobs are getting enough resources to run the queries effectively "
        "for the analysis.";
    m_strPriorityLoaded =
        RepairClientJobValue(ClientJobValue::Priority, CVantrelPreferences::GetString("ClientJobPriority", kJobsSame));
    m_strTimeSliceLoaded = RepairClientJobValue(ClientJobValue::TimeSlice,
                                                CVantrelPreferences::GetString("ClientJobTimeSlice", kJobsSame));
    m_strCCSIDLoaded =
        RepairClientJobValue(ClientJobValue::Ccsid, CVantrelPreferences::GetString("ClientJobCCSID", "37"));
    m_strLogCLLoaded = CVantrelPreferences::GetString("ClientJobLogCL", kJobsSame);
    if (m_strLogCLLoaded.IsEmpty())
        m_strLogCLLoaded = kJobsSame;
    m_strPriority = m_strPriorityLoaded;
    m_strTimeSlice = m_strTimeSliceLoaded;
    m_strCCSID = m_strCCSIDLoaded;
    m_strLogCL = m_strLogCLLoaded;
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(kLogCL))))
        combo->SelectString(-1, m_strLogCL.GetString());
    UpdateData(FALSE);
    return TRUE;
}

BOOL CAppPropertiesPageClientJobs::SaveChanges()
{
    if (!m_bInitDone)
        return TRUE;
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet || !sheet->GetSafeHwnd())
    {
        SetError("pSheet is NULL", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    UpdateData(TRUE);
    for (CString* text : {&m_strPriority, &m_strTimeSlice, &m_strCCSID, &m_strLogCL})
        TrimUpper(*text);
    struct Check
    {
        ClientJobValue kind;
        const CString& value;
        const CString& loaded;
        const char* title;
        const char* message;
        UINT control;
    };
    const Check checks[] = {
        {ClientJobValue::Priority, m_strPriority, m_strPriorityLoaded, "Job priority invalid",
         "The job priority value is invalid and must be between 1 and 99 or *SAME.", kPriority},
        {ClientJobValue::TimeSlice, m_strTimeSlice, m_strTimeSliceLoaded, "Time slice invalid",
         "The time slice value is invalid.", kTimeSlice},
        {ClientJobValue::Ccsid, m_strCCSID, m_strCCSIDLoaded, "CCSID invalid",
         "The CCSID is invalid and must be between 1 and 65535 or *SAME.", kCcsid},
    };
    BOOL changed = FALSE;
    for (const Check& check : checks)
    {
        if (check.value == check.loaded)
            continue;
        if (!IsValidClientJobValue(check.kind, check.value))
        {
            sheet->SetActivePage(kJobsOwnTab);
            ShowMessageBox(GetSafeHwnd(), check.message, MB_OK | MB_ICONWARNING, check.title, 0,
                           static_cast<int>(check.control), FALSE);
            if (CWnd* control = GetDlgItem(static_cast<int>(check.control)))
                control->SetFocus();
            return FALSE;
        }
        changed = TRUE;
    }
    CVantrelPreferences::SetString("ClientJobPriority", m_strPriority, TRUE);
    CVantrelPreferences::SetString("ClientJobTimeSlice", m_strTimeSlice, TRUE);
    CVantrelPreferences::SetString("ClientJobCCSID", m_strCCSID, TRUE);
    CVantrelPreferences::SetString("ClientJobLogCL", m_strLogCL, TRUE);
    if (CVantrelPreferences::GetInt("InstallRemoveLibsAboveQSYS", 0) != m_bRemoveLibsAboveQSYS)
        changed = TRUE;
    CVantrelPreferences::SetInt("InstallRemoveLibsAboveQSYS", m_bRemoveLibsAboveQSYS, TRUE);
    if (changed)
    {
        if (CMainFrameLink* frame = GetMainFrame())
            frame->SetError(kRestartText, 0, 0, 0, FALSE, FALSE);
        LoadClientJobOptions();
    }
    return TRUE;
}
