#pragma once
// The header of a report list ("SysHeader32"): one item per column with its text, width,
// format and image. Items with HDF_OWNERDRAW are drawn by the owner: WM_DRAWITEM
// (ODT_HEADER) goes to the header's parent, the list, which hands it back to DrawItem.
// Divider drags and divider double-clicks reach the parent as HDN_* notifications, and
// the list asks the header for its height with HDM_LAYOUT.
#include "CWnd.h"
#include "HeaderControlMessages.h"

class CListCtrl;

class CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    CString GetWindowClassName() const override { return "SysHeader32"; }

    int GetItemCount() const;
    // The item's rectangle in the header's client coordinates.
    BOOL GetItemRect(int item, LPRECT rect) const;
    BOOL GetItem(int item, HDITEM* pItem) const;
    BOOL SetItem(int item, HDITEM* pItem);
    int HitTest(HDHITTESTINFO* info) const;
    // Asks the header for its layout again (after its HDM_LAYOUT answer changed).
    void Relayout();
    // The native drag of a divider is under way.
    BOOL IsTracking() const;

    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void OnWidgetCreated() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CListCtrl* OwnerList() const;
};
