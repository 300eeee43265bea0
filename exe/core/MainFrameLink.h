#pragma once
// What the base layer needs of a main frame (the application window or a data-viewer
// frame): its message bar, status bar and message-box routine, and the handling of
// the two private messages every frame receives. The frame class derives from it and
// calls OnMessageBarText and OnOpenReport from its message handling.
#include "CString.h"
#include "MessageCore.h"
#include "MessageRouting.h"
#include "VantrelWindow.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

class CMDIChildWnd;
class CVantrelDlg;
class CWnd;
class CVantrelQueryDefinition;

class CMainFrameLink : public IVantrelWindow, public IErrorLine
{
public:
    CMainFrameLink() = default;
    ~CMainFrameLink() override;
    CMainFrameLink(const CMainFrameLink&) = delete;
    CMainFrameLink& operator=(const CMainFrameLink&) = delete;

    WindowKind GetWindowKind() const override { return WindowKind::MainFrame; }
    CMainFrameLink* GetOwnerFrame() override { return this; }
    // The frame's message bar is its error line.
    IErrorLine* GetErrorLine() override { return this; }
    // The frame's object is alive and its window exists.
    virtual bool IsValidFrame() const { return IsWindow(GetWindowHandle()) != FALSE; }
    // Ready to show texts in its message bar.
    virtual bool IsFrameReady() const { return IsValidFrame(); }

    // Shows the text, or asks an MB_YESNO question, in the frame's message bar and
    // returns the button pressed (ID_MESSAGE_BAR_YES or ID_MESSAGE_BAR_NO).
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override = 0;
    // Shows the text with its kind (0 error, 1 information, 2 progress) in the message
    // bar; for type MB_YESNO with wait it returns the answer, else 0.
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override = 0;
    virtual void SetStatusBarText(const CString& text, int pane, BOOL redraw) = 0;
    virtual void HideTabPreviews() {}
    // Switches the frame's full-screen mode on or off.
    virtual void ShowFullScreen() {}
    // The screen top of the frame's MDI client and the height of its bottom bar, which a
    // dimming panel leaves uncovered; -1 when the frame has none.
    virtual int GetMDIClientTop() const { return -1; }
    virtual int GetBottomBarHeight() const { return -1; }
    // Dims the frame while the modal window runs over it; FALSE when the frame has no
    // panel of its own (the dialog then dims the frame itself).
    virtual BOOL ShowDimmingPanel(CWnd*) { return FALSE; }
    virtual void HideDimmingPanel() {}
    // Moves the active view to the record number of the text (the data viewer frames);
    // FALSE for frames without one.
    virtual BOOL SetActiveViewRecordPos(const CString&) { return FALSE; }
    // The kind of the active view, for the tab control's active tab.
    virtual void NotifyActiveViewKind(int /*kind*/) {}
    // A child frame's state ("Busy", "Ready") for its row in the windows manager.
    virtual void NotifyWindowStateChanged(HWND /*child*/, const CString& /*state*/) {}
    // Opens the bookmark of a bookmark menu's command (23000-24999) as the frame's own
    // bookmark command does; windows without a handler of their own pass the id here.
    virtual void OpenBookmarkCommand(UINT /*id*/) {}
    // The menu bar's menus were reloaded: the frame shows the menu (null: the active
    // child's, else its default one) and takes the bar's default menu as its own.
    virtual void OnUpdateFrameMenu(HMENU /*menuAlt*/) {}
    // Builds the report window of a definition, which it takes over; the new child
    // frame, or null when none was made.
    virtual CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) = 0;

    // The text in the message bar of the window (the frame's own when null), at once.
    void ShowMessageBarText(const CString& text, HWND window, int kind);
    // The text in place of `shown` while the bar still shows that and no question waits.
    void ReplaceMessageBarText(const CString& shown, const CString& text, HWND window, int kind);
    // Whether the message bar shows the text and no question waits for its answer.
    virtual bool ShowsMessageBarText(const CString& /*text*/) const { return false; }
    // Whether a question waits for its answer in the frame's own message bar.
    virtual bool IsQuestionWaiting() const { return false; }
    // Shows the texts held back while a question waited, oldest first.
    void ShowHeldMessageBarTexts();

    // Handler of the message-bar text message: shows the text when the frame is ready
    // (0), else -1. The record is freed either way.
    LRESULT OnMessageBarText(LPARAM lParam);
    // Handler of the open-report message: queues the definition and, unless a loop
    // further up the stack is already working through the queue, opens one report
    // window per queued definition, 250 ms apart. The record is freed either way; a
    // frame that is not valid answers -1 and discards the definition.
    LRESULT OnOpenReport(LPARAM lParam);

    // The modal dialogs running over the frame, by window handle.
    void RegisterModalDialog(HWND dialog, CVantrelDlg* object);
    void UnregisterModalDialog(HWND dialog);
    const std::map<HWND, CVantrelDlg*>& GetModalDialogs() const { return m_mapModalDialogs; }

private:
    void DiscardQueuedReports();

    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
    std::deque<CVantrelQueryDefinition*> m_queReportRequests;
    // A loop works through the queue: the requests arriving while it pauses wait for it.
    bool m_bOpeningReports = false;
    std::map<HWND, CVantrelDlg*> m_mapModalDialogs;
    std::vector<std::unique_ptr<CMessageBarText>> m_vecHeldBarTexts;
};
