#include "JVMTreeView.h"

#include "FolderJVM.h"

IMPLEMENT_DYNCREATE(CJVMTreeView, CVantrelDQTreeView)

void CJVMTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderJVM(nullptr, CString()); }, "JVM Analysis");
}
