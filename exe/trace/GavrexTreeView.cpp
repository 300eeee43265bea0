#include "GavrexTreeView.h"

#include "FolderGavrex.h"
#include "FolderPexLib.h"
#include "FoldersResourceIds.h"
#include "PexCollection.h"
#include "RemoteDBCommand.h"
#include "WindowRouting.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNCREATE(CGavrexTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CGavrexTreeView, CVantrelTreeView)
ON_COMMAND(ID_PEX_STOP, OnStopTraceSession)
ON_COMMAND(ID_PEX_RESUME, OnResumeTraceSession)
ON_COMMAND(ID_PEX_DELETE_ALL_ANALYSES, OnDeleteAllAnalyses)
ON_COMMAND(ID_PEX_DELETE_ALL_COLLECTIONS, OnDeleteAllCollections)
ON_COMMAND(ID_PEX_ADD_DEFINITION, OnAddDefinition)
ON_COMMAND(ID_COLLECTION_SPLIT, OnSplitCollection)
ON_COMMAND(ID_PEX_START_COLLECTION, OnStartCollection)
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
