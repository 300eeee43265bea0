#pragma once
// The base of the workbench's two top-level windows (the application window and the
// data viewer frames): an MDI frame with the program's caption bar, menu bar, toolbar,
// status bar and message bar, its title, layout and workstation load sampling, the
// routing of the private messages that workers post to it, and the operations on its
// MDI children that the other frame operations build on.
#include "CMDIFrameWndEx.h"
#include "COleDropTarget.h"
#include "CaptionBarOwner.h"
#include "DimmingPanel.h"
#include "FrameSettings.h"
#include "LoadThresholdRuns.h"
#include "MainFrameSheetHost.h"
#include "MFCToolBarEx.h"
#include "MainFrameLink.h"
#include "PropertySheetOwner.h"
#include "VantrelCaptionBar.h"
#include "VantrelDlg.h"
#include "VantrelFullScreenImpl.h"
#include "VantrelMDIClientAreaWnd.h"
#include "VantrelMFCMenuBar.h"
#include "VantrelMsgBar.h"
#include "VantrelResizer.h"
#include "VantrelStatusBar.h"

#include <functional>
#include <map>
#include <vector>

class CCSVGraphDocLink;
class CAppPropertySheet;
class CMFCPopupMenu;
class CMFCTabCtrl;
class CMenu;
class CPaneFrameWnd;
class CVantrelFont;
class CDockablePane;
class CVantrelPane;
class CCmdUI;
class CVantrelMDIChildWndEx;
class CVantrelToolBarButton;
class CView;
class CDocument;
class CVantrelChildWnd;
struct CRuntimeClass;

