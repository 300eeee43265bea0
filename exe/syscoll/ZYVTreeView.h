#pragma once
// The explorer tree of the system-collection component: the navigation tree over the
// component's own root folder, shown as "Zyvanth".
#include "VantrelTreeView.h"

class CZYVTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CZYVTreeView)
public:
    static constexpr const char* kRootText = "Zyvanth";

    void OnInitialUpdate() override;
};
