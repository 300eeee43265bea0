// The monitors list of the monitors sub-root: the server routine's rows, each with its
// job's state, become one monitor folder each.
#include "FolderSubRoot.h"

#include "AppWndLink.h"
#include "FolderMonitor.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <cstdlib>

BOOL CFolderSubRoot::BuildMonitorList()
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd() || m_vecValues.empty())
        return FALSE;
    const int limit = std::atoi(CVantrelPreferences::GetString("LimitCollections2", "5000").GetString());
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = FALSE;
        SetSortColumn("STARTTIME");
    }
    const CString statement = "CALL QZKMGUI" + m_strQualifier + "QZKMVKGMN3(" + SqlLiteral(GetOrderBy()) + ", " +
                              CString::Formatted("%d", std::atoi(GetServerVRM().GetString())) + ", '')";
    manager->m_iExplicitRowSetSize = 200;
    definition->SetSQL(statement);
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return FALSE;
    if (!ran || manager->m_bStop)
    {
        return FailList(manager);
    }
    auto field = [manager](const char* column)
    {
        CString value;
        manager->GetFieldValue(column, value);
        value.TrimRight();
        return value;
    };
    manager->m_lCurrentRow = 0;
    for (; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            manager->LogMsg(CString::Formatted("List %s, canceled: %s", GetValue(0).GetString(),
                                               manager->GetLastErrorText().GetString()),
                            0, 2);
            break;
        }
        MonitorRecord rec;
        rec.m_strMonitor = field("MONITOR");
        if (rec.m_strMonitor.IsEmpty())
            break;
        rec.m_strCollector = field("COLTYPE");
        rec.m_strMonitorLibrary = field("LIB");
        rec.m_strDefinition = field("DFNNAME");
        rec.m_strMaxCollections = field("COLNS");
        rec.m_strMaxCollectionSize = field("MAXSIZE");
        rec.m_strDuration = field("STRGAP");
        rec.m_strStatusCode = field("STATUS");
        rec.m_strStartTime = field("STARTTIME");
        rec.m_strCollectionJob = field("COLLJOB");
        const CString activeIndex = field("ACTIVEIDX");
        rec.m_strDescription = field("DESC");
        rec.m_strPartitionCount = field("SYSTEMCOUNT");
        rec.m_strDataOption = field("DTAOPT");
        rec.m_strTransferDefinition = field("RES2");
        CFolderMonitor::ApplyStatusRules(rec.m_strStatusCode, rec.m_strStatusText, field("V_JOB_STATUS"),
                                         field("V_ACTIVE_JOB_STATUS"));
        rec.m_strLastActiveCollection = rec.m_strCollector == "CS" ? activeIndex : rec.m_strMonitor + activeIndex;
        if (std::atoi(rec.m_strMaxCollectionSize.GetString()) == 0)
            rec.m_strMaxCollectionSize.Empty();
        AddChild(new CFolderMonitor(this, rec), -1);
    }
    manager->CloseCursor();
    return TRUE;
}
