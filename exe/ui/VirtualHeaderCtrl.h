#pragma once
// The heading row of the owner-data lists: it draws every heading itself (colours, the
// hover colour, filter notes, find marks, the sort arrow), wraps the headings onto up to
// three lines with the column name as the HeadingType preference asks, makes itself tall
// enough for them, sizes each column from its heading and its widest visible cell, fits a
// column on a double-click and remembers the widths the user drags.
#include "CHeaderCtrl.h"
#include "ListColumnState.h"

#include <vector>

class CListCtrl;
class CVirtualList;
class CVirtualDataManager;
class CVantrelFont;

class CVirtualHeaderCtrl : public CHeaderCtrl, public IListColumnState
{
    DECLARE_DYNAMIC(CVirtualHeaderCtrl)
public:
    // The most text lines a header takes.
    static constexpr int kMaxLines = 5;
    static constexpr int kTextMargin = 12;
    static constexpr COLORREF kAltHoverColor = 0x8080FF;
    static constexpr COLORREF kHeadingBackground = 0xF0F0F0;

    CVirtualHeaderCtrl();
    ~CVirtualHeaderCtrl() override;

    // The list whose header this is (its list logic and its list window).
    void SetOwnerList(CVirtualList* pList) { m_pOwnerList = pList; }

    void FormatHeadings(CWnd* pOwner, BOOL bSuspendRedraw, BOOL bForce);
    void AutoFitColumn(int nColumn);
    void ResetHeadings();
    void ResetColumnState() override { ResetHeadings(); }
    virtual void ClearFindColumns();
    void SetFindColumns(const std::vector<int>& columns) { m_vecFindColumns = columns; }
    void SetCurrentFindColumn(int nIndex);
    const std::vector<int>& GetFindColumns() const { return m_vecFindColumns; }
    // The index of the current one among the find columns, -1 for none.
    int GetCurrentFindColumn() const { return m_nCurrentFind; }
    // The previous sort column.
    int SetSortMark(int nColumn, BOOL bAscending);
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }
    CString GetHeadingText(int nColumn) const;
    void SetHeadingText(int nColumn, const CString& strText);
    int GetTotalWidth() const;
    BOOL GetColumnsRect(RECT& rect, int nFirst, int nLast);
    int AddHiddenColumn(int nColumn);
    BOOL IsHiddenColumn(int nColumn) const;
    void ClearHiddenColumns();
    void SetColumnWidth(int nColumn, int nWidth);
    void SetFilterNote(int nColumn, const CString& strNote);
    void SetColumnPreset(int nColumn, int nPreset, BOOL bUserSized);
    int GetColumnPreset(int nColumn) const;
    BOOL IsUserSized(int nColumn) const;
    // The column's width as formatting chose it; 0 outside the columns.
    int GetFormattedWidth(int nColumn) const;
    int GetLineCount() const { return m_nLineCount; }
    int GetHeadingHeight() const { return m_nHeadingHeight; }
    BOOL IsFormatting() const { return m_bFormatting; }
    // Between the start and the end of a divider drag.
    BOOL IsTrackingDivider() const { return m_bTracking; }
    int GetHoverHeading() const { return m_nHoverHeading; }
    int GetMaxWidth() const { return m_nMaxWidth; }
    // The Alt key's state the hover colour was last drawn for.
    static BOOL s_bAltDown;

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CListCtrl* OwnerListWindow() const;
    void SetColumnWidthNative(int nColumn, int nWidth);
    BOOL IsOwnerUsable() const;
    int TextWidth(const CString& text) const;
    int CellTextWidth(int row, int column) const;
    void OnHeaderMouseMove(CPoint point);
    void OnHeaderMouseLeave();
    void OnHeaderDoubleClick(CPoint point);

    int m_bFirstRect = 0;
    int m_nHeadingHeight = -1;
    int m_nHoverHeading = -1;
    int m_nLineCount = 3;
    int m_nFormatCount = 0;
    std::vector<CString> m_vecHeadingTexts;
    std::vector<int> m_vecWidths;
    std::vector<int> m_vecPresets;
    std::vector<bool> m_vecUserSized;
    std::vector<CString> m_vecFilterNotes;
    std::vector<int> m_vecHiddenColumns;
    int m_nMaxWidth = 750;
    BOOL m_bFormatting = FALSE;
    int m_nSortColumn = -1;
    BOOL m_bSortAscending = TRUE;
    int m_nHeadingType = 2;
    CString m_strMarkerPrefix;
    CVirtualList* m_pOwnerList = nullptr;
    HWND m_hOwner = nullptr;
    int m_nTotalDataWidth = 0;
    BOOL m_bExplorerList = FALSE;
    BOOL m_bOwnerData = FALSE;
    int m_nFirstRow = 0;
    int m_nLastRow = 0;
    std::vector<int> m_vecFindColumns;
    int m_nCurrentFind = -1;
    BOOL m_bTracking = FALSE;
    int m_nTrackedHeading = -1;

public:
    // The tree-table data view marks its key columns with this prefix as "TREETABLE" does.
    void SetMarkerPrefix(const CString& prefix) { m_strMarkerPrefix = prefix; }
};

// The process-wide CheckTruncation setting, read when a header is made.
extern BOOL g_bCheckTruncation;
