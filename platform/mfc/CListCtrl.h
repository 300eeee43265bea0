#pragma once
// The list-view control ("SysListView32") in report mode. With LVS_OWNERDATA it keeps
// no items: it has a count, asks its owner (the parent) for each cell it shows with
// LVN_GETDISPINFO, announces the rows it is about to show with LVN_ODCACHEHINT and has
// the owner find rows with LVN_ODFINDITEM.
#include "CWnd.h"
#include "ListCtrlRow.h"

class CHeaderCtrl;
class CImageList;
class ListCtrlModel;
class ListCtrlView;

class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    CString GetWindowClassName() const override { return "SysListView32"; }
    // LVS_OWNERDRAWFIXED lists: the parent's WM_MEASUREITEM (once) and WM_DRAWITEM (per
    // visible row) come back here.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The header window over the columns (LVM_GETHEADER); null without a window.
    CHeaderCtrl* GetHeaderCtrl() const;
    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const;
    // What decides which columns the view shows: their count, a stamp that changes
    // whenever their sizes, order or count may have changed (0 without a view), the
    // header's scroll offset and the viewport's width.
    struct ColumnLayout
    {
        int count = 0;
        quint64 stamp = 0;
        int offset = 0;
        int width = -1;
        bool operator==(const ColumnLayout&) const = default;
    };
    ColumnLayout GetColumnLayout() const;
    // Changes whenever the layout of any list's columns may have changed: while it stays,
    // every list's layout is the one found before.
    static quint64 ColumnLayoutGeneration();
    // The heading text of a column, "" outside the columns.
    CString GetColumnHeading(int column) const;
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);

    int InsertItem(int item, const char* text);
    int InsertItem(int item, const char* text, int image);
    // The lists whose images rows show before their first column (the small one, else the
    // normal one, in report mode); the control does not own them. The previous list.
    CImageList* SetImageList(CImageList* list, int type);
    CImageList* GetImageList(int type) const;
    BOOL SetItemImage(int item, int image);
    // An owner-data list asks its owner (LVN_GETDISPINFO, LVIF_IMAGE).
    int GetItemImage(int item);
    BOOL DeleteItem(int item);
    // Items inserted before item as one range, each with its texts, data, image, state
    // image and indent (the view takes them in one step); answers the first's row, -1 on
    // failure. DeleteItems removes count items from first the same way.
    int InsertItems(int item, std::vector<ListCtrlRow> rows);
    BOOL DeleteItems(int first, int count);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // Owner data: the number of rows; keeps the scroll position with LVSICF_NOSCROLL.
    // The most items a list shows; a larger count shows this many, a negative one none.
    static constexpr int kMaxItemCount = 100000000;
    void SetItemCount(int count) { SetItemCountEx(count, 0); }
    // An owner-data count costs the same for any number of rows: the list keeps only the number.
    BOOL SetItemCountEx(int count, DWORD flags = LVSICF_NOINVALIDATEALL);
    BOOL SetItemText(int item, int subItem, const char* text);
    CString GetItemText(int item, int subItem) const;
    int GetItemText(int item, int subItem, LPSTR text, int maxLength) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    // The item's parts the mask names (LVIF_TEXT, LVIF_IMAGE, LVIF_PARAM, LVIF_STATE,
    // LVIF_INDENT); InsertItem answers the new row, -1 on failure.
    int InsertItem(const LVITEM* item);
    BOOL SetItem(const LVITEM* item);
    BOOL GetItem(LVITEM* item) const;
    DWORD_PTR GetItemData(int item) const;

    // Check-box lists (LVS_EX_CHECKBOXES): the row's box is ticked. A change notifies
    // LVN_ITEMCHANGED with the state image bits.
    BOOL GetCheck(int item) const;
    BOOL SetCheck(int item, BOOL check = TRUE);
    // A picture of the row as the list shows it, for a drag; the caller owns it. Null
    // outside the rows.
    CImageList* CreateDragImage(int item, LPPOINT upperLeft);

    // Selection, focus and state image: LVIS_SELECTED, LVIS_FOCUSED, LVIS_STATEIMAGEMASK;
    // item -1 means every item.
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int item);

    BOOL EnsureVisible(int item, BOOL partialOk);
    // LVM_SCROLL: by pixels sideways and, rounded to whole rows, downwards.
    BOOL Scroll(CSize size);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL RedrawItems(int first, int last);
    BOOL Update(int item) { return RedrawItems(item, item); }
    // LVIR_BOUNDS the whole row; LVIR_ICON the small image's place after the row's indent
    // and its state image; LVIR_LABEL the rest of the first column.
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    DWORD SetExtendedStyle(DWORD exStyle);
    // The colour of the rows' text (LVM_SETTEXTCOLOR).
    BOOL SetTextColor(COLORREF colour);
    DWORD GetExtendedStyle() const { return m_dwListExStyle; }

    // The cell a find landed on is marked until ClearFindCell; column -1 marks the row.
    void SetFindCell(int item, int column);
    void ClearFindCell() { SetFindCell(-1, -1); }
    int GetFindItem() const;

    // A row whose first column starts with the prefix, from start on and wrapping; asks
    // the owner in owner-data mode. -1 when none.
    int FindItemByPrefix(const QString& prefix, int start);

    UINT ControlColorKind() const override { return CTLCOLOR_LISTBOX; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyStyle() override;
    void OnWidgetCreated() override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

public:
    // Owner data: a cell's text as the owner gives it.
    CString RequestCellText(int item, int subItem);

protected:
    ListCtrlModel* Model() const;
    ListCtrlView* View() const;

private:
    QImage RowImage(int item, int image);

    CImageList* m_pImageLists[3] = {};
    // Pressing the left button on a row arms a drag (LVN_BEGINDRAG once the mouse moves
    // past the drag distance); a press on a row of a multiple selection selects that row
    // alone only on release, so that the selection can be dragged.
    bool HandleDragMouse(UINT message, WPARAM wParam, CPoint point);
    bool ToggleCheckAt(CPoint point);
    void NotifyStateImage(int item, UINT oldImage, UINT newImage);

    DWORD m_dwListExStyle = 0;
    int m_nSelectionMark = -1;
    int m_nPressedItem = -1;
    CPoint m_ptPressed;
    bool m_bSelectOnRelease = false;
};
