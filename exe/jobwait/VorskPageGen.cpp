#include "VorskPageGen.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "HostTimestamps.h"
#include "JobHelpers.h"
#include "JobWaitResourceIds.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PageDataRead.h"
#include "RedrawLock.h"
#include "TextHelpers.h"
#include "VorskCollectionSheet.h"
#include "VorskDataDefinition.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVorskPageGen, CColPage)

BEGIN_MESSAGE_MAP(CVorskPageGen, CColPage)
ON_BN_CLICKED(IDC_VK_JOB_LOG, OnShowJobLog)
ON_BN_CLICKED(IDC_VK_REFRESH, OnRefreshPage)
END_MESSAGE_MAP()

namespace
{
constexpr int kGenQualifiedJobLength = 26;

CString Upper(CString text)
{
    text.Trim();
    return text.MakeUpper();
}

// The duration between two host timestamps; empty when either is missing.
CString Duration(const CString& from, const CString& to)
{
    if (from.IsEmpty() || to.IsEmpty())
        return CString();
    return FormatDurationDHMS(TimestampDiffMicrosecondsRaw(from, to));
}
} // namespace

CVorskPageGen::CVorskPageGen(CVorskDataDefinition* pDefinition)
    : CColPage(pDefinition), m_pCollection(pDefinition), m_bActive(pDefinition && pDefinition->m_bIsRunning)
{
    m_nTemplateID = IDD_VK_PAGE_GENERAL;
    if (!pDefinition)
        return;
    m_strCollectingJob = pDefinition->m_strCollectingJob;
    m_strDescription = pDefinition->m_strCollectionDesc;
    m_strStatus = pDefinition->m_strCollectionStatus;
}

UINT CVorskPageGen::GetTemplateID() const
{
    return IDD_VK_PAGE_GENERAL;
}

BOOL CVorskPageGen::OnInitDialog()
{
    // The list is the resizer's before the base lays the page out.
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_VK_PROPERTIES_LIST, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 180);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 300);
    }
    if (!CColPage::OnInitDialog())
        return FALSE;
    if (!m_bActive)
        for (const UINT id : {IDC_VK_JOB_LOG, IDC_VK_REFRESH})
            if (CWnd* button = GetDlgItem(id))
                button->ShowWindow(SW_HIDE);
    if (m_strCollectingJob.GetLength() == kGenQualifiedJobLength)
        m_strJobDisplay = Upper(m_strCollectingJob.Left(10)) + " / " + Upper(m_strCollectingJob.Mid(10, 10)) + " / " +
                          m_strCollectingJob.Mid(20, 6);
    else
        m_strJobDisplay = m_strCollectingJob;
    UpdateData(FALSE);
    return TRUE;
}

void CVorskPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_VK_JOB_LOG, Break(5), Break(6), row, row + 1, bFirstPass);
    PlaceInRows(IDC_VK_REFRESH, Break(6), 1, row, row + 1, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_VK_PROPERTIES_LIST, 0, (row + 1) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 1, &m_list);
}

CString CVorskPageGen::BuildStatement()
{
    return CString("SELECT STARTTOD, ENDTOD, ISTARTTOD, COLLSIZE, CYCUSEC, FILELEVEL, COLLSTAT, CRITSTAT, ") +
           "SYSTNAME, OSVRM, SYSTSERIAL, SYSTTYPE CONCAT '-' CONCAT SYSTMODEL AS TYPEMODEL, B.PTYPE AS FRESTELTYPE, "
           "NUMPROC, " +
           "C.INTERVAL AS INTERVAL, C.MININT AS FIRSTINT, C.MAXINT AS LASTINT FROM " +
           "QTEMP/qapyvkruni_<<LIBNAME>>_<<MBRNAME>> A LEFT OUTER JOIN QZKMGUI/QAZKMPCRM B ON " +
           "TRIM(SYSTTYPE) CONCAT '-' CONCAT TRIM(LEFT(SYSTMODEL, 3)) = MODEL2 LEFT OUTER JOIN (select COUNT(*) AS "
           "INTERVAL, MIN(ISTARTTOD) AS ISTARTTOD, MIN(INTERVAL) AS MININT, MAX(INTERVAL) AS MAXINT from " +
           "QTEMP/qapyvkinti_<<LIBNAME>>_<<MBRNAME>>) C ON 1 = 1";
}

BOOL CVorskPageGen::RunWithReconnect(CODBCDataManager& manager, int rows, bool wantRow, CString& error)
{
    return ReadPageRows(manager, rows, wantRow, error);
}

CVorskPageGen::CRunTimes CVorskPageGen::DeriveRunTimes(const CString& start, const CString& firstIntervalStart,
                                                       const CString& end, const CString& sizeKB,
                                                       const CString& intervals, const CString& lastInterval)
{
    CRunTimes times;
    const double megabytes = TextToDouble(sizeKB) / 1024;
    const double last = TextToDouble(lastInterval);
    if (lastInterval == intervals)
    {
        times.strTotalTime = Duration(start, end);
        times.strInitTime = Duration(start, firstIntervalStart);
        times.strSize = CString::Formatted("%.3f", megabytes) + " megabytes";
        return times;
    }
    times.strTotalTime = Duration(firstIntervalStart, end);
    times.strInitTime = "Not applicable";
    // Without a last interval number the size stays as the collection gives it.
    const double scale = last > 0 ? TextToDouble(intervals) / last : 1.0;
    times.strSize = CString::Formatted("%.2f", scale * TextToDouble(CString::Formatted("%.3f", megabytes))) + " megabytes";
    return times;
}

