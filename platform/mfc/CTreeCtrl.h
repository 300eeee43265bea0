#pragma once
// The tree control ("SysTreeView32") on QTreeWidget. Items are HTREEITEM handles; the
// selection change sends TVN_SELCHANGED, an expansion TVN_ITEMEXPANDING (a non-zero
// answer undoes it) and TVN_ITEMEXPANDED, clicks NM_CLICK, NM_DBLCLK and NM_RCLICK, and
// each paint NM_CUSTOMDRAW. A code expansion notifies only until the item has once been
// expanded (TVIS_EXPANDEDONCE), a user's every time. Images come from the normal image
// list by index; TVM_SETINDENT sets the indent.
#include "CRect.h"
#include "CWnd.h"
#include "TreeViewMessages.h"

#include <QtGui/QIcon>

#include <unordered_map>
#include <unordered_set>
#include <utility>

class CDC;
class CImageList;
class QTreeWidgetItem;

class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CString GetWindowClassName() const override { return "SysTreeView32"; }

    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const char* text);
    // FALSE when the item no longer exists in the control.
    BOOL GetItem(TVITEM* item) const;
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    UINT GetItemState(HTREEITEM item, UINT mask) const;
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
    // The item at the client point; flags say which part (TVHT_*).
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    // The item's line, or with textOnly its label, in client coordinates; FALSE when the
    // item does not exist or is not shown.
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
    // The label's icon in client coordinates.
    BOOL GetItemIconRect(HTREEITEM item, LPRECT rect) const;
    CImageList* SetImageList(CImageList* imageList, int kind);
    CImageList* GetImageList(int kind) const { return kind == TVSIL_NORMAL ? m_pImageList : nullptr; }
    UINT GetIndent() const;
    BOOL SetIndent(UINT indent);
    COLORREF SetTextColor(COLORREF color);

    // Internal: the widget's paint, the notifications it sends and the paint the owner
    // may take over.
    LRESULT NotifyCustomDraw(NMTVCUSTOMDRAW& draw);
    virtual BOOL PaintInstead(CDC& dc, const CRect& client)
    {
        (void)dc, (void)client;
        return FALSE;
    }
    LRESULT m_lPrePaintAnswer = 0;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnWidgetCreated() override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    QTreeWidgetItem* Item(HTREEITEM item) const;
    void OnItemExpanded(QTreeWidgetItem* item, bool expanded);
    void ApplyImage(QTreeWidgetItem* item) const;

    void ForgetItems(QTreeWidgetItem* item);

    CImageList* m_pImageList = nullptr;
    // The icon made of each image of the list, with the image it was made of: items of one
    // image share one icon, and a changed image makes a new one.
    mutable std::unordered_map<int, std::pair<qint64, QIcon>> m_mapIcons;
    bool m_bCodeExpand = false;
    // The items inserted and not yet deleted: a handle is trusted only while it is here.
    std::unordered_set<QTreeWidgetItem*> m_setItems;
};
