#pragma once
// The list control of the pick-and-order lists (field selections, analysis and category
// pickers, the windows manager): it holds its own rows, optionally with a check box
// each. The user reorders rows by dragging them; a re-sort by a column keeps the
// selected rows selected; the owner's toggle command flips the checks of the selection.
// In the windows manager dialog the rows' order drives the order of the frame's tabs.
#include "CImageList.h"
#include "VirtualListCtrl.h"

#include <memory>
#include <vector>

class CDialog;

class CVirtualCheckBoxListCtrl : public CVirtualListCtrl
{
    DECLARE_DYNAMIC(CVirtualCheckBoxListCtrl)
public:
    CVirtualCheckBoxListCtrl() = default;
    ~CVirtualCheckBoxListCtrl() override;

    // From the owner's dialog initialisation: the list control's own set-up, own rows,
    // full-row select, double buffering and, with checkBoxes, a check box per row.
    void Init(CWnd* pOwner, bool bCheckBoxes, CDialog* pDialog);
    // Flips the check of every selected row; with none selected the parent says so.
    void ToggleSelected();
    // In the visible windows manager dialog, its parent: the frame's tabs follow the rows.
    void SyncWindowTabs();
    // The row under the cursor during a drag, shown selected; -1 none.
    void SetDropRow(int nRow);
    // Ends a drag; with bDrop the dragged rows move behind the drop row.
    void EndDrag(bool bDrop);
    // A drag is in progress.
    bool IsDragging() const { return m_pDragImage != nullptr; }

    BOOL IsRowChecked(int nRow) const override;
    BOOL IsRowUnchecked(int nRow) const override;
    // The list's own re-sort, keeping the rows selected (by first-column text).
    BOOL ListColumnClick(int nColumn, BOOL bAscending = TRUE) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The rows that were selected when the drag began, ascending.
    std::vector<unsigned int> m_arrDragRows;
    BOOL m_bScrollUp = FALSE;
    int m_iDropRow = 0;
    BOOL m_bScrollTimer = FALSE;
    bool m_bLeftButton = false;
    // Dragging is off (the windows manager dialog).
    bool m_bNoDrag = false;

    static constexpr UINT_PTR kTimerDragScroll = 1975;
    static constexpr UINT kDragScrollElapse = 15;
    // The drag picture of several rows.
    static constexpr UINT kBitmapDragRows = 400;

protected:
    void OnBeginDrag(const NMLISTVIEW& info);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nId);
    DECLARE_MESSAGE_MAP()

private:
    void StartScrollTimer();
    void StopScrollTimer();
    void MoveDraggedRows();

    std::unique_ptr<CImageList> m_pDragImage;
};
