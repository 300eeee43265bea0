#pragma once
// The list logic shared by the program's list control and list view: it drives a list
// window its owner binds to it. Here the own-rows half: the owner inserts the rows
// itself and the list fills, sorts, measures and copies what the window holds.
#include "CListCtrl.h"
#include "CachedRow.h"
#include "CopyOptions.h"
#include "ListCellText.h"
#include "PropertySheetOwner.h"
#include "RowCopyFormat.h"
#include "VantrelView.h"
#include "VirtualHeaderCtrl.h"

#include <map>
#include <memory>
#include <vector>

class CDC;
class CImageList;
class CListCtrl;
class CMenu;
class CVantrelToolTipCtrl;
class IFindPane;
struct MSG;
class CCachedRow;
class CODBCDataManager;
class CUtil;
class CVantrelEditColumnDlg;
class CVantrelFilterDlg;
class CVantrelFont;
class CVantrelQueryDefinition;
class IDataManagerLink;
class ILinkedGraphView;
struct NMHDR;
class QIODevice;

class CVirtualList : public CVantrelView, public IListCellText, public IPropertySheetOwner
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
    // A statement runs or is being cancelled, on the bound manager or the utility object.
    BOOL IsStatementBusy() const;
    BOOL IsLoading() const { return m_bLoading; }
    // With bCloseWhenLoaded the list's frame is asked to close (WM_CLOSE) once the load ends.
    void SetLoading(BOOL bLoading, BOOL bCloseWhenLoaded = FALSE);
    BOOL IsCloseWhenLoaded() const { return m_bCloseWhenLoaded; }

    virtual void AttachListWindow(CListCtrl* pList);
    virtual void DetachListWindow();
    // The bound window while its handle is a window.
    virtual CListCtrl* GetListWindow() const;
    void SetDataManager(IDataManagerLink* pManager);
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
    void ClearFillStart() { m_nFillStart = 0; }
    // The row-range text into its pane (235).
    virtual void UpdateRowRangeText();

    int GetTopIndex();
    // The last row the window shows; kDefaultVisibleRows when the list is not valid.
    int GetLastVisibleIndex();
    // The first selected row plus one, 0 for none ("Nothing selected" with bShow).
    int GetFirstSelected(BOOL bShow);
    void GetSelectedRows(std::vector<int>& rows) const;

    // ---- Sorting and the column menu (VirtualListSort.cpp) ----
    // A heading click or a sort command: owner-data lists ask their manager to run the
    // statement again ordered by the column, own rows sort in memory. Whether the list
    // window still exists.
    virtual BOOL ListColumnClick(int nColumn, BOOL bAscending = TRUE);
    // The class the end-of-run text names.
    virtual const char* GetRunSourceName() const { return "CVirtualList"; }
    // The header's right click: the column menu, or a descending sort without it.
    void OnHeaderRightClick(BOOL bHandled);
    void SortLocal(int nColumn, BOOL bAscending, int nKind, int nFlag = 0);
    void Resort();
    void QuickSort(int nFirst, int nLast);
    int PartitionRows(int nFirst, int nLast);
    // a against b: 0 less, 1 greater, 2 less or equal, 3 greater or equal, else equal,
    // compared as the comparison kind says.
    BOOL CompareValues(const CString& a, const CString& b, int nOperator) const;
    BOOL SwapRows(int nRowA, int nRowB);
    void SetSortColumn(int nColumn);
    // The sort of own-rows lists under m_strSortKey (SortAscending, SortIndex).
    void RestoreSortState();
    void SaveSortStateAndDetach();
    // Answers the header's column menu; tests and the owner see the id it chose.
    virtual void ShowColumnMenu(UINT nMenuId);
    int m_nLastSortColumn = -1;
    BOOL m_bLastSortAscending = FALSE;
    BOOL m_bShiftDown = FALSE;
    BOOL m_bCtrlDown = FALSE;
    BOOL m_bAltDown = FALSE;
    BOOL m_bDestroying = FALSE;
    UINT m_nHeaderMenuId = 0;
    CString m_strSortKey;

    // ---- Copy and export (VirtualListCopy.cpp) ----
    // Lines in the list's copy options; -1 means the first or the last column.
    CString GetHeadingLine(int nFirst, int nLast) const;
    virtual CString GetRowLine(int nRow, int nFirst, int nLast, BOOL bSingle) const;
    // The cells as one line in the list's copy options and column layout.
    CString BuildRowLine(const std::vector<CString>& cells, int nFirst, int nLast, BOOL bSingle) const;
    void GetAllRowsText(CString& text, QIODevice* pFile, BOOL bHeadings);
    void GetSelectedRowsText(CString& text, QIODevice* pFile, BOOL bHeadings, int nColumn);
    void GetRowsAsHTML(CString& text, BOOL bAllRows, BOOL bHeadings, int nColumn);
    void GetBlockText(CString& text, QIODevice* pFile, int nFirstCol, int nFirstRow, int nLastCol, int nLastRow);
    void GetBlockAsHTML(CString& text, int nFirstCol, int nFirstRow, int nLastCol, int nLastRow);
    // FALSE when the rows could not be had: the export then keeps no file.
    virtual BOOL WriteAllRows(QIODevice& file);
    // Format 1 plain text, else the registered HTML format; "" for any other.
    CString GetClipboardText(UINT nFormat, BOOL bSelectionOnly);
    // The selection (-1 keeps a block selection) or every row as text and HTML on the
    // clipboard; a busy list refuses.
    BOOL CopySelection(int nFlag);
    virtual BOOL CopyWindow();
    // The rows into the file the user picks, its type from its name.
    void OnDisplayFileExportDialog(BOOL bSelectionOnly);
    // Writes a temporary file beside the target and replaces the target only when it is
    // complete; errors go to the log and the message line.
    BOOL ExportToFile(const CString& strPath, BOOL bSelectionOnly);
    // Every row in the options' markup (the window copy of dialogs).
    CString CopyAllRowsWith(const CCopyOptions& options, bool withHeadings);
    // The columns as a copy sees them: widths (0 hidden) and right alignment.
    void GetCopyLayout(std::vector<CRowCopyFormat::Column>& columns, int& pixelsPerInch) const;
    // The copy options' format over the columns as a copy sees them.
    CRowCopyFormat MakeCopyFormat() const;
    // The column was inserted right-aligned (it holds numbers).
    BOOL IsRightAlignedColumn(int nColumn) const;
    virtual BOOL IsRowChecked(int) const { return FALSE; }
    virtual BOOL IsRowUnchecked(int) const { return FALSE; }
    CCopyOptions m_copyOptions;
    BOOL m_bExporting = FALSE;

    // ---- Selection, block selection, totals and keys (VirtualListSelection.cpp) ----
    virtual void SelectAll();
    void DeselectAll();
    void SelectVisibleRows();
    // The block of cells the mouse dragged, inclusive; off when the flag is clear.
    void SetBlockSelection(int nFirstCol, int nFirstRow, int nLastCol, int nLastRow);
    void ClearBlockSelection() { m_bBlockSelection = FALSE; }
    CString UpdateSelectionTotals();
    CString GetColumnCalcText(int nRow, int nColumn);
    // The owner's key handlers: 0 when the key was handled, 1 to leave it to the window.
    int OnKeyDownHelper(UINT nKey);
    void OnKeyUpHelper();
    virtual void OnDeleteKey() {}
    // F3 and Shift+F3.
    virtual void FindNextInList(BOOL bForward);
    // Ctrl+F: the main frame's find pane.
    void ClearSelectionAndFind();
    // The find command of the list's owner; the list logic alone only clears the selection.
    virtual void OnDisplayFindDialog() { ClearSelectionAndFind(); }
    // 0 none, 1 sum, 2 average, 3 minimum and maximum, 4 percent, 5 and 6 differences.
    int m_nCalcMode = 0;
    CString m_strTotalsText;
    CString m_strTypeAhead;

    // ---- Cell tips and status tips (VirtualListTips.cpp) ----
    virtual void LoadTipPreferences();
    // The tip as the tooltip shows it: " - " parts on new lines, cut to the limit.
    CString PrepareTipText(const CString& strText);
    int m_nTipMaxChars = 2500;
    int m_nTipInitialDelay = 1000;
    int m_nTipVisibleDelay = 10000;
    int m_nTipReshowDelay = 400;
    BOOL m_bHideTableTips = FALSE;

    // ---- Wheel scrolling, type-ahead and find (VirtualListWheel.cpp) ----
    // Lines one wheel event scrolls a list of that many rows (vertical) or the
    // characters (horizontal).
    static int WheelLineCount(int nDelta, int nRows, int nSystemLines, BOOL bAuto, int nSpeed);
    BOOL OnMouseWheelHelper(UINT nFlags, short zDelta, CPoint point);
    // Dispatches waiting events; TRUE at Escape, a mouse button or an invalid list.
    BOOL PumpUntilUserInput();
    BOOL m_bWheelBusy = FALSE;
    BOOL m_bWheelInterrupted = FALSE;
    ULONGLONG m_nWheelInterruptTime = 0;

    // ---- The owner's mouse, scroll, tip and type-ahead events (VirtualListMouse.cpp,
    //      VirtualListTips.cpp, VirtualListFind.cpp) ----
    // Timers on the owner's window: show a tip, hide it, end of typing.
    static constexpr UINT_PTR kTimerShowTip = 3860;
    static constexpr UINT_PTR kTimerHideTip = 3862;
    static constexpr UINT_PTR kTimerTypeAhead = 3863;
    static constexpr UINT kTypeAheadElapse = 2500;
    void OnLButtonDownHelper(UINT nFlags, CPoint point);
    // The block drag while the left button is down, else the status tip of the cell.
    void OnMouseMoveHelper(UINT nFlags, CPoint point);
    // A drag of more than 3 moves between two cells becomes the block selection.
    void OnLButtonUpHelper();
    void OnMouseLeaveHelper();
    void OnSizeHelper();
    void OnSizeChanged(UINT nType, int cx, int cy);
    // After a vertical scroll: the previous range, the cleared texts, totals and row range.
    void OnScrollBookkeeping();
    // The wait cursor while busy; TRUE when it was set.
    BOOL OnSetCursorHelper();
    // One step of the vertical scroll (SB_ codes), then the bookkeeping.
    virtual void ListVScroll(UINT nCode);
    // The window the list's timers run on: the owner's, else the list window.
    CWnd* GetTimerWindow() const;
    // The drag rectangle while the left button drags a block; empty otherwise.
    CRect GetDragRect() const;

    void CreateTipWindow();
    // Timer 3860: the tip of the cell under the mouse, tracking beside it.
    void ShowCellTip();
    void HideTips();
    virtual CString GetCellTipText(BOOL bWithHeading);
    CVantrelToolTipCtrl* GetTipWindow() const { return m_pTipWindow.get(); }
    // The status tip of the cell under the mouse, on one line.
    void UpdateStatusTip();

    // Type-ahead into the find pane: 0 when the key was consumed, else 1.
    int PreTranslateListMessage(MSG* pMsg);
    // Timer 3863: typing ended; the find pane searches its text.
    void OnTypeAheadTimer();
    // The main frame's find pane while the list may search with it; else none.
    IFindPane* GetFindPane();
    int ResetFindPane() override;
    void ClearFindState(BOOL bReserved, BOOL bKeepHits) override;
    void GoToFindResult(int nIndex);
    // After GoToFindResult showed a hit: views paired with the list follow it.
    virtual void OnFindResultShown() {}

    CPoint m_ptMouse{-1, -1};
    UINT m_nMouseFlags = 0;
    CPoint m_ptDragStart{0, 0};
    CPoint m_ptDragPoint{0, 0};
    int m_nDragMoves = 0;
    BOOL m_bButtonDownOnList = FALSE;
    BOOL m_bTrackingMouse = FALSE;
    CString m_strLastTipCell;
    CString m_strDefaultStatusTip;
    int m_nFoundRow = -1;
    int m_nFoundColumn = -1;
    std::unique_ptr<CVantrelToolTipCtrl> m_pTipWindow;

    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }

    // The text the list keeps for a status pane (100, 33829, 235).
    void SetPaneText(UINT nPane, const CString& strText) { m_mapPaneText[nPane] = strText; }
    CString GetPaneText(UINT nPane) const;

    // The modeless sheets opened from the list's rows; closed with the list.
    void RemoveOpenedSheet(HWND hSheet) override { m_mapSheets.erase(hSheet); }
    SheetMap m_mapSheets;

    // ---- Commands on one row or column (VirtualListRowCommands.cpp) ----
    // Appends the "Search" popup for the cell at the screen point: the knowledge base
    // for the cell, its field name and its heading, and the web for each while the
    // setting WebSearchEndpoint names an address.
    void AddSearchMenuItems(CMenu* pMenu, int x, int y);
    // 33646 to 33648: the web search of the text; TRUE when the shell opened it.
    BOOL SearchWeb(UINT nId);
    // 33649 to 33651: the knowledge base's search of the text; TRUE when asked.
    BOOL OnSearchCommand(UINT nId);
    // The knowledge-base searches are greyed while the program holds no knowledge base.
    void OnUpdateSearchKnowledgeBase(CCmdUI* pCmdUI);
    // The report definition's property sheet over the selected rows, as a view of the
    // list's frame, else a modeless window. Nothing with the no-properties flag or
    // without a selected row.
    virtual void DisplayProperties(int nPage, BOOL bGroupLevel, const CString& strCaller);
    void OnProperties() { DisplayProperties(0, FALSE, CString()); }
    // The filters of the current field (also its hexadecimal form), or all, leave the
    // definition and the rows are fetched again.
    void RemoveColumnFilter();
    void ClearAllFilters();
    // Stores the definition's filters into its statement and runs it again.
    void RunWithFilters(CVantrelQueryDefinition& definition);
    // The filter dialog of the list's report on the current field, made once.
    void ShowFilterDialog();
    // The modal query definition sheet over the bound manager's report, on the page; OK
    // runs the report again (VirtualListQuerySheet.cpp).
    void ShowQueryDefinitionSheet(int nPage);
    // The save-query dialog for the bound report, whose releases are taken from its system
    // first when it has none.
    void OnFileSaveQueryAs();
    // The detail report of the id for the selected rows of the bound report; FALSE with
    // no report or no selection (VirtualListQuerySheet.cpp).
    BOOL OpenDetailReport(int nReportId, const char* pszCaller);
    // The preferences' font dialog; at OK the list takes the font and sizes its columns
    // again (VirtualListFont.cpp).
    void ChooseListFont();
    // The open filter dialog the list's clicks and filter removal feed.
    virtual CVantrelFilterDlg* GetFilterDialog() const;
    // A click on a cell while the filter dialog is open picks its field and value, and
    // the column options dialog switches to its column.
    void FeedFilterDialog(int nRow, int nColumn);
    // The column options dialog on the current field's column, made once.
    void ShowColumnDescription();
    CVantrelEditColumnDlg* GetColumnDialog() const;
    // 37561: the column's caption follows the user's override.
    void OnColumnDescriptionChanged(int nColumn);
    // The texts the last search popup was made for.
    CString m_strSearchCell;
    CString m_strSearchFieldName;
    CString m_strSearchHeading;
    // The frame that shows the last sheet of the list's rows.
    HWND m_hSheetFrame = nullptr;

    // Shows the text where the list's owner shows its messages.
    virtual void ShowMessage(const CString& strText, int nKind);
    // Shows and logs "Interface already in use." with the handler's name while busy:
    // TRUE when the handler must stop (also when the list is not valid).
    BOOL RefuseWhenBusy(const char* pszHandler);
    // Where the busy text goes; the owner's message line unless the owner says otherwise.
    virtual void ShowBusyText(const CString& strText) { ShowMessage(strText, 0); }
    // The screen point lies on the list window's header: a right click there has the
    // header's own column menu, whichever of the two events comes first.
    BOOL IsOnHeader(CPoint screenPoint);
    // Timer 3859: a change of the Alt key repaints the header (its hover colour).
    void PollAltKey();

    // The bound manager as the owner-data list needs it: a data manager whose definition
    // exists, with both signatures intact; else none.
    CODBCDataManager* GetOwnerManager() const;
    // The list's utility object for a system ("" the list's own) and component type (< 0
    // keeps the type; a new object takes 0): made on first use with the list as owner,
    // kept until the list is cleaned up; none while the list closes.
    virtual CUtil* GetUtil(const CString& strSystem = CString(), int nComponentType = -1);
    CUtil* GetExistingUtil() const { return m_pUtil.get(); }
    // Cancels the bound manager's running statement, else the utility object's (unless
    // the no-utility flag is set): TRUE when a cancel started.
    virtual BOOL CancelQuery();
    BOOL IsCanceled() const;
    BOOL IsCanceling() const;
    // Only while valid and idle; a manager on another system is reset onto the new one.
    void SetSystem(const CString& strSystem);
    virtual CString GetSystemName() const { return m_strSystemName; }
    // The manager's connection text; "" when invalid or busy.
    virtual CString GetConnectionStatusText();

    // The explorer list answers TRUE.
    virtual BOOL IsExplorerList() const { return FALSE; }
    // The graph view that follows this list's rows; none by default.
    void SetLinkedGraphView(ILinkedGraphView* pView) { m_pLinkedGraphView = pView; }
    // The header member, subclassed onto the list window's header the first time.
    virtual CVirtualHeaderCtrl* GetHeaderCtrl();
    BOOL AreColumnsSized() const { return m_bColumnsSized; }
    void SetColumnsSized(BOOL bSized) { m_bColumnsSized = bSized; }

    // Owner-data notifications of the list window: find requests, display requests for
    // the visible columns and cache hints. TRUE when handled.
    virtual BOOL OnNotifyOwnerData(NMHDR* pHeader, LRESULT* pResult);
    // A display request of the owner-data list window, answered straight from the
    // manager's row cache where the notification would be; false where it would not be.
    bool ListCellText(int row, int column, QString& text) override;
    // The same answer as a view of the cached row's own characters.
    bool ListCellView(int row, int column, QStringView& text) override;
    // The paint that the last cache hint was for has asked for its cells.
    void ListCellsDone() override { m_cellsChecked = CellsChecked(); }
    // Forgets the last cache hint, so that the next one reaches the manager.
    void ResetCacheHint()
    {
        m_nHintFirst = m_nHintLast = -1;
        m_cellsChecked = CellsChecked();
    }

    // The visible range, stored as it is read.
    int GetTopRow();
    int GetBottomRow();
    virtual int GetFirstVisibleColumn() const;
    virtual int GetLastVisibleColumn() const;
    // Both at once, as the cell requests test them.
    virtual void GetVisibleColumnRange(int& nFirst, int& nLast) const;
    // The columns under the left and the right edge of the top row, found again when the
    // columns, the viewport or the horizontal scroll changed since they were last found.
    void UpdateVisibleColumns() const;
    int GetVisibleRowCount();
    BOOL IsEmpty() const;
    void ScrollToCell(int nRow, int nColumn);
    void EnsureRowVisible(int nRow);
    // The top row across the manager's pages, from 1; "" without a manager.
    CString GetFirstRowNumberText();
    virtual void ShowFillDoneMessage(BOOL bWithTime);
    // The manager runs its statement again; the fill ends when its run does.
    virtual void ViewRefresh();
    void OnViewRefresh() { ViewRefresh(); }
    void Rebuild();
    void GoFirstPage();
    void GoPreviousPage();
    void GoNextPage();
    void GoLastPage();

    // Columns.
    int AddColumnById(UINT nStringId, int nFormat);
    void DeleteAllColumns();
    CString GetColumnHeading(int nColumn) const;
    void SetColumnHeading(int nColumn, const CString& strText);
    BOOL IsColumnRightAligned(int nColumn) const;
    int GetColumnAtPoint(CPoint point) const;
    int GetHeaderItemAtCursor();
    // The row of the cell at the point, -1 for none; the cell's rectangle and column.
    int CellAtPoint(CPoint point, RECT* pCell, int* pColumn);
    BOOL GetCellRect(int nRow, int nColumn, RECT& rect);
    // -1: the heading right-clicked last. Refusals are shown and change nothing.
    void HideColumn(int nColumn);
    void UnhideAllColumns(BOOL bShowDone = TRUE);
    virtual void ResetColumns();
    void SizeColumns(BOOL bResumeRedraw, BOOL bSecond);
    // After the window's own horizontal scroll: widens columns whose text is cut.
    void OnHScrollHelper(UINT nCode);
    void SelectColumnByName(const CString& strName);

    // Row drawing and the status message painted over an empty or busy list.
    virtual void DrawItem(LPDRAWITEMSTRUCT pItem);
    // Paints on the list window's client area (the owner's paint hands the context).
    void PaintStatusMessage(CDC* pDC);
    // The status text the last paint chose; "" when it painted rows only.
    CString GetLastStatusMessage() const { return m_strLastStatusMessage; }
    // The states the status message is chosen from, and the text they give.
    struct StatusStates
    {
        BOOL bMovingReport = FALSE, bReconnecting = FALSE, bConnectionLost = FALSE, bInvalidCursor = FALSE;
        BOOL bFailed = FALSE, bCanceling = FALSE, bReconnected = FALSE, bConnecting = FALSE, bFetching = FALSE;
        BOOL bLoadingCache = FALSE, bCalculatingBars = FALSE, bCanceled = FALSE, bBusy = FALSE, bResizing = FALSE;
        BOOL bReady = TRUE, bEmpty = FALSE, bHasManager = FALSE, bLoadingInterface = FALSE;
        BOOL bManagerRunning = FALSE, bManagerFailed = FALSE, bOpenStatement = FALSE;
        int nListWidth = 0;
        CString strErrorText, strStatement;
    };
    // The text and whether it is the left-aligned red error group.
    static CString GetStatusMessageText(const StatusStates& states, BOOL* pErrorGroup = nullptr);
    StatusStates GatherStatusStates();
    CVantrelFont* GetListFont() const;
    // Row height: the font's height + leading + 1, at least the icon size.
    int MeasureRow(LPMEASUREITEMSTRUCT pMeasure);
    int GetRowHeight() const { return m_nRowHeight; }
    std::vector<int>& GetNeededWidths() { return m_vecNeededWidths; }
    virtual void Cleanup();
    // The header member leaves the list window's header.
    void ReleaseHeader();
    // Process-wide: right-aligned cells get thousands separators; percent cells bars.
    static BOOL s_bThousands;
    static BOOL s_bGradients;
    static void DisableThousands() { s_bThousands = FALSE; }

    // Block selection: a rectangle of cells instead of whole rows.
    BOOL m_bBlockSelection = FALSE;
    int m_nBlockFirstColumn = -1;
    int m_nBlockFirstRow = -1;
    int m_nBlockLastColumn = -1;
    int m_nBlockLastRow = -1;
    BOOL m_bPaintSuppressed = FALSE;
    BOOL m_bReconnecting = FALSE;
    BOOL m_bFetching = FALSE;
    BOOL m_bMovingReport = FALSE;
    BOOL m_bFixedFont = FALSE;
    BOOL m_bSkipRestore = TRUE;
    BOOL m_bListDestroying = FALSE;
    // The window is made with the owner-data style.
    BOOL m_bOwnerData = FALSE;
    BOOL m_bNoUtility = TRUE;
    BOOL m_bNoWaitCursor = FALSE;
    BOOL m_bNoProperties = FALSE;
    BOOL m_bPlainHeaderMenu = FALSE;
    BOOL m_bSimpleList = FALSE;
    BOOL m_bHeaderRightClicked = FALSE;
    // Set for a plain list of a program dialog shown modally: the reduced context menu.
    BOOL m_bInModalDialog = FALSE;
    BOOL m_bModalDialogShown = FALSE;
    // The context menu chosen last, 0 none.
    UINT m_nContextMenuId = 0;
    int m_nForcedImage = -1;
    int m_nListKind = 0;
    // A call-stack list's program and module columns ("LIB/NAME" texts).
    int m_nCallStackProgramColumn = 1;
    int m_nCallStackModuleColumn = 4;
    int m_nCurrentColumn = -1;
    int m_nHeaderItemAtRightClick = -1;
    int m_nItemUnderMouse = -1;
    int m_nHeadingType = 2;
    int m_nMonthsLimit = 12;
    int m_nMaxAutoWidth = -1;
    mutable int m_nListWidth = 0;
    int m_nListHeight = 0;
    int m_nPrevTopRow = 0;
    int m_nPrevBottomRow = 0;
    BOOL m_bScrollUp = FALSE;
    CString m_strCurrentFieldName;

    DWORD m_dwSignature = kSignature;
    BOOL m_bLocalSortAllowed = TRUE;
    BOOL m_bSortingNow = FALSE;
    BOOL m_bConnecting = FALSE;
    // Compare as 0 integer, 1 decimal, 3 case-insensitive text, else case-sensitive text.
    int m_nComparisonKind = 3;

