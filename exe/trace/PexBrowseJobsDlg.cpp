#include "PexBrowseJobsDlg.h"

#include "CDataExchange.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "PexBrowseJobsParms.h"
#include "PexDataDefinition.h"
#include "ReportCatalog.h"
#include "SqlMessages.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexBrowseJobsDlg, CListBrowseDlg)

CPexBrowseJobsDlg::CPexBrowseJobsDlg(CWnd* owner, CPexBrowseJobsParms* parms, const CString& library,
                                     const CString& collection, const CString& dataSource, BOOL /*flag*/)
    : CListBrowseDlg(kTemplate, parms ? parms->m_strSystem : CString(), owner, IDC_PEX_BROWSE_LIST,
                     RunState::FollowsList, DoubleClick::ChoosesWhenIdle),
      m_pParms(parms), m_strLibrary(library), m_strCollection(collection), m_strDataSource(dataSource)
{
}

void CPexBrowseJobsDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBrowseDlg::DoDataExchange(pDX);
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
    auto definition = std::make_unique<CPexDataDefinition>(m_strSystemName, m_strLibrary, m_strCollection);
    definition->SetOwnerWnd(this);
    CReportCatalogFilter filter = definition->GetReportCatalogFilter();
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
    definition->SetSQL(entry->m_strSQL);
    definition->PrepareDefinition();
    MakeListManager(std::move(definition));
    AttachList();
    ClearLoadingMessage();
    return TRUE;
}

CString CPexBrowseJobsDlg::Cell(const char* column, long row)
{
    CString value;
    if (CODBCDataManager* manager = GetListDataManager())
        manager->GetFieldValue(column, value, row);
    value.TrimRight();
    return value;
}

void CPexBrowseJobsDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd() || !m_pParms)
        return;
    UpdateData(TRUE);
    std::vector<int> rows;
    m_list.GetSelectedRows(rows);
    CODBCDataManager* manager = GetListDataManager();
    if (rows.empty() || !manager)
    {
        SetError(kSelectJob, 0, 0, 0, FALSE, FALSE);
        return;
    }
    if (rows.size() == 1)
    {
        const long row = rows.front();
        m_pParms->m_bMultipleJobs = 0;
        manager->m_lCurrentRow = row;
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
        for (const long row : rows)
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
    LayOutGrid(12, 8, bFirstPass,
               {{IDC_PEX_BROWSE_TEXT, 0, 4, 0, 1},
                {IDOK, 4, 6, 0, 1},
                {IDCANCEL, 6, 8, 0, 1},
                {IDC_PEX_BROWSE_LIST, 0, 8, 1, 12}});
}
