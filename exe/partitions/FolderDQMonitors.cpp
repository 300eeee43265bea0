#include "FolderDQMonitors.h"

#include "CachedRowReader.h"
#include "FolderDQMonitorJob.h"
#include "FolderDQMonitoredLib.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "JobHelpers.h"
#include "ODBCDataManager.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderDQMonitors, CFolderDQSubRoot)

namespace
{

const std::shared_ptr<FolderFieldList>& MonitorFields()
{
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        const std::pair<const char*, const char*> columns[] = {{"DIRECTORY", "Directory name"},
                                                               {"FILEPREFIX", "File prefix"},
                                                               {"TARGETPREFIX", "Collection prefix"},
                                                               {"IFSDAYS", "IFS days to retain"},
                                                               {"DBDAYS", "Collection days to retain"},
                                                               {"MAPFILES", "Mapping Files"},
                                                               {"IMPORTMODE", "Import mode"}};
        for (const auto& [column, caption] : columns)
            list->emplace_back(column, caption, FALSE, CString(), TRUE);
        return list;
    }();
    return fields;
}
} // namespace

CFolderDQMonitors::CFolderDQMonitors(CFolder* parent)
    : CFolderDQSubRoot(parent, PartitionDataIds::kMonitorsType, CString(), CString(), false, -1, false)
{
    SetValue(0, "Monitors");
    SetValue(1, "Work with the Frestel performance data (nmon) monitors");
    m_pFieldDefs = MonitorFields();
}

FolderFieldList* CFolderDQMonitors::GetFieldDefinitions()
{
    return MonitorFields().get();
}

UINT CFolderDQMonitors::GetMenuId()
{
    return PartitionDataIds::kMonitorsMenu;
}

BOOL CFolderDQMonitors::BuildList()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return TRUE;
    BYTE* text = nullptr;
    if (RetrieveDataArea_QWCRDTAA(session, PadOrTruncate("QZKMDIRMON", 10) + "QUSRSYS", 1, 27, "*CHAR", &text,
                                  nullptr) &&
        text)
    {
        const auto job = PartitionDataText::RunningMonitorJob(ReadFixedText(text, PartitionDataIds::kDataAreaValueOffset, 27));
        if (job && IsJobActive(session, job->name, job->user, job->number))
            AddChild(new CFolderDQMonitorJob(this, job->name, job->user, job->number), -1);
    }
    if (!FileExists(session, "QUSRSYS", "QAZKMDIRMN"))
        return TRUE;
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning())
        return TRUE;
    definition->SetSQL("select * from qusrsys/QAZKMDIRMN ORDER BY DIRECTORY ASC");
    definition->SetReportDesc(GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, PartitionDataIds::kMaximumListRows, FALSE, FALSE, FALSE, -1))
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return TRUE;
    }
    const CCachedRowReader field(manager);
    m_iDataKind = 0;
    for (manager->m_lCurrentRow = 0; !manager->IsEOF() && !manager->m_bStop; manager->MoveNextRow())
    {
        auto* monitored = new CFolderDQMonitoredLib(this, LibraryListEntry(field("TARGETLIB")));
        monitored->LoadFromRow(field);
        AddChild(monitored, -1);
    }
    manager->CloseCursor();
    return TRUE;
}
