#pragma once
// The explorer list of the Fenzor memory component (the list's default component, the
// job-wait one), with the create-collection command on the first selected row.
#include "VantrelListView.h"

class CFZListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CFZListView)

protected:
    void OnCreateCollection();
    DECLARE_MESSAGE_MAP()
};
