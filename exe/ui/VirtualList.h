#pragma once
// The list logic shared by the program's list control and list view: it drives a list
// window its owner binds to it. Here the own-rows half: the owner inserts the rows
// itself and the list fills, sorts, measures and copies what the window holds.
#include "VantrelView.h"

#include <map>
#include <vector>

class CImageList;
class CListCtrl;
class IDataManagerLink;

class CVirtualList : public CVantrelView
{
public:
    static constexpr DWORD kSignature = 0x474F4F44;
    static constexpr DWORD kDestroyedSignature = 0xDEADBEEF;
    // What the visible range answers before the window can tell.
    static constexpr int kDefaultVisibleRows = 60;
    static constexpr int kSmallIconSize = 16;
    static constexpr int kLargeIconSize = 32;

    CVirtualList();
    ~CVirtualList() override;

    // The signature is intact and the bound list window is still a window.
    BOOL IsValid() const override;
    BOOL IsBusy() const override;
    // Connecting, sorting or loading, or the bound data manager runs or cancels.
    virtual BOOL IsListBusy() const;
    BOOL IsLoading() const { return m_bLoading; }
    // With bCloseWhenLoaded the owner closes the window once the load ends.
    void SetLoading(BOOL bLoading, BOOL bCloseWhenLoaded = FALSE);
    BOOL IsCloseWhenLoaded() const { return m_bCloseWhenLoaded; }

    virtual void AttachListWindow(CListCtrl* pList);
    virtual void DetachListWindow();
    // The bound window while its handle is a window.
    virtual CListCtrl* GetListWindow() const;
    void SetDataManager(IDataManagerLink* pManager) { m_pDataManager = pManager; }
    IDataManagerLink* GetDataManager() const { return m_pDataManager; }

    // A column as wide as its heading, appended; its index, -1 when not valid.
    int AddColumn(const CString& strHeading, int nFormat);
    int GetColumnCount() const;
    // An icon of the resource library into the list's image list (made when missing);
    // remembered icons come back when the image list is made again. The index, -1 when
    // no icon could be loaded.
    int AddImage(UINT nIconId, BOOL bRemember);
    // A 16 × 16 image list with the remembered icons, only when the list has none.
    void CreateImageList();
    // The list takes the image list (deleted with the list unless shared).
    void SetImageList(CImageList* pImages, BOOL bShared);
    CImageList* GetImageList() const { return m_pImageList; }

    void BeginFill();
    virtual void MarkFillStart();
    // After a fill: columns sized on request, the row-range text and the pane texts.
    void EndFill(BOOL bSizeColumns);
    virtual void SizeColumns();
    // "No data" for no rows, else "first - last of count"; empty when invalid or busy.
    CString GetRowRangeText();
    ULONGLONG GetFillStartTick() const { return m_nFillStart; }

    int GetTopIndex();
    // The last row the window shows; kDefaultVisibleRows when the list is not valid.
    int GetLastVisibleIndex();
    // The first selected row plus one, 0 for none ("Nothing selected" with bShow).
    int GetFirstSelected(BOOL bShow);
    void GetSelectedRows(std::vector<int>& rows) const;

    // The selected rows as text and as HTML on the clipboard; a busy list refuses.
    BOOL CopySelection(int nFlag);
    CString GetSelectedRowsText() const;
    CString GetRowsAsHTML(BOOL bSelectedOnly) const;

    // A click on a heading: sorts the own rows by that column when local sorting is
    // allowed, the direction turning on a second click of the same column.
    virtual void ListColumnClick(int nColumn);
    virtual void SortLocal(int nColumn, BOOL bAscending);
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }

    // The text the list keeps for a status pane (100, 33829, 235).
    void SetPaneText(UINT nPane, const CString& strText) { m_mapPaneText[nPane] = strText; }
    CString GetPaneText(UINT nPane) const;

    // Shows the text where the list's owner shows its messages.
    virtual void ShowMessage(const CString& strText, int nKind);

    DWORD m_dwSignature = kSignature;
    BOOL m_bLocalSortAllowed = TRUE;
    BOOL m_bSortingNow = FALSE;
    BOOL m_bConnecting = FALSE;
    // Compare as 0 integer, 1 decimal, 3 case-insensitive text, else case-sensitive text.
    int m_nComparisonKind = 3;

protected:
    // Where messages go when the owner has no error line of its own.
    virtual HWND GetMessageOwner() const;

private:
    CListCtrl* m_pList = nullptr;
    HWND m_hList = nullptr;
    IDataManagerLink* m_pDataManager = nullptr;
    CImageList* m_pImageList = nullptr;
    BOOL m_bImageListShared = FALSE;
    std::vector<UINT> m_vecIcons;
    int m_nIconSize = kSmallIconSize;
    BOOL m_bLoading = FALSE;
    BOOL m_bCloseWhenLoaded = FALSE;
    int m_nSortColumn = -1;
    BOOL m_bSortAscending = TRUE;
    int m_nTopRow = 0;
    int m_nBottomRow = -1;
    ULONGLONG m_nFillStart = 0;
    CString m_strRowRangeText;
    std::map<UINT, CString> m_mapPaneText;
};
