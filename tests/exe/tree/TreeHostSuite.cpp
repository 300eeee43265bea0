#include "TreeHostSuite.h"

IMPLEMENT_DYNCREATE(RecordingFolderList, CVirtualListView)
BEGIN_MESSAGE_MAP(RecordingFolderList, CVirtualListView)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnSQLFinished)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(RecordingTree, CVantrelTreeView)
BEGIN_MESSAGE_MAP(RecordingTree, CVantrelTreeView)
ON_COMMAND(ID_COLLECTION_STOP, OnOwnStop)
END_MESSAGE_MAP()
