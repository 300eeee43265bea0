#include "RequestsListView.h"

#include "ActiveExplorerLink.h"
#include "FolderRequests.h"
#include "ModuleTexts.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "RequestsIds.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

#include <QtCore/QThread>

IMPLEMENT_DYNCREATE(CRequestsListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CRequestsListView, CVantrelListView)
ON_COMMAND(RequestsIds::kNewRequest, OnCreateRequest)
ON_COMMAND(RequestsIds::kNewUser, OnCreateUser)
ON_COMMAND(RequestsIds::kCopy, OnDuplicate)
ON_COMMAND_RANGE(37495, 37500, OnStatus)
ON_COMMAND_RANGE(37786, 37786, OnStatus)
ON_COMMAND_RANGE(38310, 38310, OnStatus)
END_MESSAGE_MAP()

bool CRequestsListView::IsReadyForCommand() const
{
    return !IsListBusy() && !IsFilling();
}

void CRequestsListView::OnCreateRequest()
{
    if (!IsReadyForCommand())
        return;
    CFolder* folder = GetFolderAt(-1);
    if (auto* view = dynamic_cast<CFolderRequestsView*>(folder))
        view->CreateRequest();
    else if (auto* root = dynamic_cast<CFolderRequests*>(folder))
        root->CreateRequest();
}

void CRequestsListView::OnCreateUser()
{
    if (!IsReadyForCommand())
        return;
    CFolder* folder = GetFolderAt(-1);
    if (auto* users = dynamic_cast<CFolderRequestsUsers*>(folder))
        users->CreateUser();
    else if (auto* root = dynamic_cast<CFolderRequests*>(folder))
        root->CreateUser();
}

void CRequestsListView::OnDuplicate()
{
    if (!IsReadyForCommand())
        return;
    bool copied = false;
    for (CFolder* folder : GetSelectedFolders())
    {
        if (auto* request = dynamic_cast<CFolderRequestsDoc*>(folder))
        {
            copied = request->Duplicate() || copied;
            // Time-based ids of the next copy differ.
            QThread::msleep(1);
        }
        else if (auto* user = dynamic_cast<CFolderRequestsUser*>(folder))
            copied = user->Duplicate() || copied;
    }
    if (copied)
        ViewRefresh();
}

void CRequestsListView::OnStatus(UINT id)
{
    for (const RequestsIds::StatusCommand& command : RequestsIds::kStatusCommands)
        if (command.command == id)
            MoveToStatus(command.status);
}

void CRequestsListView::MoveToStatus(const CString& status)
{
    if (!IsReadyForCommand())
        return;
    auto* first = dynamic_cast<CFolderRequestsDoc*>(GetFolderAt(-1));
    if (!first)
        return;
    const CString system = first->m_strSystem;
    CString ids;
    int count = 0;
    bool queued = false;
    bool told = false;
    const auto flush = [&]
    {
        if (!ids.IsEmpty())
        {
            CRemoteDBCommand::AddCommand(system,
                                         "UPDATE QUSRSYS/QAZKMREQS SET STATUS = " + SqlLiteral(status) +
                                             " WHERE DOCID IN (" + ids + ")",
                                         "Folders moved to " + status + " status", 0, FALSE);
            queued = true;
        }
        ids.Empty();
        count = 0;
    };
    for (const int row : GetSelectedRowsInOrder())
    {
        CFolder* folder = GetFolderAt(row);
        if (!folder && !told)
        {
            told = true;
            MsgBox(this,
                   "Not all folders have been loaded into the interface yet so those folders cannot be moved.  Rebuild "
                   "the list and scroll through the desired folders first in order to use this option.",
                   MB_OK | MB_ICONINFORMATION, g_strProductTitle);
        }
        if (auto* request = dynamic_cast<CFolderRequestsDoc*>(folder))
            ids += (ids.IsEmpty() ? "" : ", ") + SqlLiteral(request->GetValueByName("DOCID").Trim());
        if (++count == RequestsIds::kMoveBatch)
            flush();
    }
    flush();
    if (!queued)
        return;
    // The drained queue refreshes the active explorer pair: this list and its tree.
    if (auto* tree = dynamic_cast<IActiveExplorer*>(GetTreeView()))
        SetActiveExplorer(tree);
    CRemoteDBCommand::StartThread();
}
