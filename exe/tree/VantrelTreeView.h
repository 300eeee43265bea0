#pragma once
// The explorer tree on the left of every component window: a tree view whose items stand
// for folders. The view owns the component's root folder, binds each item to its folder
// twice (the folder keeps its item, the view maps the item to the folder, every lookup
// checks the folder's signature), builds children on expansion, opens folders on clicks
// and Enter but not on arrow keys, shows the folder's context menu and forwards the
// end of an SQL run to the explorer list beside it. User-interface thread only.
#include "ActiveExplorerLink.h"
#include "CImageList.h"
#include "CTreeView.h"
#include "ChildFrameView.h"
#include "ExplorerTreePane.h"
#include "FolderTreeView.h"
#include "TreeLinks.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CCmdUI;
class CFolder;
class CFolderBaseMember;
class CFolderBaseSpoolFile;
class CFolderMonitor;
class CUtil;
class CVantrelAppWndLink;
class CVantrelToolTipCtrl;
class CVirtualList;
struct NewLibraryValues;
class IFolderListView;

class CVantrelTreeView : public CTreeView,
                         public CVantrelView,
                         public IVantrelWindow,
                         public IFolderTreeView,
                         public IExplorerTreePane,
                         public IChildFrameView,
                         public IActiveExplorer
{
    DECLARE_DYNCREATE(CVantrelTreeView)
public:
    CVantrelTreeView();
    ~CVantrelTreeView() override;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::TreeView; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    CString GetSystemName() override { return m_strSystemName; }
    // IFolderTreeView
    IVantrelWindow* GetFolderViewWindow() override { return this; }
    void ForgetFolder(CFolder* folder) override { RemoveFolderFromMap(folder); }
    void SetFolderItemText(HTREEITEM item, const CString& text) override { SetItemTextAndRedraw(item, text); }
    // IExplorerTreePane
    void LoadTipPreferences() override;
    void RefreshTree() override { OnRefreshCommand(); }
    BOOL SelectFirstRootChild() override;
    BOOL SelectRoot(BOOL refresh) override;
    BOOL SelectLibraryFolder(const CString& library) override;
    // IChildFrameView
    CVirtualDataManager* GetCloseDataManager(CWnd*& cancelTarget) override;
    CVirtualList* GetRefreshList() override;
    // The window's caption bar: the view's own menu, as beside the items.
    void ShowViewContextMenu(CWnd*, int, int) override { ShowBookmarksMenu(); }
    // The component window's image and the list's part of the frame's HTML or PDF report.
    BOOL AppendReportPart(BOOL fullContent, BOOL pdf, CString& message, const CString& baseName,
                          CString& html) override;
    // IActiveExplorer
    bool IsSQLRunning() override { return IsListBusy() != FALSE; }
    bool GetSelectedFolder(Folder& folder) override;
    void SelectParentFolder() override;
    std::vector<Folder> GetListFolders() override;
    void SelectListFolder(size_t index) override;
    void RefreshSelectedFolder() override { RefreshSelected(); }
    CWnd* GetTreeWindow() override { return this; }
    // Busy in a command, or opening a folder (whose build may wait on the host).
    bool IsInCommand() override { return CVantrelView::IsBusy() != FALSE || !m_vecOpening.empty(); }

    // The view mixin.
    BOOL IsBusy() const override;
    BOOL IsNotReady() const;

    // Lookups.
    CFolder* GetFolderFromItem(HTREEITEM item);
    CFolder* GetSelectedFolder();
    // The selected folder; null after "Nothing selected" in the message line.
    CFolder* GetSelectedFolderOrSay();
    CFolder* GetRootFolder() const;
    // The selected folder, or the root folder when no item is selected.
    CFolder* GetSelectedOrRootFolder();
    void SetRootFolder(CFolder* root);
    // A component's tree: the root the maker gives, made once and owned by this window, then
    // the base's set-up and the root item's text.
    void InitialUpdateWithRoot(const std::function<CFolder*()>& makeRoot, const CString& rootText);
    HTREEITEM GetRootItem() const { return m_hRootItem; }
    int GetComponentType() const { return m_iComponentType; }
    // The explorer list beside the tree; null without one.
    CWnd* GetListView() const;
    IFolderListView* GetFolderListView() const;
    CVirtualList* GetVirtualList() const;
    CUtil* GetListUtil() const;
    CWnd* GetTreeSplitterFrame() const;
    void ShowMessage(const CString& text, int kind);
    void SelectItem(HTREEITEM item) { GetTreeCtrl().SelectItem(item); }
    void SetItemText(HTREEITEM item, const CString& text) { GetTreeCtrl().SetItemText(item, text.GetString()); }
    void SetItemTextAndRedraw(HTREEITEM item, const CString& text);
    void DeleteChildItems(HTREEITEM item);
    void RemoveFolderFromMap(CFolder* folder);
    void RedrawTreeAndList();
    void RegisterActiveViews();

    // Opening and refreshing.
    void OpenFolder(CFolder* folder, BOOL resetList, BOOL notifyList);
    // A folder the list showed while the tree could not open it (the root as the window
    // opens): when its item has no child items yet, its loaded child folders get theirs,
    // the item staying closed, so that it shows its expand button.
    void AddChildItems(CFolder* folder);
    BOOL RefreshSelected();
    void SelectRootAndRefresh();
    CString SyncFrameToSelection();
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnInitialUpdate() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* message) override;

    // Virtual operations subclasses replace.
    virtual CString GetViewInfo(int option);
    virtual BOOL IsListBusy() const;
    virtual void OnRefreshCommand();
    virtual void RefreshSelection();
    virtual void OnFolderDelete();
    // The selected folder's properties, with the tree as parent; a member's the same way.
    virtual void OnFolderProperties();
    virtual void OnMemberProperties();
    // Host objects (TreeObjectCommands.cpp): a new member of a physical file, copies and
    // moves to the library the dialog names, a graph over a file's data.
    virtual void OnAddMember();
    virtual void OnCopyObjects();
    virtual void OnMoveObjects();
    virtual void OnCreateGraph();
    // The selected folder onto the folder clipboard, replacing what it held.
    virtual void OnFolderCopy();
    virtual void NotifyFolderAdded(CFolder* folder);

    // Command families (Tree*Commands.cpp).
    // The collector's control on the current system.
    void OnStartCS();
    void OnEndCS();
    void OnEndCS2();
    void OnConfigureCS();
    void OnCycleCS();
    void RunCollectorCommand(UINT id);
    // A job-wait collection through the collector's start wizard, after the host checks.
    void OnStartVKCollection();
    // Disk-wait and trace collections through their start wizards, after the collector's
    // authority, fix and subsystem checks: the selected collection library or "QQXDATA"
    // (a trace: the library, empty, and a selected job).
    void OnStartQXCollection();
    void StartPEX();
    void OnAddVKDefinition();
    // The selected monitor's collector definition in its collector's wizard (VK, QX, GV).
    void OnEditDfn();
    void OnAddFTPDefinition();
    void OnEditFTPDfn();
    // A collector's supplied definitions put back (33271 job-wait, 33273 disk-wait, 33272
    // trace): its server routine made when missing, then called with the host's release on
    // the SQL queue.
    void ReloadSuppliedDefinitions(UINT id);
    // "CALL QZKMGUI/QZKM<code>CDFN(" release ")" of the command with its completion text;
    // "" for another command.
    static CString BuildDefinitionReloadStatement(UINT id, const CString& release, CString& completion);
    // The reload of the command queued for the system, its routine made first; false when
    // nothing was queued (no connection, or the routine could not be made and said why).
    static BOOL QueueDefinitionReload(CWnd& owner, IVantrelWindow& window, const CString& system, UINT id);
    // A running disk-wait or job-wait collection ends; the job-wait one's parent is then
    // listed afresh.
    void OnStopCollection();
    // The selected snapshot's summary record filled from its file's rows.
    void OnPCFixSummaryRecord();
    // The caret snapshot's or monitor's link to a job-wait collection; the folder is read
    // again after OK.
    void OnPCLinkVK();
    static CString BuildFixSummaryRecordStatement(const CString& library, const CString& file);
    // A file-system folder into a ZIP file of the host's IFS.
    void OnZip();
    // An upper-cased zip path: at least 5 characters, a leading "/" and ".ZIP" at its end.
    static bool IsValidZipPath(const CString& path);
    static CString BuildRemoveLinkCommand(const CString& path);
    static CString BuildCopyToArchiveCommand(const CString& source, const CString& path);
    // ENDVK from release 610, else ENDJOB of the collection job (26 characters).
    static CString BuildStopJobWaitCommand(const CString& library, const CString& collection, const CString& job,
                                           int release);
    // Monitors: hold, or release a monitor whose status is exactly "Held".
    void OnHoldMonitor();
    void OnCopyMonitorRecord();
    void OnStartMonitor();
    void OnRestartMonitor();
    // The monitor wizard's values for a definition folder (its name in its collector's slot)
    // or a monitor folder (its record).
    static MonitorWizardArgs MonitorWizardValues(CFolder& folder, const CString& system, int componentType);
    static CString BuildMonitorHoldCommand(const CString& system, const CString& collector, const CString& monitor,
                                           const CString& status, CString& completion);
    // Libraries and objects.
    void OnClear();
    // A new library of the selected component's collector files without rows (QAPM* through
    // the server routine QZKMCSLIB1).
    void OnPreparePerfLib();
    // Trims and upper-cases the library; the refusal text, "" when it may be prepared.
    static CString CheckPreparedLibraryName(CString& library);
    void OnNewLibrary();
    // The CRTLIB command of the dialog's values with the library's name; empty with the
    // error text when the name is not a valid library name.
    static CString BuildCreateLibraryCommand(const NewLibraryValues& values, CString& name, CString& error);
    // The main window's object-locks pane for a library or a collection.
    void OnLibraryLocks();
    void OnAllObjectLocks();
    void OnQAZKMLocks();
    // The locks on the collections cache QUSRSYS/QAZKMCOLS.
    void OnCheckCollections();
    // The product's collections tables: both deleted, without a question (the refresh
    // rebuilds them).
    void OnDeleteCollections();
    // A collection's cached flags recomputed on the host through the SQL queue.
    void OnRefreshCollectionStatus();
    // 33267: the report set of the selected collection.
    void OnGenerateReports();
    // The host's collection catalogue of the selected folder's kind (the root's without one).
    void OnRefreshCCA();
    // Analysis number (id - 39120) over the selected root, library or collection.
    void OnRunSQLAnalysis(UINT id);
    // The analysis chooser over the selected collection (a section's collection).
    void OnShowSQLAnalysisPrompter();
    void OnQXSummarize();
    // The collections database refresh of the view's system (lower-cased first), scheduled
    // through the dialog or daily at 030000: one QZKMREPOS job per collector, VK, CS, GV, QX.
    void OnScheduleRefreshCollections();
    void OnEditScheduledJobs();
    // The host explorer's work management, then its first child of the folder type, opened in turn.
    void SelectWorkMgmtFolderOfType(int folderType);
    // The host explorer's system folder, then its user profiles, opened in turn.
    void SelectUserProfilesFolder();
    // The host explorer's first child of the folder type, selected, expanded and listed afresh;
    // FALSE when the tree has no explorer or the explorer no such child.
    BOOL SelectFolderOfType(int folderType);
    bool HasSelectedFolder() { return GetSelectedFolder() != nullptr; }
    // The root is the host explorer, or has it as its last child.
    BOOL HasHostExplorerRoot() const;
    CFolder* GetHostExplorerFolder() const;
    void OnScheduleRefreshCollectionsAt3AM();
    void ScheduleRefreshCollections(bool at3AM, const char* handlerName);
    // The selected library's, collection's or section's default analyses, scheduled.
    void OnScheduleRunDefaultAnalysis();
    // Live work: jobs, job queues and subsystems.
    // Opens the running collection's view for the selected folder's job.
    void OnActiveJobHelper(UINT id);
    void OnDisplayJobLog();
    void OnEndJobImmed();
    void OnHold();
    void OnRelease();
    void OnStartSubsystem();
    void OnEndSubsystem();
    void OnBrowseJVMs();
    void OnAnalyzeJVM();
    // Caches of the workbench and the server.
    void OnClearCache();
    void OnClearColumnCache();
    // A live statistics list rebuilt with the host's statistics reset.
    void OnResetStats();
    void OnClearServerCache();
    void OnClearServerCache2();
    void ClearServerCache(BOOL allTypesOnRoot, const char* handlerName);
    void OnClearIndexAdvisor();
    void OnClearIndexAdvisorLib();
    // The two DELETE statements of the server's collections cache for the folder.
    static std::vector<CString> BuildServerCacheDeletes(CFolder& folder, BOOL allTypesOnRoot, CString& completion);
    // The server's collections or libraries cache (37365, 37267, 37364) as a report.
    void OnOpenCacheTable(UINT id);
    // Every row of library/table, ordered so when orderBy is not empty, as a report in a Data
    // Viewer of the view's system (lower-cased first); FALSE without a selected folder or a viewer.
    BOOL OpenTableReport(const CString& library, const CString& table, const CString& description,
                         const CString& orderBy);

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // Whether a subclass's own message map has an entry for the command.
    bool SubclassMapHandles(UINT id, int code) const;
    // Command handlers of the table.
    void OnAutoResizeColumns();
    void CancelListSQL();
    // The four report-menu ranges, each with its first id.
    void OnOpenCatalogReport(UINT id, UINT base);
    void OnCopyBookmark();
    // A bookmark chosen from one of the tree's menus (23000 + its place in the list).
    void OnOpenBookmark(UINT id);
    void OnCopyWindow();
    // The window's text on the clipboard and a new knowledge-base document over it (the frame's
    // title, the default system); nothing without the knowledge base's opener.
    void OnSaveToKB();

    // Helpers for the selected folder (VantrelTreeViewHelpers.cpp).
    // Ends the selected monitor on each system that runs it; other folders are ignored.
    void EndMonitor(BOOL immediate);
    // The visible items as plain text (CF_TEXT) or an HTML table ("HTML Format"); "" else.
    CString GetTreeText(UINT format);

    // Download of the selected source member (TreeDownloads.cpp), opened in the text
    // editor with the flag; other folders say the download is not available.
    void DownloadHelper(BOOL open);
    BOOL DownloadMember(CFolderBaseMember& member, BOOL open);
    // The copy-spooled-file dialog for the selected spooled file in the mode: 0 to a PC
    // file, 1 a stream file, 2 a database file (3 and 4 are the download's).
    void CopySpoolFile(int mode);
    // The selected collection's import source file ("IMPORTFILE", a host path) fetched
    // into the temporary folder, opened when open is 1; the local path, "" when none.
    CString GetImportFileCopy(int open);
    void OnOpenImportFile();
    BOOL RunSpoolFileCopy(CFolderBaseSpoolFile& spool, int mode);

    // The list's data manager reconnected when its connection is lost or its cursor
    // invalid; a new Data Viewer for the tree's system; the component window's picture
    // on the clipboard (TreeWindowCommands.cpp).
    virtual void OnReconnect();
    virtual void OnNewDataViewer();
    void OnCopyTreeScreen();

    // Copy or move of the selected collection, and its transfer of that kind (0 to 4),
    // through the dialogs of TreeLinks.h (TreeCollectionTransfers.cpp).
    void CopyMoveHelper(BOOL move);
    void TransferData(int kind);
    // The selected folder saved to a host save file, or sent elsewhere, through the
    // transfer dialog; the remote command worker starts after its OK.
    virtual void OnSaveCollection();
    virtual void OnFTPCollection();
    // A new description for the selected collection; the folder is listed afresh once the
    // host has it.
    virtual void OnChgCollectionDesc();
    void RunTransferDialog(CFolder& folder, int mode, int kind);

    // Catalogue report or graph number command id - base id for the selected collection,
    // library or product report, posted to a Data Viewer frame (TreeReports.cpp); 0.
    virtual int OpenReportFromCatalog(int commandId, int baseId, int viewerOption, BOOL quiet);
    // The collections of the last catalogue report, as library/name.
    std::vector<CString> m_vecCollections;

    // Opening and pane commands (TreePaneCommands.cpp).
    static bool IsPaneCommand(UINT id);
    void OnPaneCommand(UINT id);
    void OnViewDfn();
    void OnEditFields();
    static constexpr UINT kCreateFilterCommand = 33047;
    static constexpr UINT kEditReportFolderCommand = 37223;
    void OnPlaceholderCommand(UINT id);

    // Walks from the root (TreeNavigation.cpp). A missing level ends quietly; a command
    // id of 0 sends nothing.
    void NavigateToFolder(const CString& typePath, const CString& idPath, const CString& name, UINT command);
    // The root's child of that folder type after the root was rebuilt; null without one or
    // in a component without libraries.
    CFolder* GetLibraries(int folderType);
    void RefreshLibraries(int folderType, int mode, const CString& library, const CString& collection, UINT command,
                          int graph);
    void SelectRootItem(BOOL refresh);
    // A document or local component's view: the root is rebuilt (its views read the filters
    // saved last), then its child of that folder type at that place among them is selected
    // and lists its rows; the root stays selected when there is none. A command id of 0
    // sends nothing.
    void SelectViewFolder(int folderType, int view, UINT command);
    BOOL SelectAndExpandItem(HTREEITEM item, BOOL refresh);

    // The tip (TreeTooltips.cpp): shown for the item under the last mouse position, hidden.
    void ShowTip();
    void HideTip();
    // The text the tip window shows now; "" while it is hidden.
    CString GetShownTipText() const;
    static constexpr UINT_PTR kTipWaitTimer = 3860;
    static constexpr UINT_PTR kTipShownTimer = 3862;
    CPoint m_ptLastMouse{0, 0};
    int m_iTipMaxChars = 2500;
    int m_iTipDelay = 1000;
    int m_iTipVisibleDelay = 10000;
    int m_iTipReshowDelay = 400;
    BOOL m_bHideTreeTips = FALSE;

    // Reports a command refused while busy; TRUE when the command may run.
    BOOL BeginCommand(const char* handlerName);

    // The image of a folder's item: the folder's list image (its own icon's, else its type's).
    static int FolderImage(CFolder* folder);

    // Capability flags of the folder last selected, opened or right-clicked.
    BOOL m_bIsTreeFolder = TRUE;
    BOOL m_bCanCopyMove = FALSE;
    BOOL m_bCanRename = FALSE;
    BOOL m_bCanDelete = FALSE;
    BOOL m_bCanClear = FALSE;
    BOOL m_bCanEditFields = FALSE;
    BOOL m_bHasProperties = FALSE;
    BOOL m_bCanBookmark = FALSE;

    CString m_strRootText;
    CString m_strSystemName;
    CString m_strUserName;
    // The collector definition the job-wait start wizard starts from.
    CString m_strDefinitionName;
    int m_iComponentType = 11;
    CString m_strLastFolderTitle;
    CString m_strAgeText;
    int m_iIconSize = 16;
    BOOL m_bInLeftClick = FALSE;
    BOOL m_bDestroying = FALSE;

