#pragma once
// The explorer tree of the trace component: the navigation tree over the component's
// root folder, shown as "Gavrex".
#include "VantrelTreeView.h"

class CGavrexTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CGavrexTreeView)
public:
    static constexpr const char* kRootText = "Gavrex";

    void OnInitialUpdate() override;
};
