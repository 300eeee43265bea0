#include "FZListView.h"

#include "FZCreateCollectionDlg.h"
#include "Folder.h"
#include "MinorIds.h"

IMPLEMENT_DYNCREATE(CFZListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CFZListView, CVantrelListView)
ON_COMMAND(MinorIds::kFzCreateCollection, OnCreateCollection)
END_MESSAGE_MAP()

void CFZListView::OnCreateCollection()
{
    // A busy list, no selection or a row not fetched yet give no folder.
    CFolder* folder = GetFolderAt(-1);
    if (CFolder::IsValidFolder(folder))
        CreateFenzorCollection(folder, folder->GetSystem(), this);
}
