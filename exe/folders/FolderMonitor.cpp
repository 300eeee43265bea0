// folderMonitor: one collection monitor, its list row, columns, menu and host actions.
#include "FolderMonitor.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "CWnd.h"
#include "CodeLookups.h"
#include "FolderLinks.h"
#include "ComponentTypes.h"
#include "Cursor.h"
#include "FoldersResourceIds.h"
#include "HostApiWrappers.h"
#include "JobHelpers.h"
#include "MonitorResourceIds.h"
#include "Quoting.h"
#include "ODBCDataManager.h"
#include "RemoteDBCommand.h"
#include "ScheduleEntryList.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFolderMonitor, CFolder)

namespace
{
constexpr int kVirtualListRelease = 720;

// The folder type of an active monitor by collector; an inactive one is the next number.
int ActiveFolderType(const CString& code)
{
    if (code == "CS")
        return 13;
    if (code == "VK")
        return 15;
    if (code == "QX")
        return 17;
    return 19;
}

// The collector's component type; any code but these is the system collector's.
int ComponentTypeOf(const CString& code)
{
    if (code == "VK")
        return 1;
    if (code == "QX")
        return 7;
    if (code == "GV")
        return 0;
    return 5;
}

// Commands a running monitor does not offer.
const UINT kIdleCommands[] = {ID_FOLDER_DELETE, ID_MONITOR_COPY,    ID_MONITOR_CHANGE, ID_MONITOR_START_COPY,
                              ID_MONITOR_SCHEDULE, ID_MONITOR_SUMMARIZE, ID_MONITOR_ANALYZE};

struct MonitorFieldRow
{
    const char* caption;
    const char* column;
    bool rightAligned;
    // Component types the field is left out for (-1 ends the list).
    int without[2];
};

const MonitorFieldRow kMonitorFieldRows[] = {
    {"Summarized?", "IDLESINCOL", false, {0, -1}},
    {"Status", "STATUS", false, {-1, -1}},
    {"Day", "DAYOFWEEK", false, {0, -1}},
    {"Start time", "STARTTOD", false, {-1, -1}},
    {"End time", "ENDTOD", false, {-1, -1}},
    {"LPAR", "SYSTNAME", false, {-1, -1}},
    {"Description", "COLLDESC", false, {-1, -1}},
    {"Data ready", "ANALYSES", false, {-1, -1}},
    {"Ending reason", "ENDRSN", false, {0, 5}},
    {"Collection size (MB)", "COLLSIZE", true, {5, -1}},
    {"DB VRM", "DBVRM", false, {-1, -1}},
    {"LPAR VRM", "OSVRM", false, {-1, -1}},
    {"Interval duration (minutes)", "INTERVALSIZE", false, {-2, -1}},
    {"Total collection time", "TOTALTIME", false, {-2, -1}},
    {"Last interval collected", "INTERVAL", true, {0, 5}},
    {"Active threads", "TDERCNCNT", true, {0, 5}},
    {"Frestel type", "PTYPE", false, {-1, -1}},
    {"Job creating collection", "CALLJOB", false, {5, -1}},
    {"Intervals collected (estimated)", "INTERVALS", false, {-1, -1}},
};

// -2 in the first place: the field is only for the system collector (type 5).
bool FieldApplies(const MonitorFieldRow& row, int type)
{
    if (row.without[0] == -2)
        return type == 5;
    return row.without[0] != type && row.without[1] != type;
}
} // namespace

