#pragma once
// The base of the program's dialogs: a caption bar of the program instead of the
// system's, a one-line message bar, controls laid out by the resizer, the view mixin's
// busy state and messages, and a fixed initialisation order: OnInitDialog, then a
// posted message, then DoInit and DoInitEnd. OK, Cancel and close are refused while
// the dialog is busy.
#include "CDialog.h"
#include "DialogDataSource.h"
#include "DimmingPanel.h"
#include "MessageMap.h"
#include "VantrelCStatic.h"
#include "VantrelCaptionBar.h"
#include "VantrelResizer.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CCmdUI;
class CDialogScroller;
class CListCtrl;

class CVantrelRPC;

class CVantrelDlg : public CDialogEx, public CVantrelResizer, public CVantrelView, public IVantrelWindow
{
    DECLARE_DYNAMIC(CVantrelDlg)
public:
    // Find targets of a click into the dialog.
    enum FindTarget
    {
        kFindNone = 17,
        kFindList = 18,
        kFindEdit = 19,
        kFindRichEdit = 20
    };
    // Keys a dialog hands to the program: the font zoom and the find of the main frame.
    enum class ProgramKey
    {
        FontLarger,
        FontSmaller,
        FindNext,
        FindPrevious
    };

    // The modeless dialogs an owner (a folder, a graph view, a main frame) opened, by
    // window handle; the owner empties it with CleanupMap when it goes.
    using OpenedDialogMap = std::map<HWND, CVantrelDlg*>;

    explicit CVantrelDlg(UINT templateId, CWnd* parent = nullptr);
    CVantrelDlg(UINT templateId, const CString& systemName, CWnd* parent, BOOL hidden = FALSE);
    ~CVantrelDlg() override;

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    CString GetSystemName() override { return m_strSystemName; }

    // The bookmark text that reopens the dialog and a second text; empty in the base.
    virtual CString GetViewInfo(CString& strSecond);
    // The template of the shared layouts; 0 in the base.
    virtual UINT GetLayoutTemplateID() const { return 0; }
    INT_PTR DoModal() override;
    // Creates the dialog modeless; TRUE when its window exists and creation did not
    // cancel it. The owner's map, when given, keeps it.
    virtual BOOL DoModeless(OpenedDialogMap* ownerMap = nullptr);
    // Destroys the live windows of the map (this thread's only) and empties it.
    static void CleanupMap(OpenedDialogMap* map);
    // The text followed by " - " and the system, unless "ExcludeSystemNames" is set or
    // there is no system.
    CString AppendSystemName(const CString& text) const;
    // The handle of a child control that is a window, else null.
    HWND GetDlgItemHandle(int id) const;
    // The remote program-call connection of the dialog's system for the calling thread,
    // made on demand with the dialog as owner, kept in m_pRPC; with it an ODBC connection 3
    // of the system (the map's, else connected with the session's user). "No connection"
    // in the message bar when either is missing; the pointer, possibly null, either way.
    CVantrelRPC* GetRPCConnection();
    // The host release of the dialog's system as three digits ("750"), "" unknown.
    virtual CString GetSystemVRM();
    // The target releases a host of the release offers ("*CURRENT" first); none below 710.
    static std::vector<CString> ReleaseComboEntries(int release);
    // Fills the combo box with the target releases of the system's host and selects the text.
    void FillReleaseCombo(int id, const CString& select);
    virtual void RefreshList();
    virtual IDialogDataSource* GetDataManager() { return nullptr; }
    virtual BOOL IsSQLRunning();
    // Asks a running statement to cancel; TRUE when one runs.
    virtual BOOL CancelRunningSQL();
    virtual void ClearFindMatches(BOOL bRedraw);
    virtual void CopyAsHTML();
    virtual void SetRedraw(BOOL bRedraw);
    virtual BOOL DoInitStart() { return TRUE; }
    virtual BOOL DoInit();
    virtual BOOL DoInitEnd();
    virtual void SyncRadioGroups();
    virtual void UpdateRadioGroups();
    // The sign-on dialog is never dimmed behind nor dims its owner.
    virtual BOOL IsSignonDialog() const { return FALSE; }

    // Shows the dialog; a command that shows it records a session snapshot.
    BOOL ShowWindowAndNotify(int nCmdShow);
    // Queues the dialog's picture for the session history (IncludeDialogs 1), one at a
    // time, its title followed by the suffix.
    void RecordSessionSnapshot(const CString& strSuffix);
    BOOL IsSnapshotPending() const { return m_bSnapshotPending; }

