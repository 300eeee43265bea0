#pragma once
// The explorer list of the disk-collection component: the explorer list for component
// type 7, with the summarise command of the selected disk collections.
#include "VantrelListView.h"

class CQuexilListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CQuexilListView)

protected:
    void OnSummarize();
    DECLARE_MESSAGE_MAP()
};