CFolderMonitor::CFolderMonitor(CFolder* parent, MonitorRecord rec)
    : CFolder(parent, CString()), m_strMonitorName(rec.m_strMonitor), m_strMonitorLibrary(rec.m_strMonitorLibrary),
      m_rec(std::move(rec))
{
    m_iPartitionCount = std::atoi(m_rec.m_strPartitionCount.GetString());
    m_bNoCache = CVantrelPreferences::GetInt("NoCache", 0);
    const CString& code = m_rec.m_strCollector;
    const bool active = m_rec.m_strStatusCode == "A" || m_rec.m_strStatusCode == "Q";
    m_iFolderType = ActiveFolderType(code) + (active ? 0 : 1);
    const int type = ComponentTypeOf(code);
    const CString displayName = type == 5 ? CString("Collection Services") : GetComponentName(type);
    SetComponentType(type, CString());
    if (m_rec.m_strDescription == "*SAME")
        m_rec.m_strDescription.Empty();
    m_strLibrary = m_strMonitorLibrary;
    SetValue(0, m_strMonitorName);
    const std::pair<const char*, CString> named[] = {
        {"LIBRARY", m_rec.m_strMonitorLibrary}, {"COLTYPE", displayName},
        {"STATUS", m_rec.m_strStatusText},      {"LASTACTCOL", m_rec.m_strLastActiveCollection},
        {"LPARCOUNT", m_rec.m_strPartitionCount}, {"STARTTIME", m_rec.m_strStartTime},
        {"COLDUR", m_rec.m_strDuration},        {"MAXCOLSIZE", m_rec.m_strMaxCollectionSize},
        {"MAXCOLS", m_rec.m_strMaxCollections}, {"DFN", m_rec.m_strDefinition},
        {"DESC", m_rec.m_strDescription},       {"COLJOB", m_rec.m_strCollectionJob},
        {"DTAOPT", m_rec.m_strDataOption},      {"FTPDFN", m_rec.m_strTransferDefinition}};
    for (const auto& [column, value] : named)
        SetValueByName(column, value);
    InitFieldDefinitions();
}

CFolderMonitor::~CFolderMonitor() = default;

void CFolderMonitor::ApplyStatusRules(CString& code, CString& text, const CString& jobStatus,
                                      const CString& activeStatus)
{
    if (jobStatus == "*COMPLETE" || jobStatus == "*OUTQ")
        code = "C";
    if (code == "C" || activeStatus.IsEmpty())
    {
        code = "C";
        text = "Ended";
    }
    else if (code == "A" || jobStatus == "*ACTIVE")
    {
        code = "A";
        text = activeStatus == "MSGW" ? CString("Failed (contact service)") : "Active - " + activeStatus;
    }
    else if (code == "E")
        text = "Failed: check the job log";
    else if (code == "Q")
        text = "Active - last collection";
    else if (code == "H")
        text = "Held";
    else
        text = "Error: unexpected status code '" + code + "'";
}

bool CFolderMonitor::IsVirtualList() const
{
    return std::atoi(const_cast<CFolderMonitor*>(this)->GetServerVRM().GetString()) >= kVirtualListRelease;
}

UINT CFolderMonitor::GetMenuId()
{
    return m_doc->m_strComponentCode == "CS" ? IDR_FOLDER_CS_MONITOR_MENU : IDR_FOLDER_MONITOR_MENU;
}

CString CFolderMonitor::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + CString::Formatted("_%d", static_cast<int>(m_doc->m_iComponentType)) +
           "_072123";
}

FolderFieldList* CFolderMonitor::GetFieldDefinitions()
{
    if (m_bFieldsBuilt)
        return m_pFieldDefs.get();
    m_bFieldsBuilt = true;
    auto fields = std::make_shared<FolderFieldList>();
    const int type = static_cast<int>(m_doc->m_iComponentType);
    for (const MonitorFieldRow& row : kMonitorFieldRows)
        if (FieldApplies(row, type))
            fields->emplace_back(row.column, row.caption, row.rightAligned ? TRUE : FALSE, CString(), TRUE);
    m_pFieldDefs = fields;
    RegisterFieldLists();
    return m_pFieldDefs.get();
}

