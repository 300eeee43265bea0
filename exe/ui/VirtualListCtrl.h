#pragma once
// The program's list control for dialogs, pages and panes: a list control carrying the
// shared list logic. Here it serves as a plain report list whose rows the owner inserts.
#include "CListCtrl.h"
#include "VantrelWindow.h"
#include "VirtualList.h"

class CVirtualListCtrl : public CListCtrl, public CVirtualList, public IVantrelWindow
{
    DECLARE_DYNAMIC(CVirtualListCtrl)
public:
    CVirtualListCtrl() = default;
    ~CVirtualListCtrl() override;

    // Sets the created control up as a plain list of the owner: full-row select, own
    // rows. 0 when the control has no window.
    int Init(CWnd* pOwner);
    // The list owns the image list from now on; the control's previous one of the kind.
    CImageList* SetOwnedImageList(CImageList* pImages, int nKind);
    // Sizes every column to its contents and heading (the arguments of the column fit).
    void AutoSizeColumns(BOOL bUseHeader, BOOL bRedraw);
    virtual void Refresh() {}

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::VirtualListCtrl; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CWnd* m_pOwner = nullptr;
};

// The first selected row of the list, -1 when none.
int GetFirstSelectedItem(CListCtrl* pList);
// The text of a cell, "" outside the rows.
CString GetListCellText(CListCtrl* pList, int nRow, int nColumn);
