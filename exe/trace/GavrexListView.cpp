#include "GavrexListView.h"

#include "CoreMessages.h"
#include "FolderPexLib.h"
#include "FoldersResourceIds.h"
#include "PexCollection.h"
#include "RemoteDBCommand.h"
#include "TraceResourceIds.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CGavrexListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CGavrexListView, CVantrelListView)
ON_COMMAND(ID_PEX_STOP, OnStopTraceSession)
ON_COMMAND(ID_PEX_DELETE_ALL_ANALYSES, OnDeleteAllAnalyses)
ON_COMMAND(ID_PEX_DELETE_ALL_COLLECTIONS, OnDeleteAllCollections)
ON_COMMAND(ID_PEX_CLEAN_UP_ENDED, OnCleanUpEndedSessions)
ON_COMMAND(ID_PEX_RETIRED_SUMMARY, OnRetiredCommand)
ON_COMMAND(ID_PEX_RETIRED_STATISTICS, OnRetiredCommand)
ON_COMMAND(ID_PEX_CHANGE_DEFINITION, OnChangeDefinition)
ON_COMMAND(ID_PEX_ADD_DEFINITION, OnAddDefinition)
END_MESSAGE_MAP()

namespace
{
CPexCollection* ActiveTraceSession(CFolder* folder)
{
    auto* collection = dynamic_cast<CPexCollection*>(folder);
    return collection && collection->GetFolderType() == CPexCollection::kActive ? collection : nullptr;
}
} // namespace

BOOL CGavrexListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The explorer's collection family takes the same id for the collections it knows and
    // would leave a trace session's stop unhandled.
    if (id == ID_PEX_STOP && code == CN_COMMAND)
    {
        if (!handlerInfo)
            OnStopTraceSession();
        return TRUE;
    }
    // The explorer's new trace definition wants a selected row; this list's opens one with
    // or without a selection.
    if (id == ID_PEX_ADD_DEFINITION && code == CN_COMMAND)
    {
        if (!handlerInfo)
            OnAddDefinition();
        return TRUE;
    }
    // Deleting a running session ends it; the list's own delete takes every other row.
    if (id == ID_FOLDER_DELETE && code == CN_COMMAND)
    {
        const std::vector<CFolder*> selected = GetSelectedFolders();
        if (!selected.empty() && ActiveTraceSession(selected.front()))
        {
            if (!handlerInfo)
                OnEndTraceSessions();
            return TRUE;
        }
    }
    return CVantrelListView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CGavrexListView::OnStopTraceSession()
{
    for (CFolder* folder : GetSelectedFolders())
        if (auto* collection = dynamic_cast<CPexCollection*>(folder))
            collection->StopCollection();
}

void CGavrexListView::OnEndTraceSessions()
{
    SetActiveViews();
    bool ended = false;
    for (CFolder* folder : GetSelectedFolders())
        if (CPexCollection* session = ActiveTraceSession(folder))
            ended = session->EndCollection() != 0 || ended;
    if (ended)
        ViewRefresh();
}

void CGavrexListView::OnDeleteAllAnalyses()
{
    const std::vector<CFolder*> selected = GetSelectedFolders();
    if (auto* library = selected.size() == 1 ? dynamic_cast<CFolderPexLib*>(selected.front()) : nullptr)
        if (library->DeleteAllAnalyses())
            ViewRefresh();
}

void CGavrexListView::OnDeleteAllCollections()
{
    const std::vector<CFolder*> selected = GetSelectedFolders();
    if (auto* library = selected.size() == 1 ? dynamic_cast<CFolderPexLib*>(selected.front()) : nullptr)
        if (library->DeleteAllCollections())
            ViewRefresh();
}

void CGavrexListView::OnCleanUpEndedSessions()
{
    SetActiveViews();
    for (CFolder* folder : GetSelectedFolders())
    {
        CPexCollection* session = ActiveTraceSession(folder);
        if (!session)
            continue;
        CString error;
        CVantrelRPC* connection = CVantrelRPCMgr::GetConnection(GetListSystemName(), GetSafeHwnd(), error, 0);
        if (!connection)
            break;
        session->CleanUpEndedSession(connection, true);
    }
    ViewRefresh();
}

void CGavrexListView::OnRetiredCommand()
{
    MsgBox(this, "This option is no longer available", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}
