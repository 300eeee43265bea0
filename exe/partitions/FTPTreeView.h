#pragma once
// The tree and list of the host file-transfer component's windows (type 11). The tree's
// root follows the window's view: the graph search for "GRAPHS", else the host object
// explorer of the window's system, titled by the system or "<view> Results". The commands are
// the partition-data tree's and list's, then the explorer's.
#include "VantrelDQListView.h"
#include "VantrelDQTreeView.h"

class CFTPTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CFTPTreeView)
public:
    static constexpr int kComponentType = 11;

    void OnInitialUpdate() override;
    // The root's title for the system and the window's view.
    static CString RootTitle(const CString& system, const CString& view);
};

class CFTPListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CFTPListView)
};
