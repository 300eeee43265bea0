#include "PexBrowseJobsDlg.h"

#include "CDataExchange.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "PexBrowseJobsParms.h"
#include "PexDataDefinition.h"
#include "ReportCatalog.h"
#include "SqlMessages.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexBrowseJobsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPexBrowseJobsDlg, CVantrelDlg)
ON_NOTIFY(NM_DBLCLK, IDC_PEX_BROWSE_LIST, OnListDoubleClick)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
END_MESSAGE_MAP()

CPexBrowseJobsDlg::CPexBrowseJobsDlg(CWnd* owner, CPexBrowseJobsParms* parms, const CString& library,
                                     const CString& collection, const CString& dataSource, BOOL /*flag*/)
    : CVantrelDlg(kTemplate, parms ? parms->m_strSystem : CString(), owner), m_pParms(parms), m_strLibrary(library),
      m_strCollection(collection), m_strDataSource(dataSource)
{
}

CPexBrowseJobsDlg::~CPexBrowseJobsDlg()
{
    // The manager reads its definition while it closes its cursor: it goes first.
    if (m_pManager)
        m_pManager->CloseCursor();
    m_pManager.reset();
    m_pDefinition.reset();
}

void CPexBrowseJobsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PEX_BROWSE_LIST, m_list);
    if (m_pParms)
        DDX_Text(pDX, IDC_PEX_BROWSE_TEXT, m_pParms->m_strLibrary);
}

BOOL CPexBrowseJobsDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PEX_BROWSE_JOBS);
    if (!m_pParms)
        return FALSE;
    CString pattern;
    pattern.LoadString(IDS_PEX_BROWSE_JOBS_TITLE);
    const bool exclude = CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 0;
    CString title;
    title.Format(pattern, exclude ? CString().GetString() : m_strSystemName.GetString());
    SetTitleWithSystem(title);
    const BOOL result = CVantrelDlg::OnInitDialog();
    m_list.SetSystem(m_strSystemName);
    m_list.Init(this);
    UpdateData(FALSE);
    return result;
}

BOOL CPexBrowseJobsDlg::DoInit()
{
    if (!CVantrelDlg::DoInit() || !m_pParms)
        return FALSE;
    m_pDefinition = std::make_unique<CPexDataDefinition>(m_strSystemName, m_strLibrary, m_strCollection);
    m_pDefinition->SetOwnerWnd(this);
    CReportCatalogFilter filter = m_pDefinition->GetReportCatalogFilter();
    filter.m_strCategory = "COL";
    filter.m_strSubType.Empty();
    filter.m_strRankings.Empty();
    filter.m_strReportID = kJobsReport;
    filter.m_strDataSource = m_strDataSource;
    const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
    const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByID(kJobsReport, entries.get());
    // Without the report the list stays empty and OK can only ask for a job.
    if (!entry)
    {
        ClearLoadingMessage();
        return TRUE;
    }
    m_pDefinition->SetSQL(entry->m_strSQL);
    m_pDefinition->PrepareDefinition();
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                    nullptr, nullptr, FALSE);
    m_source = CODBCDialogDataSource(m_pManager.get());
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    ClearLoadingMessage();
    return TRUE;
}

LRESULT CPexBrowseJobsDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    return m_pManager && m_list.GetSafeHwnd() ? m_list.OnRunSQLThreadFinished(wParam, lParam) : 0;
}

void CPexBrowseJobsDlg::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!IsSQLRunning())
        OnOK();
}

CString CPexBrowseJobsDlg::Cell(const char* column, long row)
{
    CString value;
    if (m_pManager)
        m_pManager->GetFieldValue(column, value, row);
    value.TrimRight();
    return value;
}

void CPexBrowseJobsDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd() || !m_pParms)
        return;
    UpdateData(TRUE);
    std::vector<long> rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    if (rows.empty() || !m_pManager)
    {
        SetError(kSelectJob, 0, 0, 0, FALSE, FALSE);
        return;
    }
    if (rows.size() == 1)
    {
        const long row = rows.front();
        m_pParms->m_bMultipleJobs = 0;
        m_pManager->m_lCurrentRow = row;
        m_pParms->m_strJobName = Cell("QTSJNM", row);
        m_pParms->m_strJobUser = Cell("QTSJUS", row);
        m_pParms->m_strJobNumber = Cell("QTSJNB", row);
        m_pParms->m_strThreadID = Cell("THRID", row);
        m_pParms->m_strTaskCount = Cell("TASKCOUNT", row);
        m_pParms->m_bThreadTypeNotX = Cell("THRDTYPE", row) != "X" ? 1 : 0;
    }
    else
    {
        m_pParms->m_bMultipleJobs = 1;
        m_pParms->m_jobs.clear();
        for (long row : rows)
        {
            CJobData job;
            job.m_strTaskCount = Cell("TASKCOUNT", row);
            job.m_strJobName = Cell("QTSJNM", row);
            job.m_strJobUser = Cell("QTSJUS", row);
            job.m_strJobNumber = Cell("QTSJNB", row);
            job.m_strThreadIDs = Cell("THRID", row);
            job.m_strThreadType = Cell("THRDTYPE", row);
            m_pParms->m_jobs.push_back(job);
        }
    }
    CVantrelDlg::OnOK();
}

void CPexBrowseJobsDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 12;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDC_PEX_BROWSE_TEXT, 0, 4, 0, 1);
    place(IDOK, 4, 6, 0, 1);
    place(IDCANCEL, 6, 8, 0, 1);
    place(IDC_PEX_BROWSE_LIST, 0, 8, 1, rows);
}