class CMainFrame : public CMDIFrameWndEx,
                   public CVantrelResizer,
                   public virtual CMainFrameLink,
                   public ICaptionBarOwner,
                   public CMainFrameSheetHost
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    // Kind 1 is the application window, 0 a data viewer frame.
    CMainFrame(int iFrameKind, bool bRestorePosition);
    ~CMainFrame() override;

    // IVantrelWindow and the link.
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::MainFrame; }
    IErrorLine* GetErrorLine() override { return static_cast<CVantrelResizer*>(this); }
    bool IsValidFrame() const override;

    // Creation.
    BOOL LoadFrame(UINT nIDResource, DWORD dwStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* pParent = nullptr,
                   CCreateContext* pContext = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL DestroyWindow() override;
    void OnClose();
    void RecalcLayout(BOOL bNotify = TRUE) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Virtual operations for the subclasses.
    virtual BOOL IsBusy();
    virtual void SetBusy(bool bBusy, int);
    virtual void RedrawTitle();
    virtual CString GetMessagePrefix() { return CString(); }
    virtual int GetChildCount();
    virtual BOOL Reconnect(const CString& strSystem);
    virtual BOOL IsSQLRunning();
    virtual BOOL CancelAllSQL();
    virtual void ArrangePanes() {}
    virtual void RefreshPanes() {}
    virtual void OnBeforeClose() {}
    // The settings block (MainFrameSettings.cpp): loads the frame settings; the setters
    // store one, save its preference and confirm it in the message bar.
    virtual void LoadSettings();
    // After the preferences sheet's OK: the settings again, the tabs, then each child.
    virtual void OnPreferencesChanged();
    virtual void SetSystemName(const CString& text);
    virtual void SetTreeIndent(BOOL bLarge);
    virtual void ApplyIconSize();
    void ApplyFont(CVantrelFont* pFont) override;
    void RefreshActiveList(int mode);
    void SetHeadingType(int kind);
    void SetMaxColumnWidth(int percent);
    void SetMouseWheelSpeed(int speed, BOOL bHorizontal);
    void SetRetainScreenshots(int count);
    void SetPreviewSize(int percent);
    void SetTabbedMaxJoin(int count);
    void SetTabbedMaxTile(int count);
    void SetJobTitleFormat(int number);
    void SetGraphTitleFormat(int number);
    void SetGraphTitleKind(int kind) { m_settings.nGraphKind = kind; }
    void SetResizeMode(int mode);
    void SetTitleTemplate(const CString& text);
    // Hooks of the frame panes: pane style and height, and the panes whose icons follow
    // the icon size (4592 active jobs, 6351 find, 6002 alternate views); none here.
    virtual void ApplyPaneStyle(BOOL bCaptionsChanged, BOOL bFloatingChanged, BOOL bMsgBarsChanged);
    virtual void SetMinPaneHeight(int height, BOOL bForce);
    virtual CWnd* GetIconPane(UINT iconId);
    // The kind of the active child's graph view (0 overview, 1 ranking, 2 selection over
    // time), -1 when the active child is no graph window.
    virtual int GetActiveGraphKind();
    CFrameSettingsBlock m_settings;
    virtual BOOL HasMenuBar() const { return TRUE; }
    virtual void ShowFrameMenu();
    virtual void OnChooseFont();
    virtual void ApplyFontToAllFrames(CVantrelFont* pFont);
    // The font on the frame's menu bar, toolbar, caption bar and status bar, nothing else.
    void ApplyFontToBars(CVantrelFont* pFont);
    CString GetPaneText0() const { return m_strPaneText[0]; }
    CString GetPaneText1() const { return m_strPaneText[1]; }
    CString GetPaneText2() const { return m_strPaneText[2]; }
    CString GetPaneText3() const { return m_strPaneText[3]; }
    void HideTabPreviews() override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;

    // The private messages, each replaceable by a subclass.
    virtual LRESULT OnPostedMsgBox(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnConnectionProgress(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSQLErrorPosition(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetOwnerClassName(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetOwnerFrame(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnOpenReportMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndBatchedRedraw(WPARAM wParam, LPARAM lParam);

    // The mixin's operations.
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    BOOL IsWaitingForAnswer() const override;
    bool ShowsMessageBarText(const CString& text) const override;
    bool IsQuestionWaiting() const override;
    BOOL ResetMessageBar() override;
    void RestoreWindowPosition() override;
    void SetStatusBarText(const CString& text, int pane, BOOL redraw) override;
    // An activated child's view: pane 0 shows the text the view kept while it was active,
    // or nothing, so that another window's text never stays.
    void ShowViewStatusText(CView* view);
    void SetRecPositionText(const CString& text);
    CString GetRecPositionText();

    // The caption bar's menus.
    void OnCaptionContextMenu(CWnd* window, POINT screen) override;

    // Children, tabs and registries.
    CVantrelMDIChildWndEx* GetActiveChild(BOOL* pMaximized = nullptr);
    CView* GetActiveView();
    BOOL GetChildWnds(std::vector<CVantrelMDIChildWndEx*>* pChildren);
    // TRUE when the test holds for one of the child frames.
    BOOL AnyChild(const std::function<BOOL(CVantrelMDIChildWndEx&)>& test);
    int GetVisibleTabCount();
    BOOL HasTabs();
    BOOL IsTabbedGroups();
    CMFCTabCtrl* GetActiveTabCtrl();
    int GetStatusBarHeight() const;
    BOOL IsActiveChildMaximised();
    BOOL ShowDimmingPanel(CWnd* pWnd) override;
    void HideDimmingPanel() override;
    void RegisterDialog(CVantrelDlg* pDialog);
    void UnregisterDialog(CVantrelDlg* pDialog);
    // The modeless sheets that belong to the frame, closed with it (MainFrmSheets.cpp);
    // owners open a sheet with this map, or register it once it has a window.
    void RegisterSheet(CAppPropertySheet* pSheet);
    void UnregisterSheet(CAppPropertySheet* pSheet) override;
    SheetMap& GetOpenSheets() { return m_mapOpenSheets; }
    CString NextWindowNumber();
    void CloseAllChildren(bool bKeepActive);
    void JoinWindows(int nJoinKind, std::vector<CVantrelMDIChildWndEx*>* pWindows, int nOption);
    void MergeTabGroups(bool bRedraw);
    void MoveActiveTab(bool bNext, bool bRedraw);
    void SetCompareMode(BOOL bOn);
    // The frame's batched redraw; its end posts message 32898 to the frame.
    void BeginBatchedRedraw();
    void EndBatchedRedraw();

    // Arrangement of the MDI children (MDIArrangement.cpp).
    CMDIClientAreaWnd& GetClientArea() override { return m_wndClientArea; }
    // 1 one tab strip, 2 (or 0) tab groups; saved as TabbedMDIMode.
    void SetTabbedMDIMode(int mode);
    void EnableTabStrip(BOOL bEnable, BOOL bIcons, int nLocation, BOOL bCloseButton, int nStyle,
                        BOOL bCustomToolTips, BOOL bActiveCloseButton);
    // Up to six windows from the strip (or the given ones), or one per tab group in
    // compare mode.
    void TileWindows(BOOL bHorizontal, std::vector<CVantrelMDIChildWndEx*>* pWindows, BOOL bBatched);
    void CascadeWindows();
    void NewTabGroup(BOOL bHorizontal, BOOL bBatched);
    void ActivateNextTab();
    void ActivatePrevTab();
    void CloseActiveWindow();
    void ToggleFrameMaximized();
    void ShowActiveTabPreview(int nViewKind);
    // A view that becomes active shows its tab's preview.
    void NotifyActiveViewKind(int kind) override { ShowActiveTabPreview(kind); }
    void ShowFullScreen();
    void SetComparedWindows(const std::vector<CString>& titles,
                            std::vector<CVantrelMDIChildWndEx*>* pCompared = nullptr);
    // Joins the windows into one merged window; the report windows make it.
    virtual CVantrelMDIChildWndEx* CreateJoinedWindow(std::vector<CVantrelMDIChildWndEx*>* pWindows,
                                                      BOOL bHorizontal, BOOL bBatched);
    // The frame's own size handling: status panes, the maximised frame on the work
    // area, the re-fit of a maximised child, re-tiling of compared windows.
    void SizeStep(UINT nType, int cx, int cy);
    void OnSize(UINT nType, int cx, int cy);
    // The guarded commands.
    void OnTilehorz();
    void OnTilevert();
    void OnCascade();
    void OnMdiGoToNextTab();
    void OnMdiGoToPrevTab();
    void OnMdiMoveToNextGroup();
    void OnMdiMoveToPrevGroup();
    void OnMergeGroups();
    void OnNewHorzTabGroup();
    void OnNewVertTabGroup();
    void OnCloseActiveWindow() { CloseActiveWindow(); }
    // A data viewer frame closes as its close button closes it, through its own OnClose.
    void OnCloseViewer() { PostMessage(WM_CLOSE); }
    void OnToggleFrameMaximized() { ToggleFrameMaximized(); }
    // The compare options, kept for compare mode.
    void OnSyncScrolling() { m_bSyncScrolling = !m_bSyncScrolling; }
    void OnSyncY1() { m_bSyncY1 = !m_bSyncY1; }
    void OnSyncY2() { m_bSyncY2 = !m_bSyncY2; }

    // Process-wide values of the frames.
    static int GetTabbedMDIMode() { return s_nTabbedMDIMode; }
    // The stored mode, kept until the next SetTabbedMDIMode applies one.
    static void StoreTabbedMDIMode(int mode) { s_nTabbedMDIMode = mode; }
    static int GetReportMode() { return s_nReportMode; }
    static void SetReportMode(int mode) { s_nReportMode = mode; }
    // Whether the program runs elevated; tests replace the check (null restores it).
    static bool IsElevated();
    static void SetElevatedCheck(std::function<bool()> check);
    // The load sample's period; tests shorten it.
    static void SetLoadSamplePeriod(UINT milliseconds);
    static UINT GetLoadSamplePeriod();
    // The frames' process-wide busy flag.
    static bool IsProcessBusy() { return s_bProcessBusy; }
    static void InstallPostedMsgBoxDeleter();
    static void SetProcessBusy(bool busy) { s_bProcessBusy = busy; }

    // The sheets' host (MainFrmSheets.cpp): a modeless sheet in a view of a new child
    // window, the modal sheets listed while they run. The HTML and PDF report of the
    // windows (MainFrmReport.cpp); its messages are formatted into m_strReportStatus.
    CWnd* CreatePropSheetView(CAppPropertySheet* sheet) override;
    // A new maximised child window of the frame showing the document in a view of the
    // class, prepared before it is made; null (logging the failure text) when it cannot
    // be made, the document then deleted unless a view took it.
    CVantrelChildWnd* LoadDocumentChild(const CRuntimeClass* viewClass, CDocument* document, const CString& title,
                                        UINT resource, int icon, const char* failure,
                                        const std::function<void(CVantrelChildWnd&)>& prepare = {});
    void RegisterModalSheet(HWND sheet, CAppPropertySheet* object) override;
    void UnregisterModalSheet(HWND sheet) override;
    void GoToNextTab(BOOL bPrevious) override;
    void FindNext(BOOL bPrevious) override { bPrevious ? FindPrevious() : FindNext(); }
    void MergeGroups() override;
    const std::map<HWND, CAppPropertySheet*>& GetModalSheets() const { return m_mapModalSheets; }
    void GenerateReportHelper(BOOL bActiveOnly, BOOL bFullContent, BOOL bPDF);
    void OnReportCommand(UINT nID);
    CString m_strReportStatus;
    std::map<HWND, CAppPropertySheet*> m_mapModalSheets;
    // The active child, for the sheets.
    CWnd* GetActiveSheetChild() override;

    // The frame panes (MainFrmPanes.cpp): a pane is used only while its window lives.
    struct CFramePanePair
    {
        CVantrelPane* pPane = nullptr;
        HWND hWnd = nullptr;
        CVantrelPane* Get() const;
        void Set(CVantrelPane* pane);
    };
    CFramePanePair m_activeJobsPane;
    CFramePanePair m_findPane;
    CFramePanePair m_altViewsPane;
    virtual void OnViewFind();
    virtual void OnViewWRKACTJOB();
    virtual void OnViewALTVIEW();
    // Shows the Alternate Views pane when hidden, hides it when shown; an auto-hidden pane is
    // docked first.
    virtual void ToggleALTVIEWPane();
    void ShowFindPane();
    void ShowWRKACTJOBPane();
    void FindNext();
    void FindPrevious();
    void OnUpdateFindNext(CCmdUI* pCmdUI);
    void OnUpdateMinPaneHeight(CCmdUI* pCmdUI, int height);
    // The application window's filter pane; none in a data viewer frame.
    virtual CVantrelPane* GetFilterPane() { return nullptr; }
    // The first docking pane whose window is visible, or null.
    CDockablePane* GetFirstVisiblePane();
    // The data viewer's data pane; none in the application window.
    virtual CVantrelPane* GetDataPane() const { return nullptr; }
    // A window became active: the alternate-views and data panes, those shown, follow its
    // graph view and table (a table alone: null graph).
    void TellActiveViewPanes(CWnd* graphView, CWnd* tableView);
    // The frame's own full-screen manager, which m_Impl uses in place of the layer's.
    CVantrelFullScreenImpl m_FullScreenMgrEx{&m_Impl};

    CVantrelMsgBar& GetMsgBar() { return m_wndMsgBar; }
    CVantrelMFCCaptionBar& GetCaptionBar() { return m_wndCaptionBar; }
    CVantrelStatusBar& GetStatusBar() { return m_wndStatusBar; }
    CMFCToolBarEx& GetToolBar() { return m_wndToolBar; }
    CVantrelMFCMenuBar& GetMenuBar() { return m_wndMenuBar; }
    const CLoadThresholdRuns& GetLoadRuns() const { return m_loadRuns; }
    const std::vector<CVantrelToolBarButton*>& GetToolBarButtons() const { return m_vecToolBarButtons; }
    UINT GetToolBarResource() const { return m_iFrameKind == 1 ? 4870u : 4867u; }

    // Report windows, copies and joins (MainFrmReportWindows.cpp, MainFrmReportCopies.cpp).
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override;
    // The same for a CSV graph document, which it takes over.
    virtual CMDIChildWnd* CreateCSVGraphWindow(CCSVGraphDocLink* document);
    // Command 32926: an empty SQL editor window.
    void OnCreateSQLView();
    CVantrelMDIChildWndEx* CreateSQLView();
    // Hosts the modeless wizard sheet as the view of a new child window.
    CVantrelMDIChildWndEx* CreateWizSheetView(CWnd* pSheet);
    // The child whose window text is the title, exactly; the first whose active view is
    // a live window of the class.
    CVantrelMDIChildWndEx* FindChildWindow(const CString& title);
    CVantrelMDIChildWndEx* FindChildWithView(const CRuntimeClass* viewClass);
    static CMenu* FindSubMenu(CMenu* menu, const CString& text);
    // Creates the dialog modeless; shown, it is kept in m_mapOpenDialogs.
    BOOL RegisterModelessDialog(CVantrelDlg* pDialog, BOOL bShow);
    // A new window is announced to the windows manager.
    virtual void NotifyWindowOpened(CVantrelMDIChildWndEx* child);
    // The report again as a table or graph window, or as a graph over a view of its
    // statement; TRUE once the copy is posted to the frame.
    virtual BOOL OpenTableCopy(CVantrelQueryDefinition* definition, BOOL bInteractive);
    virtual BOOL OpenGraphCopy(CVantrelQueryDefinition* definition);
    // A copy of the report, as it is (graph or table), in a new report window of this frame.
    BOOL OpenReportAgain(CVantrelQueryDefinition* definition);
    virtual BOOL CreateViewFromGraph(CVantrelQueryDefinition* definition);
    void OnJoinHorz();
    void OnJoinVert();
    // Copies or moves the active window into a new data viewer frame (37651, 37652); a
    // move destroys the source once its copy's window exists in the target.
    void MoveCopyWindows(BOOL bCopy, BOOL bToTarget, BOOL bCollect);
    void MoveCopyWindow(BOOL bCopy, CMainFrame* pTarget, CVantrelMDIChildWndEx* pWindow);
    void OnMdiNewDVCopy();
    void OnMdiNewDVMove();

    // The frame's keys and window-set text (MainFrmKeys.cpp), its context menus and menu
    // prompts (MainFrmContextMenus.cpp), the preference commands and their menu states
    // (MainFrmPreferenceCommands.cpp) and the about, preferences, cache, bookmark, window
    // menu and watcher commands (MainFrmAppCommands.cpp). The tables answer the commands
    // that the message maps and the active child leave unhandled.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CString GetWindowSetText();
    // Ctrl+D (a bookmark of the highlighted command) or Delete (of a bookmark entry) on an open menu.
    void HandleMenuBookmarkKey(CMFCPopupMenu& menu, BOOL bDelete);
    BOOL OnShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL bTabDrop) override;
    virtual BOOL ShowFrameContextMenu(CWnd* pWnd, int x, int y);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    LRESULT OnInitMenuPopupMsg(WPARAM wParam, LPARAM lParam);
    // Rebuilds the Window menu and adds the default bar count before a pop-up shows.
    BOOL OnShowPopupMenu(CMenu* pPopup);
    void OnAppAbout();
    virtual void OnEditPreferences();
    virtual void ClearGUICache();
    // After every preference was reset: this frame and each data viewer read their settings again.
    virtual void ResetRegistryValues();
    // The field-selection reset of the application window (37228).
    void RestoreFieldSelections();
    void OnOpenBookmark(UINT nID);
    void OpenBookmarkCommand(UINT id) override { OnOpenBookmark(id); }
    void OnActivateWindow(UINT nID);
    // Ends full-screen mode; TRUE when it was on (MDIArrangement.cpp).
    BOOL EndFullScreen();
    // A pane command's menu state (MainFrmPanes.cpp): -1 the pane cannot be shown, 0 hidden
    // or auto-hidden, 1 shown. The find and active-jobs panes are made on demand.
    virtual int GetPaneMenuState(UINT nCommand);
    // The view and its window are visible, lie on a monitor and the window is the active
    // MDI tab: what a graph view asks before it lays out for a new size.
    BOOL IsViewOnScreen(CWnd* view);
    BOOL HasFindPane() const { return m_findPane.Get() ? TRUE : FALSE; }
    // Whether the windows manager dialog is shown (33830's check mark).
    virtual BOOL IsWindowsManagerVisible();
    // Shows or hides the situations in the frame's graph windows (graph views fill it).
    virtual void ShowGraphSituations(BOOL bShow);
    // Every graph window of the frame, last tab first, takes the title-margin choice.
    void SetGraphTitleMarginAll(int choice);
    // The preferences sheet at the page, modeless in the frame or modal.
    void OpenPreferencesSheet(int nPage, BOOL bModal);
    // The windows manager, compare mode and the manager's part of moves between frames
    // (MainFrmCompare.cpp).
    // Shows the process's windows manager and starts a selection, or hides it.
    void CreateWindowManager(BOOL bShow);
    // 33830 and 36961: create, hide or show the windows manager.
    void OnWindowsManagerCommand();
    // 33379: compare mode on or off.
    void OnCompareMode();
    void NotifyWindowClosed(CWnd* pWindow);
    void NotifyWindowStateChanged(HWND child, const CString& state) override;
    // Refills the two lists below from the windows manager's selection.
    void CollectManagerSelection();
    // 35400 to 35999: copy or move into the data viewer of the command's number.
    void OnCopyMoveToDataViewer(UINT nID);
    // An activated frame takes the visible windows manager; a data viewer frame that goes
    // gives it back to the application window.
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void HandBackWindowsManager();
    std::vector<CVantrelMDIChildWndEx*> m_vecManagerWindows;
    std::vector<HWND> m_vecManagerHandles;

    DWORD m_dwSignature = 0x4D4149FE;
    SheetMap m_mapOpenSheets;
    CVantrelDlg::OpenedDialogMap m_mapOpenDialogs;
    bool m_bRefitPending = true;
    int m_nFrameNumber = 0;
    CDimmingPanel m_wndDimmingPanel;
    bool m_bBusy = false;
    // Registered on the frame; it takes no drops.
    COleDropTarget m_dropTarget;
    BOOL m_bDropTargetRegistered = TRUE;
    CVantrelMFCCaptionBar m_wndCaptionBar;
    CVantrelMsgBar m_wndMsgBar;
    CVantrelMFCMenuBar m_wndMenuBar;
    CMFCToolBarEx m_wndToolBar;
    std::vector<CVantrelToolBarButton*> m_vecToolBarButtons;
    CVantrelStatusBar m_wndStatusBar;
    CString m_strDataViewerKey;
    CString m_strSystem;
    CString m_strTitleTemplate;
    CString m_strPaneText[4];
    int m_iFrameKind;
    CString m_strWindowClassText;
    bool m_bMessagesEnabled = false;
    int m_nWindowCounter = 0;
    bool m_bRestorePosition;
    CVantrelFont* m_pFont = nullptr;
    bool m_bHasRecPositionBox = false;
    int m_nRecPositionButton = 65;
    bool m_bTileHorizontal = true;
    bool m_bCompareMode = false;
    bool m_bCreating = false;
    std::vector<CString> m_vecComparedWindows;
    BOOL m_bSyncScrolling = FALSE;
    BOOL m_bSyncY1 = FALSE;
    BOOL m_bSyncY2 = FALSE;
    // The client area of the frame's own class (the layer's stays unused).
    CVantrelMDIClientAreaWnd m_wndClientArea;
    CString m_strNotice;

protected:
    DECLARE_MESSAGE_MAP()
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnNcHitTestMsg(WPARAM wParam, LPARAM lParam);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    // On the frame or one of its bars: the docking manager's pane menu, when the frame
    // agrees to it (AFX_WM_TOOLBARMENU).
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnMessageBarYes();
    void OnMessageBarNo();
    void OnChooseFontCommand() { OnChooseFont(); }
    // The load sample of timer 1033 (steps after the shutdown test).
    void SampleWorkstationLoad();
    // The tab controls the client area shows now.
    std::vector<CMFCTabCtrl*> GetVisibleTabCtrls();
    void SyncTabbedMDIMode();
    // Replaces the toolbar's buttons with the program's (the record box keeps its place).
    void ReplaceToolBarButtons();
    // Every kind of tooltip of the application: rich tips in the bars' colours.
    void SetApplicationToolTipParams();
    void ClearYesNoButtons();

    // Application activation, floating pane frames and the end of the window
    // (MainFrmWindowSteps.cpp).
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    BOOL OnCloseMiniFrame(CPaneFrameWnd* pWnd) override;
    // Destroys the frame's own children other than the MDI client: the pane dividers last.
    void DestroyFrameChildren();

private:
    CLoadThresholdRuns m_loadRuns;
    // Load warnings in a row since the last one the bar showed; -1 while none is running.
    int m_nLoadWarningsSinceShown = -1;
    bool m_bInLayout = false;
    // The previous size step's type and size, -1 before the first.
    int m_nLastSizeType = -1;
    int m_nLastSizeWidth = -1;
    int m_nLastSizeHeight = -1;
    // Stores and shows the pane's text; with redraw the pane is painted at once.
    void ShowPaneText(int pane, const CString& text, BOOL redraw);
    // Runs the action as a guarded command: refused while the frame is busy.
    void RunGuarded(const char* logName, const std::function<void()>& action);
    // The Yes/No question asked in the message bar, while one waits.
    CString m_strQuestion;
    // The last message-bar text made before the waiting question was asked.
    bool m_bQuestionReplaced = false;

    static int s_nTabbedMDIMode;
    static int s_nReportMode;
    static bool s_bProcessBusy;
};

// The frame of the window when it is a usable main frame, else null.
CMainFrame* GetValidFrame(CWnd* pWnd);
// The main frame that shows a sheet opened over the window: the window when it is one, else
// the window's own frame, else the main window.
CMainFrame* GetSheetFrame(CWnd* pWnd);
