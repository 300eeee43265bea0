// CVorskDataDefinition: the split of a job-wait collection on the host.
#include "VorskDataDefinition.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "HostNames.h"
#include "JobWaitLinks.h"
#include "RemoteDBCommand.h"
#include "SplitParameters.h"
#include "StoredProcedureMgrLink.h"

void CVorskDataDefinition::SplitCollection(CWnd* parent, CString system, CString library, CString member,
                                           CString release)
{
    FillSplitDefaults(*this, system, library, member, release);
    StoredProcedureMgrRequest request;
    request.owner = GetValidOwnerWnd();
    request.system = system;
    request.release = GetServerVRMBySystem(system);
    request.componentType = kComponentType;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (!manager || !manager->CreateRoutine(kSplitRoutine))
        return;
    const SplitCollectionDialog dialog = GetSplitCollectionDialog();
    if (!dialog)
    {
        VANTREL_LOG("No split dialog is installed", LOG_ERROR, "CVorskDataDefinition::SplitCollection");
        return;
    }
    CSplitCollectionChoice choice;
    const CSplitCollectionRequest ask{system, library,           member,          release,
                                      parent, m_strCurTimeStart, m_strCurTimeEnd, kComponentType};
    if (!dialog(ask, choice))
        return;
    manager->SetBatchMode(choice.bBatch ? TRUE : FALSE, FALSE);
    for (const CString& parameters : BuildSplitParameters(library, member, release, choice))
        if (!manager->CallProcedure(kSplitRoutine, parameters, kSplitSucceeded))
            break;
    if (choice.bBatch)
        manager->SubmitAnalyses();
    else
        CRemoteDBCommand::StartThread();
    if (CVantrelAppWndLink* app = GetAppWnd())
        if (HWND window = app->GetWindowHandle())
            ::SetFocus(window);
}
