#include "QXColPageGen.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "DiskResourceIds.h"
#include "HostTimestamps.h"
#include "JobHelpers.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "QXColPageRead.h"
#include "QXStrWizData.h"
#include "QuexilDataDefinition.h"
#include "RedrawLock.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CQXColPageGen, CColPage)

BEGIN_MESSAGE_MAP(CQXColPageGen, CColPage)
ON_BN_CLICKED(IDC_QX_JOB_LOG, OnShowJobLog)
ON_BN_CLICKED(IDC_QX_REFRESH, OnRefreshPage)
END_MESSAGE_MAP()

namespace
{
bool IsSet(const CString& timestamp)
{
    return !timestamp.IsEmpty() && timestamp != CQXColPageGen::kUnsetTimestamp;
}

CString Duration(const CString& from, const CString& to)
{
    return FormatDurationDHMS(TimestampDiffMicrosecondsRaw(from, to));
}
} // namespace

CQXColPageGen::CQXColPageGen(CQuexilDataDefinition* pDefinition, CQXStrWizData* pWizData, bool active)
    : CColPage(pDefinition), m_pWizData(pWizData), m_bActive(active)
{
    m_nTemplateID = IDD_QX_PAGE_GENERAL;
    // The page reads with definitions of its own; the sheet's stays the sheet's.
    m_pDefinition = nullptr;
}

CQXColPageGen::~CQXColPageGen()
{
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = nullptr;
}

UINT CQXColPageGen::GetTemplateID() const
{
    return IDD_QX_PAGE_GENERAL;
}

BOOL CQXColPageGen::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_QX_PROPERTIES_LIST, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 180);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 300);
    }
    if (!CColPage::OnInitDialog())
        return FALSE;
    if (!m_bActive)
        if (CWnd* button = GetDlgItem(IDC_QX_REFRESH))
            button->ShowWindow(SW_HIDE);
    return TRUE;
}

void CQXColPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_QX_JOB_LOG, Break(5), Break(6), row, row + 1, bFirstPass);
    PlaceInRows(IDC_QX_REFRESH, Break(6), 1, row, row + 1, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_QX_PROPERTIES_LIST, 0, (row + 1) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 1, &m_list);
}

CString CQXColPageGen::BuildStatement()
{
    return CString("SELECT RISTARTTOD, RIENDTOD, IISTARTTOD, RICOLLSIZE, B.INTERVAL AS INTERVAL, B.MININT AS FIRSTINT, "
                   "B.MAXINT AS LASTINT, RICOLLDESC FROM ") +
           "QTEMP/QAPYQXRUNI_<<LIBNAME>>_<<MBRNAME>> A, (select COUNT(*) AS INTERVAL, MIN(IISTARTTOD) AS IISTARTTOD, "
           "MIN(INTERVAL) AS MININT, MAX(INTERVAL) AS MAXINT from " +
           "QTEMP/QAPYQXINTI_<<LIBNAME>>_<<MBRNAME>>) B";
}

CString CQXColPageGen::QualifiedJob(const CQXStrWizData& data)
{
    return PadOrTruncate(data.m_strJobName, 10) + PadOrTruncate(data.m_strJobUser, 10) + data.m_strJobNumber;
}

std::vector<std::pair<CString, CString>> CQXColPageGen::BuildRows(const CRunValues& run, const CQXStrWizData& data)
{
    const CString total = IsSet(run.strEnd) ? Duration(run.strStart, run.strEnd) : CString();
    const CString init =
        IsSet(run.strFirstIntervalStart) ? Duration(run.strStart, run.strFirstIntervalStart) : run.strStart;
    const CString size =
        run.strSizeKB.IsEmpty() ? CString() : CString::Formatted("%.2f", TextToDouble(run.strSizeKB) / 1024) + " megabytes";
    const std::pair<const char*, CString> all[] = {
        {"Description", run.strDescription},
        {"Type", data.GetTypeText()},
        {"Status", data.m_strStatus},
        {"Collection job", data.m_strJobText},
        {"Total time", total},
        {"Initialization time", init},
        {"Start time", IsSet(run.strFirstIntervalStart) ? run.strFirstIntervalStart : CString()},
        {"End time", IsSet(run.strEnd) ? run.strEnd : CString()},
        {"Size", size},
        {"Starting interval", run.strFirstInterval},
        {"Ending interval", run.strLastInterval},
        {"Intervals", run.strIntervals},
    };
    std::vector<std::pair<CString, CString>> rows;
    for (const auto& [name, value] : all)
        if (!value.IsEmpty())
            rows.emplace_back(name, value);
    return rows;
}

BOOL CQXColPageGen::Refresh()
{
    if (!m_pWizData || !GetPropertySheet() || !CColPage::Refresh())
        return FALSE;
    CWaitCursorOnUIThread wait(this);
    CRedrawLock lock(&m_list);
    m_list.DeleteAllItems();
    if (CWnd* button = GetDlgItem(IDC_QX_JOB_LOG))
    {
        CVantrelRPC* session = GetRPCConnection(m_strSystemName);
        const bool known = session && !m_pWizData->m_strJobName.IsEmpty() && JobExists(session, QualifiedJob(*m_pWizData));
        button->ShowWindow(known ? SW_SHOW : SW_HIDE);
    }
    if (ReadRunInformation(*this, BuildStatement()))
    {
        CRunValues run;
        const std::pair<const char*, CString*> columns[] = {
            {"RISTARTTOD", &run.strStart},      {"IISTARTTOD", &run.strFirstIntervalStart},
            {"RIENDTOD", &run.strEnd},          {"INTERVAL", &run.strIntervals},
            {"RICOLLSIZE", &run.strSizeKB},     {"RICOLLDESC", &run.strDescription},
            {"FIRSTINT", &run.strFirstInterval}, {"LASTINT", &run.strLastInterval},
        };
        for (const auto& [column, value] : columns)
            if (m_pDataManager->FindColumn(column) >= 0)
            {
                m_pDataManager->GetFieldValue(column, *value);
                value->Trim();
            }
        for (const auto& [name, value] : BuildRows(run, *m_pWizData))
            AddNameValueRow(name, value);
    }
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    return TRUE;
}

void CQXColPageGen::OnRefreshPage()
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
}

void CQXColPageGen::OnShowJobLog()
{
    static const char* const kMethod = "CQXColPageGen::OnShowJobLog";
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + kMethod;
        SetError(text, 0, 0, 0, FALSE, TRUE);
        CVantrelLog::AddToLog(text, LOG_ERROR, "QXColPageGen", __LINE__, kMethod);
        return;
    }
    if (!m_pWizData)
        return;
    CBusyGuard<CQXColPageGen> guard(this, FALSE);
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
        return;
    DisplayJobLogOfJob(session, this, m_pWizData->m_strJobName, m_pWizData->m_strJobUser, m_pWizData->m_strJobNumber,
                       "QPJOBLOG");
}
