#pragma once
// The requests component's list: the requests of a status view, or the users.
#include "VantrelListView.h"

class CRequestsListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CRequestsListView)
public:
    // The selected requests take the status, in statements of at most 50 ids queued for
    // the SQL worker; the list and its tree refresh once the queue has drained.
    void MoveToStatus(const CString& status);

protected:
    // Commands wait while the list runs its statement or the tree refills it.
    bool IsReadyForCommand() const;
    void OnCreateRequest();
    void OnCreateUser();
    void OnDuplicate();
    void OnStatus(UINT id);
    DECLARE_MESSAGE_MAP()
};
