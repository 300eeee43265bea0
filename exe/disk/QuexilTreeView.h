#pragma once
// The explorer tree of the disk-collection component: the navigation tree over the
// component's own root folder, shown as "Quexil".
#include "VantrelTreeView.h"

class CQuexilTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CQuexilTreeView)
public:
    static constexpr const char* kRootText = "Quexil";

    void OnInitialUpdate() override;

protected:
    // Makes the summary tables of the selected disk collection.
    void OnSummarize();
    DECLARE_MESSAGE_MAP()
};
