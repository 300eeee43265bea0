// CPexDataDefinition: the split of a trace collection on the host. The routine takes the
// collection, the target library and name and the time range; it copies the range's events
// into the new collection.
#include "PexDataDefinition.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "HostNames.h"
#include "JobWaitLinks.h"
#include "RemoteDBCommand.h"
#include "SplitParameters.h"
#include "StoredProcedureMgrLink.h"

namespace
{
constexpr const char* kFunction = "CPexDataDefinition::SplitCollection";

CString Quoted(CString text)
{
    text.Replace("'", "''");
    return "'" + text + "'";
}
} // namespace

CString CPexDataDefinition::SplitParameters(const CString& library, const CString& collection,
                                            const CString& targetLibrary, const CString& newName,
                                            const CString& release, const CString& start, const CString& end)
{
    return Quoted(library) + ", " + Quoted(collection) + ", " + Quoted(targetLibrary) + ", " + Quoted(newName) + ", " +
           Quoted(CString()) + ", " + Quoted(release) + ", " + Quoted(start) + ", " + Quoted(end);
}

void CPexDataDefinition::SplitCollection(CWnd* parent, CString system, CString library, CString collection,
                                         CString release)
{
    FillSplitDefaults(*this, system, library, collection, release);
    StoredProcedureMgrRequest request;
    request.owner = GetValidOwnerWnd();
    request.system = system;
    request.release = release;
    request.componentType = kComponentType;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (!manager || !manager->CreateRoutine(kSplitRoutine))
        return;
    const SplitCollectionDialog dialog = GetSplitCollectionDialog();
    if (!dialog)
    {
        VANTREL_LOG("No split dialog is installed", LOG_ERROR, kFunction);
        return;
    }
    CSplitCollectionChoice choice;
    const CSplitCollectionRequest ask{system, library,           collection,      release,
                                      parent, m_strCurTimeStart, m_strCurTimeEnd, kComponentType};
    if (!dialog(ask, choice))
        return;
    manager->SetBatchMode(choice.bBatch ? TRUE : FALSE, FALSE);
    // A trace is split by a time range only; the names go to the host as object names.
    if (choice.iSplitMethod == 0)
    {
        CString target = choice.strTargetLibrary;
        CString name = choice.strNewName;
        target.Trim().MakeUpper();
        name.Trim().MakeUpper();
        for (const CString* each : {&library, &collection, &target, &name})
            if (!IsValidObjectName(*each, false))
            {
                VANTREL_LOG("The split of " + library + "/" + collection + " names " + *each +
                                ", which is no host object name: nothing was sent",
                            LOG_ERROR, kFunction);
                return;
            }
        if (!manager->CallProcedure(kSplitRoutine,
                                    SplitParameters(library, collection, target, name, release,
                                                    choice.strStartTimestamp, choice.strEndTimestamp),
                                    kSplitSucceeded))
            return;
    }
    if (choice.bBatch)
        manager->SubmitAnalyses();
    else
        CRemoteDBCommand::StartThread();
    if (CVantrelAppWndLink* app = GetAppWnd())
        if (HWND window = app->GetWindowHandle())
            ::SetFocus(window);
}
