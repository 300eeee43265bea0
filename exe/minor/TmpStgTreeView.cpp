#include "TmpStgTreeView.h"

#include "FolderTmpStg.h"

IMPLEMENT_DYNCREATE(CTmpStgTreeView, CVantrelTreeView)

void CTmpStgTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderTmpStg(nullptr, CString()); }, "Tamrisk");
}
