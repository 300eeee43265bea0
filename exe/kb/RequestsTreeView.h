#pragma once
// The requests component's tree, rooted at the requests host's status views.
#include "VantrelTreeView.h"

class CFolderRequests;

class CRequestsTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CRequestsTreeView)
public:
    void OnInitialUpdate() override;

protected:
    CFolderRequests* RequestsRoot();
    void OnCreateRequest();
    void OnCreateUser();
    void OnTable(UINT id);
    DECLARE_MESSAGE_MAP()
};
