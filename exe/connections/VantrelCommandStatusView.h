#pragma once
// What the two status views of the background queues share: row i shows record i of the
// view's queue (submission, completion, system, status, command without passwords, job),
// rebuilt by FillList and kept current one row at a time from the queue's messages; the
// add, rerun, remove, copy, history-log, job-log and active-jobs commands; the busy rule
// of every command. Each view names its queue and what differs.
#include "BusyGuard.h"
#include "RemoteCommand.h"
#include "Util.h"
#include "VantrelChildWnd.h"
#include "VirtualListView.h"

#include <vector>

class CVantrelCommandStatusView : public CVirtualListView, public IForwardedMessageView
{
    DECLARE_DYNAMIC(CVantrelCommandStatusView)
public:
    enum Column
    {
        kSubmitted,
        kCompleted,
        kSystem,
        kStatus,
        kCommand,
        kJob,
        kColumnCount
    };
    static constexpr int kCommandColumnMaxWidth = 600;

    CVantrelCommandStatusView();
    ~CVantrelCommandStatusView() override;

    // Rebuilds every row from the queue's records, keeping the scroll position.
    void FillList();
    // Refreshes the row of the record (only while the view is alive).
    void UpdateRow(int index, CommandInfo info);
    void ViewRefresh() override;
    BOOL GetSelectedJob(CString& system, CString& name, CString& user, CString& number, BOOL& flag, int row) override;
    // The add-commands dialog with the texts; true when it was confirmed and its work queued.
    bool AddCommandsHelper(const CString& systems, const CString& commands);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT create);
    void OnInitialUpdate() override;
    void OnDestroy();
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);

    LRESULT OnRemoteCommandStatusChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoteCommandFillList(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoteCommandResizeColumnWidths(WPARAM wParam, LPARAM lParam);

    virtual void OnAddCommand();
    virtual void OnCopyCommands();
    void OnShowHistoryLog();
    void OnShowJobLog();
    void OnRemoveSelected();
    void OnRemoveAll();
    virtual void OnRerunCommands();
    virtual void OnRerunCommandsOther();
    void OnViewActiveJobs() { ViewWRKACTJOBHelper("*ACTIVE"); }
    void OnViewAllJobs() { ViewWRKACTJOBHelper("*ALL"); }
    void ViewWRKACTJOBHelper(const CString& filter);

    // The path of the history log the last OnShowHistoryLog wrote.
    static CString GetHistoryLogPath();

protected:
    DECLARE_MESSAGE_MAP()

    // ---- What each view supplies ----
    virtual const char* ClassName() const = 0;
    virtual bool IsCommandView() const = 0;
    virtual CString CommandHeading() const = 0;
    virtual UINT ContextMenuResource() const = 0;
    virtual int QueueCount() = 0;
    virtual CommandInfo QueueAt(int index) = 0;
    virtual void QueueSetAt(int index, const CommandInfo& info) = 0;
    virtual void QueueRemoveAt(int index) = 0;
    virtual void QueueAdd(const CString& system, const CString& text, const CString& expected, int kind) = 0;
    virtual void StartWorker() = 0;
    // The pieces of the dialog's command text, each queued for every system.
    virtual std::vector<CString> SplitAddText(const CString& text) const = 0;
    virtual CString AddTextSeparator() const = 0;
    // The program-wide flag of the view class, set while a filled view lives.
    virtual bool& AliveFlag() const = 0;
    // The view's frame registered with the main window (null forgets it).
    virtual void RegisterFrame(CWnd* frame) = 0;
    // The job and the text the active-jobs pane gets for the row.
    virtual void ActiveJobOf(int row, const CString& system, CString& name, CString& user, CString& number);
    // Called before the context menu is shown: the command view adds its log entries.
    virtual void PrepareContextMenu(CMenu* popup, int selected, int rows, bool singleRunning);

    // Runs the handler unless the view is invalid or busy (busy: the report).
    template <class F> void Guarded(const char* method, F&& handler)
    {
        const CString name = CString(ClassName()) + "::" + method;
        if (RefuseWhenBusy(name.GetString()))
            return;
        CBusyGuard<CVirtualListView> guard(this, FALSE);
        handler();
    }
    // Writes the text over the file (a failure reported) and opens it in the text editor.
    static void WriteAndOpenInEditor(const CString& path, const CString& text);
    // The path is one argument whatever it holds.
    static void OpenInEditor(const CString& path);
    int FirstSelectedRow();
    std::vector<int> SelectedRows();
    CString Cell(int row, int column);
    // The rows' column 4 texts queued again for their systems; the count queued.
    int RequeueSelected(int kind);

    CUtil m_util;
    BOOL m_bClosing = FALSE;

private:
    void AddColumns();
    void FillRows();
    static int ImageOf(const CommandInfo& info, bool fromSuccessFlag);
};
