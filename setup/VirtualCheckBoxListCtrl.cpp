#include "VirtualCheckBoxListCtrl.h"

IMPLEMENT_DYNAMIC(CVirtualCheckBoxListCtrl, CVirtualListCtrl)

std::vector<int> CVirtualCheckBoxListCtrl::GetCheckedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetCheck(row))
            rows.push_back(row);
    return rows;
}

void CVirtualCheckBoxListCtrl::SetAllChecks(BOOL check)
{
    for (int row = 0; row < GetItemCount(); ++row)
        SetCheck(row, check);
}
