#include "HostObjectLists.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "VantrelRPC.h"

std::shared_ptr<FolderFieldList> HostListFields(std::span<const HostListColumn> columns)
{
    auto list = std::make_shared<FolderFieldList>();
    for (const HostListColumn& column : columns)
        list->emplace_back(column.column, column.caption, column.numeric ? TRUE : FALSE, CString(),
                           column.shown ? TRUE : FALSE);
    return list;
}

CODBCDataManager* IdleListManager(const CFolder& folder)
{
    CODBCDataManager* manager = folder.GetDataManager();
    if (!manager || !folder.GetQueryDefinition() || manager->IsRunning() || !GetAppWnd())
        return nullptr;
    return manager;
}

void SetDefaultSort(CFolder& folder, const CString& column, bool ascending)
{
    if (!folder.m_strSortColumn.IsEmpty())
        return;
    folder.SetSortAscending(ascending ? TRUE : FALSE);
    folder.SetSortColumn(column);
}

BOOL RunPagedList(CFolder& folder, CODBCDataManager& manager, const CString& sql, int firstBlock)
{
    manager.SetSystem(folder.m_strSystem);
    manager.CloseCursor();
    return folder.RetrievePagedList(sql, firstBlock);
}

void LogListTook(const CODBCDataManager& manager, const CString& title, ULONGLONG started, const char* method)
{
    VANTREL_LOG(manager.m_strSystemName + " " + manager.m_strJobName + " - " + title + " took " +
                    CString::Formatted("%llu", static_cast<unsigned long long>(GetTickCount64() - started)) + " ms",
                LOG_SQLIF, method);
}

void NoteStatisticsListed(CFolder& folder, CString& resetMarker)
{
    const CODBCDataManager* manager = folder.GetDataManager();
    if (manager && !manager->m_bStop)
        resetMarker = "1";
}

bool NeedsLibraryCheck(const CString& library)
{
    return !library.IsEmpty() && library != "*ALL" && library.Find('*') < 0;
}

bool SearchedLibraryFound(CFolder& folder, const CString& library)
{
    if (!NeedsLibraryCheck(library))
        return true;
    CVantrelRPC* session = folder.GetRPCConnection();
    if (!session)
        return false;
    if (LibraryExists(session, library))
        return true;
    const CString system = session->m_strSystem.IsEmpty() ? folder.m_strSystem : session->m_strSystem;
    folder.SetMessage("Library '" + library + "' does not exist on " + system, 0);
    return false;
}
