#include "RequestsTreeView.h"

#include "ComponentTypes.h"
#include "FolderRequests.h"
#include "RequestsIds.h"

IMPLEMENT_DYNCREATE(CRequestsTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CRequestsTreeView, CVantrelTreeView)
ON_COMMAND(RequestsIds::kNewRequest, OnCreateRequest)
ON_COMMAND(RequestsIds::kNewUser, OnCreateUser)
ON_COMMAND_RANGE(RequestsIds::kRequestsTable, RequestsIds::kUsersTable, OnTable)
END_MESSAGE_MAP()

void CRequestsTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderRequests(nullptr, CString()); },
                          GetComponentName(RequestsIds::kComponentType));
}

CFolderRequests* CRequestsTreeView::RequestsRoot()
{
    return dynamic_cast<CFolderRequests*>(GetRootFolder());
}

void CRequestsTreeView::OnCreateRequest()
{
    if (!GetSelectedFolder())
        return;
    if (auto* view = dynamic_cast<CFolderRequestsView*>(GetSelectedFolder()))
        view->CreateRequest();
    else if (CFolderRequests* root = RequestsRoot())
        root->CreateRequest();
}

void CRequestsTreeView::OnCreateUser()
{
    if (!GetSelectedFolder())
        return;
    bool added = false;
    if (auto* users = dynamic_cast<CFolderRequestsUsers*>(GetSelectedFolder()))
        added = users->CreateUser();
    else if (CFolderRequests* root = RequestsRoot())
        added = root->CreateUser();
    if (added)
        RefreshSelected();
}

void CRequestsTreeView::OnTable(UINT id)
{
    if (id == RequestsIds::kRequestsTable)
        OpenTableReport("QUSRSYS", "QAZKMREQS", "Vantrel requests database", "MODIFIEDDATE DESC");
    else if (id == RequestsIds::kUsersTable)
        OpenTableReport("QUSRSYS", "QAZKMUSERS", "Knowledge base users table", "USERNAME");
}
