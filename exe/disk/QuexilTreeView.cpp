#include "QuexilTreeView.h"

#include "DiskResourceIds.h"
#include "FolderQuexil.h"
#include "FolderQuexilCol.h"

IMPLEMENT_DYNCREATE(CQuexilTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CQuexilTreeView, CVantrelTreeView)
ON_COMMAND(ID_QX_START_COLLECTION, OnStartCollection)
ON_COMMAND(ID_QX_ADD_DEFINITION, OnAddDefinition)
ON_COMMAND(ID_QX_CHANGE_DEFINITION, OnChangeDefinition)
END_MESSAGE_MAP()

void CQuexilTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderQuexil(nullptr, CString()); }, kRootText);
}