int CFolderMonitor::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    if (!CFolder::EnableMenuItems(menu, fromTree))
        return 0;
    const CString definition = GetValueByName("DFN");
    const CString transfer = GetValueByName("FTPDFN");
    const bool running = GetValueByName("STATUS").Left(6) == "Active";
    EnableContextMenuItem(menu, ID_MONITOR_RESTART, !running);
    for (UINT command : {ID_MONITOR_END, ID_MONITOR_END_IMMEDIATE, ID_MONITOR_HOLD})
        EnableContextMenuItem(menu, command, running);
    for (UINT command : kIdleCommands)
        EnableContextMenuItem(menu, command, !running);
    EnableContextMenuItem(menu, ID_MONITOR_DEFINITION,
                          !definition.IsEmpty() && definition.Left(1) != "Q" && definition.Left(1) != "*");
    const bool transfers = !transfer.IsEmpty() && transfer != "*NONE";
    EnableContextMenuItem(menu, ID_MONITOR_VIEW_REMOTE, transfers);
    EnableContextMenuItem(menu, ID_MONITOR_TRANSFER_DEFINITION, transfers);
    return 1;
}

CMenu* CFolderMonitor::PrepareMonitorMenu(CMenu& menu, IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand,
                                          int selected)
{
    if (!IsValid() || !GetRPCConnection() || !menu.LoadMenu(GetMenuId()))
        return nullptr;
    EnableMenuItems(&menu, fromTree);
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return nullptr;
    if (selected == 0)
        EnableContextMenuItem(popup, ID_FOLDER_DELETE, FALSE);
    EnableContextMenuItem(popup, ID_MONITOR_HOLD, FALSE);
    EnableContextMenuItem(popup, ID_MONITOR_RESTART, FALSE);
    if (selected != 1)
        for (UINT command : {ID_FOLDER_EXPLORE, ID_FOLDER_PROPERTIES, ID_MONITOR_RESTART})
            EnableContextMenuItem(popup, command, FALSE);
    if (selected == 1)
    {
        const CString& status = m_rec.m_strStatusText;
        const bool held = status == "Held";
        if (held)
            popup->ModifyMenu(ID_MONITOR_HOLD, MF_BYCOMMAND | MF_STRING, ID_MONITOR_HOLD, "Release");
        const bool runningOrHeld = status.Left(6) == "Active" || held;
        for (UINT command : {ID_MONITOR_HOLD, ID_MONITOR_END, ID_MONITOR_END_IMMEDIATE})
            EnableContextMenuItem(popup, command, runningOrHeld);
        EnableContextMenuItem(popup, ID_MONITOR_RESTART, !runningOrHeld);
        if (JobExists(GetRPCConnection(), m_rec.m_strCollectionJob))
            popup->AppendMenu(MF_STRING, ID_MONITOR_JOB_LOG, "Display job log");
    }
    FinishPopupMenu(popup, asker, defaultCommand);
    return popup;
}

void CFolderMonitor::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    int selected = 1;
    if (!fromTree)
        if (auto* list = dynamic_cast<CListCtrl*>(GetListCtrl()))
            selected = static_cast<int>(list->GetSelectedCount());
    CMenu menu;
    if (CMenu* popup = PrepareMonitorMenu(menu, asker, fromTree, defaultCommand, selected))
        ShowPopupMenu(menu, popup, asker);
}

int CFolderMonitor::Delete()
{
    const CString code = m_doc->m_strComponentCode;
    if (!IsValid() || code == "CS")
        return FALSE;
    CRemoteDBCommand::AddCommand(m_strSystem,
                                 "CALL QZKMGUI/QZKM" + code + "DLTM (" + SqlLiteral(m_strMonitorName) + ")",
                                 "Monitor deleted successfully", 0, FALSE);
    RemoveScheduledStarts();
    return TRUE;
}

