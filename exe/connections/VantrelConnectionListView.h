#pragma once
// The analyst's list of hosts: one row per system of the client-access product's current
// environment, with the program's per-system values beside the release, the user and the
// check results. A view of the main window's connection pane; ordinary list items.
#include "Util.h"
#include "VirtualListView.h"

#include <vector>

class CVantrelConnectionListView : public CVirtualListView
{
    DECLARE_DYNCREATE(CVantrelConnectionListView)
public:
    CVantrelConnectionListView();
    ~CVantrelConnectionListView() override;

    WindowKind GetWindowKind() const override { return WindowKind::ConnectionListView; }
    bool IsWindowKind(WindowKind kind) const override
    {
        return kind == WindowKind::ConnectionListView || kind == WindowKind::VirtualListView;
    }

    // Rebuilds every row from the environment's systems.
    void FillList();
    void ViewRefresh() override;
    void OnViewRefresh();
    CString GetViewInfo() const { return "vantrel:///viewinfo1[type=CVantrelConnectionListView]"; }
    // Column 0 of the first selected row, or "".
    CString GetFirstSelectedText();
    // The selected systems from the first on (column 0).
    std::vector<CString> GetSelectedSystems();
    // The first selected system becomes the main window's current system.
    CString SelectSystemInMainWindow();
    const CString& GetEnvironment() const { return m_strEnvironment; }
    int GetRightClickRow() const { return m_nRightClickRow; }
    BOOL IsClosing() const { return m_bClosing; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT create);
    void OnInitialUpdate() override;
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnKeyUp(UINT nChar, UINT nRepeat, UINT nFlags);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point) override;
    // Enter opens the selected connection, as a double click does.
    void OnListReturn(NMHDR* header, LRESULT* result);
    // 32901: a check's result text (lParam, freed here) for the check kind (wParam).
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgressRecord(WPARAM wParam, LPARAM lParam);

    // Selection rules of the commands.
    void OnUpdateOneSystem(CCmdUI* pCmdUI);
    void OnUpdateSomeSystems(CCmdUI* pCmdUI);

    // ---- Connection and workstation commands (VantrelConnectionListCommands.cpp) ----
    void NewConnection(const CString& system);
    void OnNewConnection() { NewConnection(CString()); }
    void OnEditConnection();
    void OnOpenConnection();
    void OnOpenHostExplorer();
    void OnDeleteConnection();
    void OnDeleteKey() override { OnDeleteConnection(); }
    void OnChangeEnvironment();
    void OnChangePassword();
    void OnSetDefaultSystem();
    void OnToggleSavePasswords();
    void OnUpdateToggleSavePasswords(CCmdUI* pCmdUI);
    void OnClearPasswordCache();
    void OnClearAllPasswordCache();
    void SetSignonMode(BOOL bDialogOption, BOOL bAllSystems, BOOL bPrompt);
    void OnSignonAllDialog() { SetSignonMode(TRUE, TRUE, FALSE); }
    void OnSignonDialog() { SetSignonMode(TRUE, FALSE, FALSE); }
    void OnPromptAll() { SetSignonMode(FALSE, TRUE, TRUE); }
    void OnPrompt() { SetSignonMode(FALSE, FALSE, TRUE); }
    void ExportHelper(int nKind);
    void OnExportSystems() { ExportHelper(0); }
    void OnExportOwn() { ExportHelper(1); }
    void OnExportPreferences() { ExportHelper(2); }
    void OnSystemPane(UINT nId);
    void OnUpdateSystemPane(CCmdUI* pCmdUI);
    // The view's commands first; then the pane commands, which are the rows of their table.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnWebPage(UINT nId);
    void LaunchPutty(BOOL bSSH);
    void OnPuttySSH() { LaunchPutty(TRUE); }
    void OnPuttyTelnet() { LaunchPutty(FALSE); }
    void OnLaunchEmulatorSessions();
    void OnLaunchClientSessions();
    void OnOpenSessionsFolder();
    void OnSecureSocketsConfig();
    void OnEndEmulators();
    void OnEndPutty();
    // ---- Host maintenance commands (VantrelConnectionListMaintenance.cpp) ----
    void OnSetupSSHKeys();
    void OnStartSSHD();
    void OnEndSSHD();
    void OnLoadStoredProcedures();
    void OnClearStoredProcedures();
    void OnUninstall();
    // ---- The maker's update-history rebuild (VantrelConnectionListHistory.cpp) ----
    void OnRebuildUpdateHistory();
    void OnRebuildUpdateHistoryComplete();
    // Offered only while the maker's internal host is set.
    void OnUpdateRebuildUpdateHistory(CCmdUI* pCmdUI);
    void RebuildUpdateHistory(BOOL complete);
    // The address of a web page command for the system at the release number.
    static CString WebPageAddress(UINT nId, const CString& system, int release);
    int GetSavePasswords() const { return m_nSavePasswords; }

    // ---- Background checks and the PTF search (VantrelConnectionListChecks.cpp) ----
    void OnBackgroundCheck(UINT nId);
    // One worker per selected system, started 50 ms apart, each a task of the tasks view.
    void OnStartWorker(int kind, BOOL option);
    // The worker's body: takes and frees the CTaskWork; ends silently once the list or
    // the main window has gone.
    static UINT RunCheckThread(LPVOID parameter);
    void OnPTFSearch();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void AddIconsAndColumns();
    // The SSH daemon's start or end on the selected systems at 6.1 or later.
    void SSHDHelper(BOOL bStart);
    // The first selected system, trimmed and upper case, when the main window connects
    // it for this view; "" after "Nothing selected" or "No connection".
    CString ConnectedSelectedSystem();
    // The context menu's rule for its one-system commands; FALSE when it does not apply.
    BOOL UpdateByContextMenuRow(CCmdUI* pCmdUI);
    CString m_strEnvironment;
    int m_nSavePasswords = 1;
    int m_nRightClickRow = -1;
    BOOL m_bClosing = FALSE;
    // While the context menu is up: whether its click hit a row of a single selection.
    BOOL m_bInContextMenu = FALSE;
    BOOL m_bContextMenuOnOneRow = FALSE;
    CPoint m_ptLastStatus{-1, -1};
    CUtil m_util;
};
