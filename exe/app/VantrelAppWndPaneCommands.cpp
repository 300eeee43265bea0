// What the View commands and bookmark links ask of the main window's search panes and
// status windows: each goes to the pane's show operation, a work-with opener or the
// window's creator.
#include "VantrelAppWnd.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "BusyGuard.h"
#include "CCmdLineViewInfo.h"
#include "ComponentTypes.h"
#include "NumberText.h"
#include "SystemPane.h"
#include "VantrelPane.h"
#include "WorkWithShortcuts.h"

namespace
{
struct PaneCommandsEntry
{
    UINT m_nCommand;
    void (CVantrelAppWnd::*m_pShow)();
    CMainFrame::CFramePanePair CVantrelAppWnd::*m_pPane;
};

const PaneCommandsEntry* PaneCommandsFind(UINT command)
{
    static const PaneCommandsEntry kEntries[] = {
        {ID_VIEW_FILTERS, &CVantrelAppWnd::ShowFilterPane, &CVantrelAppWnd::m_LibFilterPane},
        {ID_VIEW_GRAPHS, &CVantrelAppWnd::ShowGraphsPane, &CVantrelAppWnd::m_GraphsPane},
        {ID_VIEW_IFS, &CVantrelAppWnd::ShowLinksPane, &CVantrelAppWnd::m_LinksPane},
        {ID_VIEW_INDEXES, &CVantrelAppWnd::ShowIndexesPane, &CVantrelAppWnd::m_IndexesPane},
        {ID_VIEW_LOCKS, &CVantrelAppWnd::ShowObjectLocksPane, &CVantrelAppWnd::m_ObjectLocksPane},
        {ID_VIEW_OBJECTS, &CVantrelAppWnd::ShowObjectsPane, &CVantrelAppWnd::m_ObjectsPane},
        {ID_VIEW_OUTPUT_QUEUES, &CVantrelAppWnd::ShowOutputQueuesPane, &CVantrelAppWnd::m_OutputQueuesPane},
        {ID_VIEW_SPOOL_FILES, &CVantrelAppWnd::ShowSpoolFilesPane, &CVantrelAppWnd::m_SpooledFilesPane},
        {ID_VIEW_TABLES, &CVantrelAppWnd::ShowTablesPane, &CVantrelAppWnd::m_TablesPane},
        {ID_VIEW_USERS, &CVantrelAppWnd::ShowUserProfilesPane, &CVantrelAppWnd::m_UsersPane},
    };
    for (const PaneCommandsEntry& entry : kEntries)
        if (entry.m_nCommand == command)
            return &entry;
    return nullptr;
}
} // namespace

BOOL CVantrelAppWnd::ShowSearchPane(UINT command)
{
    const PaneCommandsEntry* entry = PaneCommandsFind(command);
    if (!entry)
        return FALSE;
    (this->*(entry->m_pShow))();
    return (this->*(entry->m_pPane)).Get() != nullptr;
}

BOOL CVantrelAppWnd::RunPaneCommand(UINT command)
{
    constexpr UINT kUserProfileLocks = 37068;
    constexpr UINT kActiveJobs = 37088;
    if (command == kUserProfileLocks)
        OnEditWorkWithUserPrfLocks();
    else if (command == kActiveJobs)
        ShowWRKACTJOBPane();
    else if (PaneCommandsFind(command))
        OnViewPane(command);
    else
        return FALSE;
    return TRUE;
}

CWnd* CVantrelAppWnd::GetSearchPane(UINT command)
{
    const PaneCommandsEntry* entry = PaneCommandsFind(command);
    return entry ? (this->*(entry->m_pPane)).Get() : nullptr;
}

BOOL CVantrelAppWnd::OpenWorkWith(const WorkWithShortcut& shortcut, const CString& system)
{
    switch (shortcut.m_opener)
    {
    case WorkWithOpener::Objects:
        return WorkWithObjects(shortcut.m_pszLibrary, system, shortcut.m_pszObject, shortcut.m_pszType,
                               shortcut.m_bNewestFirst, shortcut.m_pszCondition);
    case WorkWithOpener::LibraryLocks:
        return WorkWithLibraryLocks(shortcut.m_pszObject, system);
    case WorkWithOpener::ObjectLocks:
        return WorkWithObjectLocks(shortcut.m_pszLibrary, shortcut.m_pszObject, shortcut.m_pszType, CString(), system);
    case WorkWithOpener::Tables:
        return WorkWithTables(shortcut.m_pszLibrary, shortcut.m_pszObject, system);
    case WorkWithOpener::Jobs:
        return WorkWithJobs(shortcut.m_pszObject, CString(), CString(), shortcut.m_pszStatus, system, 1);
    }
    return FALSE;
}

void CVantrelAppWnd::OnEditWorkWithUserPrfLocks()
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OnEditWorkWithUserPrfLocks"))
        return;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    CVantrelPane* pane = EnsurePane(m_ObjectLocksPane, "WRKOBJLCKPane");
    auto* locks = dynamic_cast<ISystemPane*>(pane);
    if (!locks)
        return;
    if (!m_strSystem.IsEmpty())
        locks->SetSystem(m_strSystem);
    locks->SetField(SystemPaneField::Library, "*LIBL");
    if (!m_strCurrentUser.IsEmpty())
        locks->SetField(SystemPaneField::Object, m_strCurrentUser);
    locks->SetField(SystemPaneField::Type, "*USRPRF");
    locks->SetChoice(SystemPaneChoice::LocksByObject, 1);
    locks->UpdateData(FALSE);
    ShowDockingPane(pane);
    if (!m_strSystem.IsEmpty() && !m_strCurrentUser.IsEmpty())
        locks->Search();
}