    // The message bar: text, kind, control id, type (MB_YESNO asks), wait, cursor.
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    // The font goes to the dialog and every control; the layout follows it.
    void ApplyFont(CVantrelFont* pFont) override;
    CMainFrameLink* GetMainFrame() override;
    BOOL IsBusy() const override;
    // Right-click on the dialog or its caption bar: menu 6361 with the bookmarks of the
    // dialog's view text, at the cursor.
    void OnContextMenu(CWnd* pWnd, CPoint point) override;
    // The caption bar takes the activation colours.
    void OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized);
    // The first WM_NCCALCSIZE takes the system caption's place into the client area.
    LRESULT OnNcCalcSizeMsg(WPARAM wParam, LPARAM lParam);
    BOOL IsNcAdjusted() const { return m_bNcAdjusted; }
    // Clears the message bar the way a paint after the loading text does.
    void ClearLoadingMessage();
    // The title, followed by " - " and the system unless the preference excludes it.
    void SetTitleWithSystem(const CString& text);
    void LogMsg(const CString& what);

    // Find matches inside the dialog: (control id, text position) and the current one.
    void SetFindMatches(std::vector<std::pair<int, int>> matches, int current, int targetKind, int targetID);
    int GetFindTargetKind() const { return m_nFindTargetKind; }

    // The knowledge base registers itself; its commands are greyed while it is absent.
    static void SetKnowledgeBaseAvailable(bool available);
    // Lists in the dialog offer knowledge-base searches in their search popup.
    BOOL m_bAllowKnowledgeBaseSearch = TRUE;
    static bool IsKnowledgeBaseAvailable();
    static void SetProgramKeyHandler(std::function<void(ProgramKey)> handler);

    CVantrelMFCCaptionBar m_wndCaptionBar{CVantrelMFCCaptionBar::kOwnerDialog, this};
    // The client top the first WM_NCCALCSIZE takes.
    static constexpr int kNcCaptionAdjust = 25;
    BOOL m_bNcAdjusted = FALSE;
    CString m_strSystemName;
    CVantrelRPC* m_pRPC = nullptr; // the connection manager's, not owned
    // Shows the snapshot over the controls during interactive sizing, until the first layout
    // the redraw rate allows.
    QPointer<QLabel> m_pSnapshotView;
    QElapsedTimer m_sizingLayoutClock;
    BOOL m_bModal = TRUE;
    BOOL m_bCancelled = FALSE;
    UINT m_nTemplateID;
    int m_nRadioSel[3] = {0, 0, 0};
    std::vector<int> m_vecRadioIDs[3];
    BOOL m_bHidden = FALSE;
    BOOL m_bSnapshotPending = FALSE;
    BOOL m_bInitDone = FALSE;
    CString m_strPendingMessage;
    CDimmingPanel m_dimPanel;
    BOOL m_bDestroying = FALSE;
    HWND m_hWndParent = nullptr;
    CVantrelCStatic* m_pMessageBar = nullptr;
    // Made by DoInit; it gives the dialog a virtual size when it does not fit the desktop.
    CDialogScroller* m_pScroller = nullptr;
    // The control the last message named, and one whose highlight just ended.
    int m_nHighlightID = 0;
    int m_nEndedHighlightID = 0;
    ULONGLONG m_nStartTick = 0;

protected:
    BOOL OnInitDialog() override;
    // The error line as tall as its wrapped text needs, up to a few lines.
    void FitMessageBar(CWnd& bar, const CString& text);
    // A new window text is the caption bar's text too.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnSize(UINT type, int cx, int cy);
    void OnHScroll(UINT nCode, UINT nPos, CWnd* pBar);
    void OnVScroll(UINT nCode, UINT nPos, CWnd* pBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void RemoveScroller();
    // String id of the dialog's help topic; 0, the manual.
    virtual UINT GetHelpTopicID() const { return 0; }
    virtual void OnHelp();
    void OnDestroy();
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnEnterSizeMove();
    void OnExitSizeMove();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    LRESULT OnDeferredInit(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return OnPostedMsgBox(wParam, lParam); }
    LRESULT OnProgressMsg(WPARAM wParam, LPARAM lParam) { return OnProgress(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return OnMessageBarText(wParam, lParam); }
    LRESULT OnGetViewClassNameMsg(WPARAM wParam, LPARAM lParam) { return OnGetViewClassName(wParam, lParam); }
    LRESULT OnGetOwningFrameMsg(WPARAM wParam, LPARAM lParam) { return OnGetOwningFrameHwnd(wParam, lParam); }
    LRESULT OnForwardLinkedMsg(WPARAM wParam, LPARAM lParam) { return ForwardToLinkedWindow(wParam, lParam); }
    LRESULT OnSessionSnapshotMsg(WPARAM wParam, LPARAM lParam);
    void OnMessageBarYes() { OnYes(); }
    void OnMessageBarNo() { OnNo(); }
    void OnCopyScreenCommand() { OnCopyScreen(nullptr, FALSE, CString()); }
    void OnCopyAsHTMLCommand() { CopyAsHTML(); }
    void OnSaveToKB();
    void OnUpdateSaveToKB(CCmdUI* cmdUI);
    void OnToggleMaximize();
    // Dialogs that share a class keep their positions by template id.
    CString GetPositionName() const override;
    // The first owner-data list registered with the resizer.
    CListCtrl* GetOwnedList() const;
    DECLARE_MESSAGE_MAP()

private:
    // Busy for OK, Cancel and close: a running statement (asked to cancel) or the flag.
    BOOL IsBusyForClose();
    void RefuseClose(const char* function, int kind);
    void EndDialogOrDestroy(int result);
    void Highlight(int id);
    std::vector<std::pair<int, int>> m_vecFindMatches;
    int m_nCurrentFindMatch = -1;
    int m_nFindTargetKind = kFindNone;
    int m_nFindTargetID = 0;
    int m_nLastClickedID = 0;
    CMainFrameLink* m_pModalFrame = nullptr;
    HWND m_hRegistered = nullptr;
};
