#include "FolderPlanCache.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "HostNames.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "PCCreateSnapshotDlg.h"
#include "PlanCacheDataDefinition.h"
#include "RemoteDBCommand.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "VantrelInputDlg.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <cstdlib>
#include <memory>

IMPLEMENT_DYNAMIC(CFolderPlanCache, CFolderRoot)

namespace
{
constexpr const char* kCaption = "KVD Vantrel for Halvos";
constexpr int kSmallestSize = 50;
} // namespace

CFolderPlanCache::CFolderPlanCache(CFolder* parent, const CString& name)
    : CFolderRoot(parent, name, SqlPerfIds::kPlanCacheComponentType)
{
    SetFolderType(SqlPerfIds::kRootFolderType);
}

CString CFolderPlanCache::GetViewInfo(CString& title)
{
    title = GetComponentName(SqlPerfIds::kPlanCacheComponentType) + " - " + m_strSystem;
    return "type=CFolderPlanCache,sys=" + m_strSystem + ",comp=" + m_doc->m_strComponentCode;
}

UINT CFolderPlanCache::GetMenuId()
{
    return IDR_PC_ROOT_MENU;
}

BOOL CFolderPlanCache::BuildList()
{
    if (GetServerVRMNumber() >= SqlPerfIds::kLiveRelease)
        AddChild(new CFolderPlanCacheCol(this), -1);
    AddChild(new CFolderPlanCacheSubRoot(this, SqlPerfIds::kSnapshotListType, CString()), -1);
    if (IsInternalMode())
        AddChild(new CFolderPlanCacheSubRoot(this, SqlPerfIds::kMonitorListType, CString()), -1);
    return AddStandardChildren();
}

int CFolderPlanCache::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolderRoot::EnableMenuItems(menu, fromTree);
    const int release = GetServerVRMNumber();
    EnableContextMenuItem(menu, SqlPerfIds::kSizeToAuto, release >= SqlPerfIds::kLiveRelease);
    EnableContextMenuItem(menu, SqlPerfIds::kSizeValue, release >= SqlPerfIds::kLiveRelease);
    EnableContextMenuItem(menu, SqlPerfIds::kClearPlanCache, release >= SqlPerfIds::kClearRelease);
    EnableContextMenuItem(menu, SqlPerfIds::kPlanCacheProperties, release >= SqlPerfIds::kLiveRelease);
    return result;
}

BOOL CFolderPlanCache::RunNow(const CString& statement)
{
    CVantrelQueryDefinition definition;
    definition.m_strSystemName = m_strSystem;
    IVantrelWindow* owner = GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, FALSE);
    CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    return manager.ExecuteSQLStatement(statement, FALSE);
}

BOOL CFolderPlanCache::ChangeSizeToAuto()
{
    if (!RunNow("CALL QSYS2/CHANGE_PLAN_CACHE_SIZE(0)"))
        return FALSE;
    MsgBox(GetOwnerWindow(), "Plan Cache size threshold changed to auto size successfully", MB_OK | MB_ICONINFORMATION,
           kCaption);
    return TRUE;
}

BOOL CFolderPlanCache::SizeStatement(const CString& typed, CString& statement, CString& message)
{
    // Only the leading digits count, and only they reach the statement.
    const long size = std::strtol(typed.ToStdString().c_str(), nullptr, 10);
    if (size <= kSmallestSize)
    {
        message = "Change plan cache size threshold value of " + typed + " not valid.";
        return FALSE;
    }
    const CString number = CString::Formatted("%ld", size);
    statement = "CALL QSYS2/CHANGE_PLAN_CACHE_SIZE(" + number + ")";
    message = "Plan Cache size threshold changed to " + number + " MBs successfully";
    return TRUE;
}

BOOL CFolderPlanCache::ChangeSizeValue()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderPlanCache::ChangeSizeValue");
    CVantrelInputDlg input("Change plan cache size threshold", "Plan cache size threshold (MBs):",
                           "This option will change the maximum amount of storage used by the system plan cache.",
                           "4096", dynamic_cast<CWnd*>(GetOwnerWindow()), IDI_PC_SIZE, FALSE, FALSE, 0);
    if (input.DoModal() != IDOK)
        return TRUE;
    CString statement;
    CString message;
    if (!SizeStatement(input.m_strValue, statement, message))
    {
        MsgBox(GetOwnerWindow(), message, MB_OK | MB_ICONINFORMATION, kCaption);
        return FALSE;
    }
    if (!RunNow(statement))
        return FALSE;
    MsgBox(GetOwnerWindow(), message, MB_OK | MB_ICONINFORMATION, kCaption);
    return TRUE;
}

