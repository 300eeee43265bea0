#pragma once
// The explorer list of the Fenzor memory component (the list's default component, the
// job-wait one), with the create-collection command on the first selected row.
#include "VantrelDQListView.h"

class CFZListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CFZListView)
public:
    // The create-collection command comes before the explorer list's own command of that id.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    void OnCreateCollection();
};
