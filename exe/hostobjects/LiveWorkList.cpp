#include "LiveWorkList.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"

bool LiveWorkListCanRun(CFolder& folder)
{
    CODBCDataManager* manager = folder.GetDataManager();
    return manager && folder.GetQueryDefinition() && !manager->IsRunning() && GetAppWnd();
}

BOOL RunLiveWorkList(CFolder& folder, const CString& statement, int firstBlock, const char* activity,
                     const char* function)
{
    if (!LiveWorkListCanRun(folder))
        return FALSE;
    CODBCDataManager* manager = folder.GetDataManager();
    manager->SetSystem(folder.GetSystem());
    manager->CloseCursor();
    const DWORD started = GetTickCount();
    const BOOL built = folder.RetrievePagedList(statement, firstBlock);
    if (built)
        VANTREL_LOG(CString::Formatted("%s: %lu ms", activity, static_cast<unsigned long>(GetTickCount() - started)),
                    LOG_INFO, function);
    return built;
}