BOOL CFolderPlanCache::ClearPlanCache()
{
    if (MsgBox(GetOwnerWindow(), "This function will clear all plans in the SQL plan cache. Continue?", MB_YESNO,
               "Clear system's plan cache?") != ID_MESSAGE_BAR_YES)
        return FALSE;
    CRemoteDBCommand::AddCommand(m_strSystem, "CALL QSYS2/CLEAR_PLAN_CACHE()", "Plan cache cleared successfully.",
                                 CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::StartThread();
    return TRUE;
}

CString CFolderPlanCache::SnapshotFixupStatement(const CString& library, const CString& table)
{
    const CString source = library + "/" + table;
    return "update qusrsys/qaugdbpmd2 set DATA_00001 = (SELECT MAX(QQSYS) FROM " + source + "), " +
           "DATE_00001  = (SELECT LEFT(CHAR(MIN(QQTIME)), 4) CONCAT SUBSTR(CHAR(MIN(QQTIME)), 6, 2) CONCAT "
           "SUBSTR(CHAR(MIN(QQTIME)), 9, 2) FROM " +
           source + "), " +
           "TIME_00001  = (SELECT SUBSTR(CHAR(MIN(QQTIME)), 12, 2) CONCAT SUBSTR(CHAR(MIN(QQTIME)), 15, 2) CONCAT "
           "SUBSTR(CHAR(MIN(QQTIME)), 18, 2) FROM " +
           source + "), " +
           "DATE_00002  = (SELECT LEFT(CHAR(MAX(QQTIME)), 4) CONCAT SUBSTR(CHAR(MAX(QQTIME)), 6, 2) CONCAT "
           "SUBSTR(CHAR(MAX(QQTIME)), 9, 2) FROM " +
           source + "), " +
           "TIME_00002  = (SELECT SUBSTR(CHAR(MAX(QQTIME)), 12, 2) CONCAT SUBSTR(CHAR(MAX(QQTIME)), 15, 2) CONCAT "
           "SUBSTR(CHAR(MAX(QQTIME)), 18, 2) FROM " +
           source + ") " + "WHERE char(strip(SAVED00001), 10) = '" + table + "' AND char(strip(SAVE_00001), 10) = '" +
           library + "'";
}

BOOL CFolderPlanCache::CreateSnapshot()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderPlanCache::CreateSnapshot");
    CPCCreateSnapshotDlg dialog(dynamic_cast<CWnd*>(GetOwnerWindow()), m_strSystem);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    const CString library = dialog.m_strLibrary;
    const CString table = dialog.m_strTable;
    CString description = dialog.m_strText;
    CRemoteDBCommand::AddCommand(m_strSystem, "CALL QSYS2/DUMP_PLAN_CACHE('" + library + "', '" + table + "')",
                                 "Plan cache snapshot created successfully.", CRemoteDBCommand::kQueueConnection,
                                 FALSE);
    CRemoteDBCommand::AddCommand(m_strSystem, SnapshotFixupStatement(library, table), "Plan cache snapshot updated",
                                 CRemoteDBCommand::kQueueConnection, FALSE);
    if (!description.IsEmpty() && description != "PLAN CACHE")
    {
        description.Replace("'", "''");
        CRemoteDBCommand::AddCLCommand(m_strSystem,
                                       "QSYS/CHGOBJD OBJ(" + library + "/" + table + ") OBJTYPE(*FILE) TEXT('" +
                                           description + "')",
                                       "Table description changed");
    }
    CRemoteDBCommand::StartThread();
    return TRUE;
}

CString CFolderPlanCache::PropertiesStatement()
{
    CString call = "CALL QSYS2/ANALYZE_PLAN_CACHE('0300000000011','QTEMP','<<RANDOMFILE>>', VARBINARY('',1)";
    for (int i = 0; i < 36; ++i)
        call += ",'%'";
    return call + ");\r\nSELECT HEADING, VALUE CONCAT ' ' CONCAT VALUE_UNITS AS VALUE FROM QTEMP/<<RANDOMFILE>>;";
}

BOOL CFolderPlanCache::ShowPlanCacheProperties()
{
    const int release = GetServerVRMNumber();
    if (release <= SqlPerfIds::kNoPropertiesRelease)
    {
        SetMessage(CString::Formatted("This option is not available at %d", release), 0);
        return FALSE;
    }
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return FALSE;
    auto definition = std::make_unique<CPlanCacheDataDefinition>();
    definition->m_bLivePlanCache = true;
    definition->SetSQL(PropertiesStatement());
    definition->SetReportDesc("Plan Cache Properties for system " + m_strSystem);
    definition->m_strSystemName = m_strSystem;
    CMainFrameLink* frame = app->GetDataViewerForReport(m_strSystem, SqlPerfIds::kPlanCacheComponentType, CString(),
                                                        CString(), CString(), 1);
    IVantrelWindow* owner = GetOwnerWindow();
    if (!frame ||
        !PostOpenReportWindow(frame->GetWindowHandle(), owner ? owner->GetWindowHandle() : nullptr, definition.get()))
        return FALSE;
    definition.release();
    return TRUE;
}