protected:
    DECLARE_MESSAGE_MAP()
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT key, UINT repeat, UINT flags);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnTimer(UINT_PTR id);
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnSelChanging(NMHDR* header, LRESULT* result);
    void OnSelChanged(NMHDR* header, LRESULT* result);
    void OnClick(NMHDR* header, LRESULT* result);
    void OnRightClick(NMHDR* header, LRESULT* result);
    // The view's own context menu (a right click beside the items): the first submenu of
    // menu 6367 with the selected folder's bookmarks.
    void ShowBookmarksMenu();
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    LRESULT OnSQLFinished(WPARAM wParam, LPARAM lParam);
    BOOL PaintTreeInstead(CDC& dc, const CRect& client) override;

private:
    BOOL UpdateCommand(CCmdUI& command, int rule);
    void CacheFlags(CFolder* folder, BOOL withBookmark);
    void BuildImageList();
    void InsertRootItem();
    HTREEITEM InsertFolderItem(CFolder* folder, HTREEITEM parent);
    void InsertChildFolders(CFolder* folder);
    bool HasMappedItem(CFolder* folder) const;
    bool HasMappedChildItem(HTREEITEM item);
    static bool IsLoadedChild(CFolder* parent, CFolder* folder);
    void WarnAfterTreeOpen(CFolder* folder);
    CVantrelAppWndLink* AppWnd() const;
    // Selects, expands and rebuilds the folder's item; FALSE without one.
    BOOL OpenFolderItem(CFolder* folder);
    // The host explorer opened: the root when it is the explorer, else the root's last child
    // when that is; null when the tree has none.
    CFolder* OpenExplorerFolder();
    // The explorer's first child of childType, then that child's first of folderType, opened in turn.
    void SelectExplorerGrandchild(int childType, int folderType);
    void SendCommandTo(CWnd* target, UINT command);
    // The copy (or move) dialog over the selected object, then its copy or move.
    void RunObjectTargetDialog(BOOL move);

    HTREEITEM m_hRootItem = nullptr;
    std::unique_ptr<CImageList> m_pImageList;
    std::unique_ptr<CVantrelToolTipCtrl> m_pToolTip;
    CFolder* m_pRootFolder = nullptr;
    std::map<HTREEITEM, CFolder*> m_mapItemToFolder;
    // Folders being opened: OnUpdate, RefreshSelected and OpenFolder leave them alone.
    std::vector<CFolder*> m_vecOpening;
    bool IsOpening(CFolder* folder) const;
    void SetOpening(CFolder* folder, bool opening);

    friend class TreeOpeningMark;
};