protected:
    // Where messages go when the owner has no error line of its own.
    virtual HWND GetMessageOwner() const;

    CVirtualHeaderCtrl m_header;
    BOOL m_bHeaderSubclassed = FALSE;
    CString m_strSystemName;
    BOOL m_bColumnsSized = FALSE;
    mutable int m_nFirstVisibleColumn = 0;
    mutable int m_nLastVisibleColumn = 0;
    // What the visible columns were found for: the window and its column layout.
    mutable const CListCtrl* m_pVisibleColumnsList = nullptr;
    mutable CListCtrl::ColumnLayout m_visibleColumnsLayout;
    mutable quint64 m_nVisibleColumnsGeneration = 0;
    // The cached row the last cell text came from.
    CRowCacheHint m_cellTextRow;
    // What a cache hint found once for the cells of its paint: the list may answer from
    // this manager's cache, for these columns and rows.
    struct CellsChecked
    {
        const CODBCDataManager* manager = nullptr;
        int firstColumn = 0;
        int lastColumn = -1;
        int firstRow = 0;
        int lastRow = -1;
    };
    CellsChecked m_cellsChecked;
    // The text of a cell longer than the display buffer, as the buffer cuts it.
    QString m_strCutCell;
    ILinkedGraphView* m_pLinkedGraphView = nullptr;
    int m_nRowHeight = 16;
    std::vector<int> m_vecNeededWidths;
    CString m_strLastStatusMessage;
    // The last cache hint passed on, so that a repaint of the same rows asks nothing.
    int m_nHintFirst = -1;
    int m_nHintLast = -1;

private:
    // Registers this list as its window's cell-text shortcut, or removes it.
    void ShareCellText(bool bOn);

    CListCtrl* m_pList = nullptr;
    std::unique_ptr<CUtil> m_pUtil;
    std::unique_ptr<CVantrelFilterDlg> m_pFilterDlg;
    std::unique_ptr<CVantrelEditColumnDlg> m_pColumnDlg;
    HWND m_hList = nullptr;
    IDataManagerLink* m_pDataManager = nullptr;
    // The bound manager as an ODBC data manager (null when it is none).
    CODBCDataManager* m_pOwnerManager = nullptr;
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
