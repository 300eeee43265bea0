#pragma once
// An owner-data list that keeps a partner list in step: after the user scrolls, turns
// the wheel, presses a key or clicks, the partner shows the same top row and the same
// selected rows. Two lists are made each other's partner.
#include "VirtualListCtrl.h"

class CListCtrlSync : public CVirtualListCtrl
{
    DECLARE_DYNAMIC(CListCtrlSync)
public:
    CListCtrlSync() = default;

    void SetPartner(CListCtrlSync* pPartner);
    // The partner while it is still a valid list, else null.
    CListCtrlSync* GetPartner() const;

    // The partner scrolls this list's top row into view, unless it is busy or lacks the row.
    void ShowTopRowInPartner();
    // The partner's selection becomes this list's, with its redrawing off meanwhile on request.
    void SyncSelection(BOOL bSuspendRedraw);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CListCtrlSync* m_pPartner = nullptr;
    HWND m_hPartner = nullptr;
};
