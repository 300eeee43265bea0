#include "GavrexTreeView.h"

#include "FolderGavrex.h"
#include "FolderPexLib.h"
#include "FoldersResourceIds.h"
#include "PexCollection.h"
#include "RemoteDBCommand.h"
#include "TraceResourceIds.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CGavrexTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CGavrexTreeView, CVantrelTreeView)
ON_COMMAND(ID_PEX_STOP, OnStopTraceSession)
ON_COMMAND(ID_PEX_RESUME, OnResumeTraceSession)
ON_COMMAND(ID_PEX_DELETE_ALL_ANALYSES, OnDeleteAllAnalyses)
ON_COMMAND(ID_PEX_DELETE_ALL_COLLECTIONS, OnDeleteAllCollections)
ON_COMMAND(ID_PEX_CLEAN_UP_ENDED, OnCleanUpEndedSession)
ON_COMMAND(ID_PEX_ADD_DEFINITION, OnAddDefinition)
ON_COMMAND(ID_COLLECTION_SPLIT, OnSplitCollection)
ON_COMMAND(ID_PEX_START_COLLECTION, OnStartCollection)
ON_COMMAND(ID_PEX_END_CREATE_DB_FILES, OnEndCreateDatabaseFiles)
ON_COMMAND(ID_PEX_END_CREATE_MGTCOL, OnEndCreateManagementCollection)
ON_COMMAND(ID_PEX_RESTART, OnRestartTraceSession)
END_MESSAGE_MAP()

void CGavrexTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderGavrex(nullptr, CString()); }, kRootText);
}

void CGavrexTreeView::OnStopTraceSession()
{
    if (auto* collection = dynamic_cast<CPexCollection*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        collection->StopCollection();
}

CPexCollection* CGavrexTreeView::SelectedSession()
{
    auto* collection = dynamic_cast<CPexCollection*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem()));
    return collection && collection->GetFolderType() == CPexCollection::kActive ? collection : nullptr;
}

void CGavrexTreeView::RunOnSelectedSession(BOOL (CPexCollection::*operation)())
{
    CPexCollection* session = SelectedSession();
    if (!session)
        return;
    RegisterActiveViews();
    if ((session->*operation)())
        RefreshSelected();
}

void CGavrexTreeView::OnEndCreateDatabaseFiles()
{
    RunOnSelectedSession(&CPexCollection::CreatePexFiles);
}

void CGavrexTreeView::OnEndCreateManagementCollection()
{
    RunOnSelectedSession(&CPexCollection::CreateServiceFile);
}

void CGavrexTreeView::OnRestartTraceSession()
{
    RunOnSelectedSession(&CPexCollection::RestartCollection);
}

void CGavrexTreeView::OnFolderDelete()
{
    CPexCollection* session = SelectedSession();
    if (!session)
    {
        CVantrelTreeView::OnFolderDelete();
        return;
    }
    if (session->EndCollection())
        OnRefreshCommand();
}

void CGavrexTreeView::OnResumeTraceSession()
{
    if (auto* collection = dynamic_cast<CPexCollection*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        collection->ResumeCollection();
}

void CGavrexTreeView::OnDeleteAllAnalyses()
{
    if (auto* library = dynamic_cast<CFolderPexLib*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        library->DeleteAllAnalyses();
}

void CGavrexTreeView::OnDeleteAllCollections()
{
    if (auto* library = dynamic_cast<CFolderPexLib*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        library->DeleteAllCollections();
}

void CGavrexTreeView::OnCleanUpEndedSession()
{
    CPexCollection* session = SelectedSession();
    if (!session)
        return;
    CString error;
    CVantrelRPC* connection = CVantrelRPCMgr::GetConnection(session->GetSystem(), GetSafeHwnd(), error, 0);
    if (!connection)
        return;
    session->CleanUpEndedSession(connection, false);
    OnRefreshCommand();
}

void CGavrexTreeView::OnSplitCollection()
{
    auto* collection = dynamic_cast<CPexCollection*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem()));
    if (!collection)
    {
        MsgBox(this, "Split only available for collections", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    collection->SplitCollection();
    CRemoteDBCommand::StartThread();
}
