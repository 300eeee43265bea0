#include "FolderZYVCol.h"

#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "WindowRouting.h"
#include "ZYVDataDefinition.h"

namespace
{
constexpr const char* kSummaryCategory = "SUM";
constexpr const char* kJobIntervalsGraph = "120";
// The catalogue's graph 2 of the category is the disk operations graph of the report menus.
constexpr const char* kTopJobsGraph = "122";
constexpr const char* kFoundJobCategory = "ODG";
constexpr const char* kFoundJobGraph = "1";
constexpr const char* kFindJobGraph = "91";
constexpr int kFindJobRows = 10000;
} // namespace

CString CFolderZYVCol::FindJobKey(const CString& job)
{
    CString name = job.Left(10);
    while (name.GetLength() < 16)
        name += ' ';
    return name + job.Mid(10);
}

bool CFolderZYVCol::FindJob(const CString& job)
{
    if (job.IsEmpty())
        return false;
    const CString key = FindJobKey(job);
    CZYVDataDefinition definition(m_strSystem, m_strCollectionLib, "QAPMJOBMI", m_strCollectionName);
    definition.SetOwnerWnd(GetOwnerWindow());
    CReportCatalogFilter filter = definition.GetReportCatalogFilter();
    filter.m_strCategory = "COL";
    filter.m_strGraphID = kFindJobGraph;
    Extras& extras = EditExtras();
    extras.m_vecJobPairList1.clear();
    extras.m_vecJobPairList2.clear();
    const CReportCatalogListPtr entries = GetGraphCatalog(filter);
    if (entries && !entries->empty())
    {
        CString sql = entries->front()->m_strSQL;
        CString quoted = key;
        quoted.Replace("'", "''");
        sql.Replace("<<LIBNAME>>", m_strCollectionLib);
        sql.Replace("<<JOBINFO>>", quoted);
        definition.SetSQL(sql);
        definition.SetCollectionAndLibrary(m_strCollectionName, m_strCollectionLib);
        definition.PrepareDefinition();
        CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        if (manager.RetrieveAllRecordsIntoCache(FALSE, kFindJobRows, FALSE, FALSE, FALSE, -1))
            for (long row = 0; row < manager.GetRecordCount(); ++row)
            {
                CString interval;
                CString taskCount;
                CString name;
                manager.GetFieldValue("INTERVAL", interval, row);
                manager.GetFieldValue("TASKCOUNT", taskCount, row);
                manager.GetFieldValue("OBJNAME", name, row);
                m_strSelectedInterval = interval.Trim();
                extras.m_vecJobPairList1.push_back(taskCount.Trim());
                extras.m_vecJobPairList2.push_back(name.Trim());
            }
    }
    if (extras.m_vecJobPairList1.empty())
    {
        MsgBox(GetOwnerWindow(),
               "No data found for job " + key + " in CS collection " + m_strCollectionLib + "/" + m_strCollectionName +
                   ".  \r\n\r\nThis likely means the job selected has already ended.",
               MB_OK, "Job not found");
        return false;
    }
    return true;
}

bool CFolderZYVCol::GraphFoundJob(const CString& job)
{
    if (!FindJob(job))
        return false;
    return GraphJobs(nullptr, GetOwnerWindow(), kFoundJobCategory, kFoundJobGraph);
}

bool CFolderZYVCol::GraphJobIntervals(const CString& job)
{
    if (!job.IsEmpty())
        FindJob(job);
    return GraphJobs(nullptr, GetOwnerWindow(), kSummaryCategory, kJobIntervalsGraph);
}

bool CFolderZYVCol::GraphTopJobs()
{
    return GraphJobs(nullptr, GetOwnerWindow(), kSummaryCategory, kTopJobsGraph);
}
