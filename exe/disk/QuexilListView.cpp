#include "QuexilListView.h"

#include "DiskResourceIds.h"
#include "FolderQuexilCol.h"

IMPLEMENT_DYNCREATE(CQuexilListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CQuexilListView, CVantrelListView)
ON_COMMAND(ID_QX_ADD_DEFINITION, OnAddDefinition)
ON_COMMAND(ID_QX_CHANGE_DEFINITION, OnChangeDefinition)
END_MESSAGE_MAP()