int CFolderMonitor::RemoteExplore()
{
    static const char* const kFunction = "CFolderMonitor::RemoteExplore";
    if (!IsValid() || !GetRPCConnection())
        return FALSE;
    const CString transfer = GetValueByName("FTPDFN");
    if (transfer.IsEmpty() || transfer == "*NONE")
        return FALSE;
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystem, "SELECT * FROM QUSRSYS" + m_strQualifier + "QAZKMXDFN WHERE DFN = ?",
                                     {transfer}, 10, GetOwnerWindow(), rows))
    {
        VANTREL_LOG(m_strSystem + " - View remote data failed: the transfer definition " + transfer +
                        " could not be read",
                    LOG_SQLER, kFunction);
        return FALSE;
    }
    if (rows.rows.empty())
        return FALSE;
    CString remoteSystem = rows.Value(0, "RMTSYSTEM");
    CString targetLibrary = rows.Value(0, "TGTLIB");
    remoteSystem.Trim();
    targetLibrary.Trim();
    CVantrelAppWndLink* app = GetAppWnd();
    if (remoteSystem.IsEmpty() || targetLibrary.IsEmpty() || !app)
        return FALSE;
    CVantrelComponentDoc document;
    document.m_strSystemName = remoteSystem;
    document.m_iComponentType = m_doc->m_iComponentType;
    document.m_strLibraryFilter = targetLibrary;
    document.m_strSystemType = "Halvos";
    return app->CreateComponentView(&document) ? TRUE : FALSE;
}

BOOL CFolderMonitor::RemoveScheduledStarts()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    std::vector<ScheduleEntryRow> entries;
    const CScheduleEntryList::Result result = CScheduleEntryList::ReadEntries(session, entries);
    if (result == CScheduleEntryList::Result::NotListed || !FileExists(session, "QGPL", "QAZKMJBSCD"))
        return TRUE;
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning())
        return FALSE;
    definition->SetSQL("SELECT * from QGPL/QAZKMJBSCD");
    definition->SetReportDesc(GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1) || manager->m_bStop)
        return FALSE;
    const StoredCommandMap stored = CScheduleEntryList::StoredCommands(manager);
    if (result == CScheduleEntryList::Result::Unreadable)
    {
        CUtil(GetOwnerWindow()).MsgBox(GetOwnerWindow(), "Unable to retrieve job scheduled entries",
                                      MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos", 0, 0, FALSE);
        return FALSE;
    }
    for (const ScheduleEntryRow& entry : entries)
    {
        const CString command = CScheduleEntryList::EffectiveCommand(entry, stored);
        if (!CScheduleEntryList::StartsMonitor(command, m_doc->m_strComponentCode, m_strMonitorName))
            continue;
        // The stored command goes only with its entry: a refused removal keeps both.
        if (manager->RunCLCommand(CScheduleEntryList::RemoveEntryCommand(entry.m_strJob, entry.m_strEntryNumber),
                                  FALSE, TRUE, "Command executed successfully"))
            manager->ExecuteSQLStatement(CScheduleEntryList::DeleteStoredCommandStatement(entry.m_strEntryNumber),
                                         FALSE);
    }
    return TRUE;
}

int CFolderMonitor::DisplayDfnProperties(IVantrelWindow* parent)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderMonitor::DisplayDfnProperties");
    if (const auto sheet = DefinitionSheetLink().Get())
    {
        IVantrelWindow* owner = parent ? parent : GetOwnerWindow();
        sheet(owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, GetSystem(),
              static_cast<int>(m_doc->m_iComponentType), m_rec.m_strDefinition, this);
    }
    return 0;
}

BOOL CFolderMonitor::CopyRecord()
{
    const auto dialog = CopyMonitorRecordDialogLink().Get();
    if (!dialog)
        return FALSE;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CFolderMonitor::CopyRecord");
    return dialog(dynamic_cast<CWnd*>(GetAppWnd()), GetSystem(), m_strMonitorLibrary, m_strMonitorName,
                  m_doc->m_strComponentCode)
               ? TRUE
               : FALSE;
}
