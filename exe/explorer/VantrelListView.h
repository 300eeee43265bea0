#pragma once
// The explorer list on the right of every component window: an owner-data list whose rows
// are the children of one folder. The folder decides columns, texts and capabilities; the
// list keeps the rows (borrowed from the tree, never deleted here), tracks the selection,
// keeps the main window and the frame on the selected system and refuses commands while it
// is busy. User-interface thread only.
#include "ExplorerListHooks.h"
#include "ExplorerReportHost.h"
#include "FolderField.h"
#include "FolderListView.h"
#include "DropFiles.h"
#include "VirtualListView.h"

#include <functional>
#include <vector>

class QIODevice;

class CFolder;
class CVantrelSplitterChildWnd;
class CVantrelTreeView;

class CVantrelListView : public CVirtualListView,
                         public IFolderListView,
                         public IExplorerListHooks,
                         public IExplorerReportHost
{
    DECLARE_DYNCREATE(CVantrelListView)
public:
    static constexpr int kViewType = 3;
    static constexpr UINT kListMenuId = 6367;

    CVantrelListView();
    ~CVantrelListView() override;

    // The folder behind the row (-1: the first selected); none while the list is busy or
    // the row's record is not loaded. Copies the folder's system into the list's.
    CFolder* GetFolderAt(int row);
    // Rebuilds the rows from the folder's children.
    void ShowFolder(CFolder* folder, BOOL resetDataManager);
    void UpdateCommandFlags();
    virtual void RefreshCommandState();
    // Tells the main window and the frame which system, collection and library the
    // selection stands for; the system.
    CString SyncCurrentSystem();
    void SetFilling(BOOL filling);
    BOOL IsFilling() const { return IsLoading(); }
    BOOL IsStopFilling() const { return IsCloseWhenLoaded(); }
    virtual void DisplaySelectedProperties();
    CFolder* GetCurrentFolder() const;
    int GetFirstPagedRow() const { return m_iFirstPagedRow; }
    int GetComponentType() const { return m_iComponentType; }
    // Opens the first selected folder in the list (and the tree).
    void OpenSelectedFolder();
    // A paged folder lists its children again in the column's order (a second click on
    // its sort column reverses it); other rows sort in memory. Whether it sorted.
    BOOL SortExplorerByColumn(int column, BOOL ascending);
    // Tables (kind 0), graphs (1) and the merged kinds of the selection in a data viewer
    // (index -1: the one the preferences choose), through the registered opener.
    using TableOpener = std::function<void(CVantrelListView& list, int kind, int index)>;
    static void SetTableOpener(TableOpener opener);
    static bool HasTableOpener();
    virtual void OpenMergedTables(int kind, int index);
    // Commands the list handles itself and the rules that enable them.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // The list's splitter frame; none in other frames.
    CVantrelSplitterChildWnd* GetSplitterFrame() const;
    // The library of a library or collection folder (none: the first selected); else empty.
    CString GetLibraryName(CFolder* folder = nullptr);
    // The main window refreshes this pair when a queued host command has finished.
    void SetActiveViews();
    // 33460: the selected folder's bookmark, or the focused pane's.
    virtual void OnExplorerCopyBookmark();
    // 57000: a new data viewer for the list's system.
    virtual void OpenDataViewer();
    // The tree beside the list in its frame; none without one.
    CVantrelTreeView* GetTreeView() const;
    // The selected collection's import file fetched into the temporary folder (and opened
    // with the flag); its local path, or empty when nothing is fetched (the bar says why).
    CString DownloadImportFile(BOOL open);
    // 37423/37424 and the double click on a spooled file: the selected spooled files or
    // source members copied to the workstation (and opened with the flag).
    void DownloadSelection(BOOL view);
    // The selected source members into the data folder; at most 25 opened when viewing.
    void DownloadMembers(BOOL view);
    // The host's objects of the type named like the member, in a new report.
    void ShowObjectsOfType(const CString& name, const CString& type);
    // The ".." row of a file-system list: its parent shows the directory above and becomes
    // the list's folder, selected in the tree beside the list.
    void OpenParentDirectory(CFolder* row);
    // Files dropped from the desktop upload into the IFS directory the list shows.
    void OnDropFiles(HDROP drop);
    static bool AcceptsDroppedFiles();

    // CVirtualList
    BOOL IsListBusy() const override;
    // A header click goes to SortExplorerByColumn; Alt+click, or a refusal, to the base.
    BOOL ListColumnClick(int column, BOOL ascending = TRUE) override;
    void ViewRefresh() override;
    void OnViewRefreshCommand();
    // The Delete key deletes the selected folders, as the folder command does.
    void OnDeleteKey() override;
    BOOL OnNotifyOwnerData(NMHDR* header, LRESULT* result) override;
    CString GetRowLine(int row, int first, int last, BOOL single) const override;
    BOOL WriteAllRows(QIODevice& file) override;
    // Every record of the shown paged folder into its cache, its rows made to match;
    // FALSE for a folder that does not page or a failed fetch (shown).
    BOOL FetchAll();
    bool ListCellText(int row, int column, QString& text) override;
    bool ListCellView(int row, int column, QStringView& text) override;
    // The text of a cell as the list shows it: the row's folder value; empty while filling.
    virtual CString GetCellDisplayText(int row, int column) const;

    // CVirtualListView
    IExplorerListHooks* GetExplorerHooks() override { return this; }
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    CString GetBookmark(CString& description) override;
    UINT GetContextMenuId() const override { return kListMenuId; }
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    // Collection and library rows explain their status, analyses and an old library's age.
    CString GetCellTipText(BOOL withHeading) override;

    // IFolderListView
    IVantrelWindow* GetFolderViewWindow() override { return this; }
    std::vector<CFolder*>& GetFolderArray() override { return m_vecRows; }
    std::vector<CFolderField>& GetColumnDescriptors() override { return m_vecFields; }
    CUtil* GetListUtil(const CString& system, int componentType) override { return GetUtil(system, componentType); }
    void SetListSortColumn(int column) override { SetSortColumn(column); }
    void InvalidateList() override;
    int GetTopVisibleRow() override { return GetTopRow(); }
    int GetLastVisibleRow() override { return GetBottomRow(); }
    void GetSelectedFolders(std::vector<CFolder*>& folders) override;
    // The selected rows in ascending order.
    std::vector<int> GetSelectedRowsInOrder() const;
    void UpdateCommandState() override { RefreshCommandState(); }
    // The analysis chooser for the selected collections: mode 0 from the menu, 1 when a
    // collection's default analyses are to be seen and controlled first.
    void ShowAnalyzeData(int mode) override;

    // IExplorerListHooks
    SortRoute SortShownFolder(int column, bool ascending, CString& resultColumn) override;

    // IExplorerReportHost
    std::vector<CFolder*> GetSelectedFolders() override;
    IVantrelWindow* GetReportParent() override { return this; }
    bool IsListReady() override;
    CString GetListSystemName() override { return m_strSystemName; }
    void SetListSystemName(const CString& system) override { m_strSystemName = system; }
    CString GetConnectionText() override { return m_strConnection; }
    int GetComponentType() override { return m_iComponentType; }
    CString GetDocumentSystemName() override;
    void SetListError(const CString& text) override { SetError(text, 0); }
    void SetMainMessage(const CString& text) override;
    CMainFrameLink* GetListMainFrame() override { return GetMainFrame(); }
    CMainFrameLink* GetDataViewerForReport(const CString& system, int number, const CString& connection,
                                           const CString& collectionSystem, const CString& library,
                                           int componentType) override;
    CMainFrameLink* CreateNewDataViewer(const CString& system, const CString& connection,
                                        const CString& collectionSystem, const CString& library,
                                        int componentType) override;
    void SetActiveListView() override { SetActiveViews(); }

    // Command-state flags of the first selected row.
    BOOL m_bCanOpen = TRUE;
    BOOL m_bCanCopyMove = FALSE;
    BOOL m_bCanDelete = FALSE;
    BOOL m_bCanRename = FALSE;
    BOOL m_bCanClear = FALSE;
    BOOL m_bCanEditFields = FALSE;
    BOOL m_bHasProperties = FALSE;
    BOOL m_bHasBookmark = FALSE;

    std::vector<CString> m_vecCollections;
    std::vector<CString> m_vecAnalysisOutputs;
    CString m_strCombinedStart;
    CString m_strCombinedEnd;
    CString m_strDefinitionName;

protected:
    DECLARE_MESSAGE_MAP()
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnLButtonDown(UINT flags, CPoint point);
    // Runs step once the event being handled is done, while this view still exists: the
    // control selects a clicked row only after the view saw the press.
    void RunWhenHandled(std::function<void(CVantrelListView&)> step);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnContextMenu(CWnd* window, CPoint point) override;
    // The row folder's menu: for a right click at clicked, else (keyboard) the selection's.
    void ShowFolderMenu(const CPoint* clicked);
    void SelectRowUnderRightClick(CPoint point);
    // Enter acts on the first selected row as a double click does on its row.
    void OnListReturn(NMHDR* header, LRESULT* result);
    void ActivateRow(int row);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    LRESULT OnShowRootFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshRequest(WPARAM wParam, LPARAM lParam);

private:
    // The report, table and merged-table commands (VantrelListViewReports.cpp): whether the
    // id is one; with run set it runs behind the busy check and guard.
    bool ReportCommand(UINT id, bool run);
    void OpenFolderInList(CFolder* folder);
    // The rows of a paged folder again from its children, after it took in new records.
    void SyncRowsFromFolder();
    // The tree's root folder into the list; FALSE while the tree has none.
    BOOL ShowTreeRoot();

    const std::vector<int>* m_pIconIds = nullptr;
    std::vector<CFolder*> m_vecRows;
    CFolder* m_pCurrentFolder = nullptr;
    // The component document carries no connection text: it stays empty.
    CString m_strConnection;
    int m_iComponentType = 1;
    int m_iFirstPagedRow = -1;
    std::vector<CFolderField> m_vecFields;
    CString m_strCellText;
};