BOOL CVantrelAppWnd::CreateStatusWindow(UINT command)
{
    switch (command)
    {
    case ID_VIEW_FRESTEL_CONNECTIONS:
        return CreateFrestelConnections();
    case ID_VIEW_CONN_STATUS:
        return CreateConnStatusView();
    case ID_VIEW_TASKS:
        return CreateTasksView(static_cast<CWnd*>(this));
    case ID_VIEW_SESSION_HISTORY:
        return CreateSessionHistory(this) != nullptr;
    default:
        VANTREL_LOG("No window for command " + IntToString(static_cast<int>(command)), LOG_ERROR,
                    "CVantrelAppWnd::CreateStatusWindow");
        return FALSE;
    }
}

BOOL CVantrelAppWnd::OpenLinkPane(const CCmdLineViewInfo& record)
{
    const CString& type = record.m_strType;
    const CString& system = record.m_strSystem;
    if (record.OpensFilterPane())
    {
        ShowFilterPane();
        auto* filter = dynamic_cast<ILibFilterPane*>(m_LibFilterPane.Get());
        if (!filter)
            return FALSE;
        filter->SetComponent(GetComponentName(record.m_iComponentType));
        filter->SetSystem(system);
        LibFilterLinkValues values;
        values.bCollectionFolder = record.m_strType == "CFolderCollection";
        values.strLibrary = record.m_strLibrary;
        values.strCollection = record.m_strCollection;
        values.strDesc = record.m_strDesc;
        values.strOwner = record.m_strOwner;
        values.strLPAR = record.m_strLpar;
        values.iOldData = record.m_strLibrary.Find('*') < 0 ? 1 : record.m_iOldData;
        values.iTargetId = record.m_iId;
        values.iGraphId = record.m_iGRAPHID;
        values.iSrefNo = record.m_iSREFNO;
        values.strSqryCat = record.m_strSQRYCAT;
        values.strSqryCatSub = record.m_strSQRYCATSUB;
        values.strFolderType = record.m_strFolderType;
        values.strView = record.m_strView;
        values.strFolder = record.m_strFolder;
        filter->SetLinkValues(values);
        filter->UpdateData(FALSE);
        return filter->Apply(TRUE);
    }
    if (type == "CVantrelTABLESPane")
        return WorkWithTables(record.m_strLibrary, record.m_strFile, system);
    if (type == "CVantrelWRKLNKPane")
        return WorkWithLinks(record.m_strObj, system);
    if (type == "CVantrelWRKACTJOBPane")
        return WorkWithJobs(record.m_strJob, record.m_strJobUser, record.m_strJobNbr, record.m_strStatus, system, 1);
    if (type == "CVantrelWRKOBJ2Pane")
        return WorkWithObject(record.m_strObj, record.m_strLibrary, record.m_strObjType, system);
    if (type == "CVantrelWRKOBJLCKPane")
        return WorkWithObjectLocks(record.m_strLibrary, record.m_strObj, record.m_strObjType, record.m_strMbr, system);
    if (type == "CVantrelWRKUSRPRFPane")
        return WorkWithUserProfiles(record.m_strUser, system);

    // The output-queue and spooled-file panes have no opener: their fields are filled here.
    const bool outputQueues = type == "CVantrelWRKOUTQPane";
    if (!outputQueues && type != "CVantrelWRKSPLFPane")
        return FALSE;
    // Link values reach the pane only as names; the user data is the pane's own text.
    if (!CheckPaneNames({record.m_strOutq, record.m_strLibrary, record.m_strUser, record.m_strSplf, record.m_strJob,
                         record.m_strJobUser},
                        record.m_strJobNbr, "CVantrelAppWnd::OpenLinkPane"))
        return FALSE;
    if (outputQueues)
        ShowOutputQueuesPane();
    else
        ShowSpoolFilesPane();
    auto* pane = dynamic_cast<ISystemPane*>((outputQueues ? m_OutputQueuesPane : m_SpooledFilesPane).Get());
    if (!pane)
    {
        ReportPaneNotAvailable(outputQueues ? &CVantrelAppWnd::m_OutputQueuesPane : &CVantrelAppWnd::m_SpooledFilesPane);
        return FALSE;
    }
    pane->SetSystem(system);
    pane->SetField(SystemPaneField::OutputQueue, record.m_strOutq);
    pane->SetField(SystemPaneField::Library, record.m_strLibrary);
    if (!outputQueues)
    {
        pane->SetField(SystemPaneField::User, record.m_strUser);
        pane->SetField(SystemPaneField::UserData, record.m_strUserData);
        pane->SetField(SystemPaneField::SpooledFile, record.m_strSplf);
        pane->SetField(SystemPaneField::JobName, record.m_strJob);
        pane->SetField(SystemPaneField::JobUser, record.m_strJobUser);
        pane->SetField(SystemPaneField::JobNumber, record.m_strJobNbr);
    }
    pane->UpdateData(FALSE);
    pane->Search();
    return TRUE;
}