BOOL CVorskPageGen::Refresh()
{
    {
        CWaitCursorOnUIThread wait(this);
        CRedrawLock lock(&m_list);
        m_list.DeleteAllItems();
        delete m_pDataManager;
        m_pDataManager = nullptr;
        delete m_pDefinition;
        auto* definition = new CVorskDataDefinition(m_strSystemName, m_strLibrary, "QAPYVKRUNI", m_strCollection);
        definition->m_strLibraryName = definition->m_strCollectionLib = m_strLibrary;
        definition->m_strMemberName = definition->m_strCollectionName = m_strCollection;
        definition->m_strReportCategory = "SUM";
        m_pDefinition = definition;
        if (!SetReportSQL(BuildStatement()))
            definition->SetSQL(BuildStatement());
        definition->SetOwnerWnd(this);
        definition->CVantrelQueryDefinition::PrepareDefinition();
        m_pDataManager =
            new CODBCDataManager(definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        CString error;
        if (!RunWithReconnect(*m_pDataManager, 1, true, error))
            SetError(error, 0, 0, 0, FALSE, TRUE);
        else
        {
            CString start, firstStart, sizeKB;
            const std::pair<const char*, CString*> columns[] = {
                {"STARTTOD", &start},
                {"ISTARTTOD", &firstStart},
                {"ENDTOD", &m_strEndTime},
                {"INTERVAL", &m_strIntervals},
                {"COLLSIZE", &sizeKB},
                {"FIRSTINT", &m_strFirstInterval},
                {"LASTINT", &m_strLastInterval},
                {"CYCUSEC", &m_strCycles},
                {"FILELEVEL", &m_strFileLevel},
                {"SYSTNAME", &m_strSystemName2},
                {"OSVRM", &m_strRelease},
                {"SYSTSERIAL", &m_strSerial},
                {"TYPEMODEL", &m_strTypeModel},
                {"FRESTELTYPE", &m_strFrestelType},
                {"NUMPROC", &m_strProcessors},
                {"COLLSTAT", &m_strCollectorStatus},
                {"CRITSTAT", &m_strCriteriaStatus},
            };
            for (const auto& [column, value] : columns)
                if (m_pDataManager->FindColumn(column) >= 0)
                {
                    m_pDataManager->GetFieldValue(column, *value);
                    value->Trim();
                }
            m_strStartTime = firstStart;
            const CRunTimes times =
                DeriveRunTimes(start, firstStart, m_strEndTime, sizeKB, m_strIntervals, m_strLastInterval);
            m_strTotalTime = times.strTotalTime;
            m_strInitTime = times.strInitTime;
            m_strSize = times.strSize;
            if (auto* sheet = dynamic_cast<CVorskCollectionSheet*>(GetPropertySheet()))
                sheet->m_strIntervalCount = m_strIntervals;
            m_list.DeleteAllItems();
            const std::pair<const char*, const CString*> rows[] = {
                {"Description", &m_strDescription},
                {"Status", &m_strStatus},
                {"Collection job", &m_strJobDisplay},
                {"Total time", &m_strTotalTime},
                {"Initialization time", &m_strInitTime},
                {"Start time", &m_strStartTime},
                {"End time", &m_strEndTime},
                {"Size", &m_strSize},
                {"Intervals", &m_strIntervals},
                {"First interval", &m_strFirstInterval},
                {"Last interval", &m_strLastInterval},
                {"Collection system", &m_strSystemName2},
                {"Collection system VRM", &m_strRelease},
                {"System serial", &m_strSerial},
                {"System type-model", &m_strTypeModel},
                {"Frestel type", &m_strFrestelType},
                {"Number of processors", &m_strProcessors},
                {"Cycles per microsecond", &m_strCycles},
                {"File level", &m_strFileLevel},
                {"Collector status", &m_strCollectorStatus},
                {"Conditional criteria status", &m_strCriteriaStatus},
            };
            for (const auto& [name, value] : rows)
                AddNameValueRow(name, *value);
            SetError(CString(), 0, 0, 0, FALSE, FALSE);
        }
        m_list.EndFill(TRUE);
        UpdateData(FALSE);
    }
    CColPage::Refresh();
    return TRUE;
}

void CVorskPageGen::OnRefreshPage()
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
}

void CVorskPageGen::OnShowJobLog()
{
    static const char* const kMethod = "CVorskPageGen::OnShowJobLog";
    if (!IsValid())
        return;
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + kMethod;
        SetError(text, 0, 0, 0, FALSE, TRUE);
        CVantrelLog::AddToLog(text, LOG_ERROR, "vorskPageGen", __LINE__, kMethod);
        return;
    }
    CBusyGuard<CVorskPageGen> guard(this, FALSE);
    if (m_strCollectingJob.GetLength() != kGenQualifiedJobLength)
    {
        SetError("Unable to determine active job information", 0, 0, 0, FALSE, TRUE);
        return;
    }
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
    {
        SetError("No connection", 0, 0, 0, FALSE, TRUE);
        return;
    }
    DisplayJobLog(session, this, m_strCollectingJob, "QPJOBLOG");
}
