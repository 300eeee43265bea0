#pragma once
// The installer's list with a check box in front of every row, which a click on the box or
// the space bar on the current row ticks and clears.
#include "VirtualListCtrl.h"

#include <vector>

class CVirtualCheckBoxListCtrl : public CVirtualListCtrl
{
    DECLARE_DYNAMIC(CVirtualCheckBoxListCtrl)
public:
    // The rows whose boxes are ticked, in the list's order.
    std::vector<int> GetCheckedRows() const;
    void SetAllChecks(BOOL check);

protected:
    DWORD ExtendedStyle() const override { return LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES; }
};
