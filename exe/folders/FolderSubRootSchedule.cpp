// The scheduled-jobs list of its sub-root: the product's schedule entries, each with the
// command stored behind a wrapper entry.
#include "FolderSubRoot.h"

#include "AppWndLink.h"
#include "FolderScheduledJob.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "ScheduleEntryList.h"
#include "VantrelQueryDefinition.h"

BOOL CFolderSubRoot::BuildScheduledJobList()
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd() || m_vecValues.empty())
        return FALSE;
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return TRUE;
    std::vector<ScheduleEntryRow> entries;
    const CScheduleEntryList::Result result = CScheduleEntryList::ReadEntries(session, entries);
    if (result == CScheduleEntryList::Result::NotListed || !FileExists(session, "QGPL", "QAZKMJBSCD"))
        return TRUE;
    definition->SetSQL("SELECT * from QGPL/QAZKMJBSCD");
    definition->SetReportDesc(GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1) || manager->m_bStop)
    {
        return FailList(manager);
    }
    const StoredCommandMap stored = CScheduleEntryList::StoredCommands(manager);
    manager->CloseCursor();
    if (result == CScheduleEntryList::Result::Unreadable)
    {
        SetMessage("Unable to retrieve job scheduled entries", 2);
        return FALSE;
    }
    for (const ScheduleEntryRow& entry : entries)
    {
        auto* folder = new CFolderScheduledJob(this, entry.m_strJob, entry.m_strEntryNumber, entry.m_strCommand);
        const CString values[] = {entry.m_strJob,
                                  CFolderScheduledJob::KindOfEntry(entry.m_strJob),
                                  entry.m_strUser,
                                  CFolderScheduledJob::StatusText(entry.m_strStatus),
                                  CFolderScheduledJob::ScheduleText(entry.m_strDate, entry.m_strDays, entry.m_strTime,
                                                                    entry.m_strFrequency),
                                  CFolderScheduledJob::NextSubmitText(entry.m_strNextDate, entry.m_strTime),
                                  entry.m_strEntryNumber,
                                  entry.m_strText,
                                  entry.m_strCommand};
        for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
            folder->SetValue(i, values[i]);
        folder->m_strCommand = CScheduleEntryList::EffectiveCommand(entry, stored);
        AddChild(folder, -1);
    }
    return TRUE;
}
