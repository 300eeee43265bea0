#pragma once
// The tree control ("SysTreeView32") on QTreeWidget. Items are HTREEITEM handles; the
// selection change sends TVN_SELCHANGED, expanding TVN_ITEMEXPANDED, clicks NM_CLICK,
// NM_DBLCLK and NM_RCLICK.
#include "CWnd.h"

class QTreeWidgetItem;

class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CString GetWindowClassName() const override { return "SysTreeView32"; }

    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const char* text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL EnsureVisible(HTREEITEM item);
    UINT GetCount() const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnWidgetCreated() override;

private:
    QTreeWidgetItem* Item(HTREEITEM item) const;
};
