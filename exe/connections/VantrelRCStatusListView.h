#pragma once
// The Remote Command Status view: the records of the host command and file transfer
// queue, with the logs of transfers and of the upload tool that the entries name.
#include "VantrelCommandStatusView.h"

class CVantrelRCStatusListView : public CVantrelCommandStatusView
{
    DECLARE_DYNCREATE(CVantrelRCStatusListView)
public:
    CVantrelRCStatusListView() = default;
    ~CVantrelRCStatusListView() override = default;

    CVantrelChildWnd::ForwardTarget GetForwardTarget() const override
    {
        return CVantrelChildWnd::ForwardTarget::RemoteCommandStatus;
    }
    UINT GetContextMenuId() const override;
    static bool IsAlive() { return s_bAlive; }

    void OnCopyCommands() override;
    void OnRerunCommands() override;
    void OnRerunCommandsOther() override;
    void OnCancelSelected();
    void OnCancelAll();

    // ---- The logs of the selected entry ----
    void OnViewFTPLOG();
    void OnViewFTPLOG2();
    void OnViewLog();
    void OnViewUploadToolJobLog();
    // The entries the context menu gets at its top for an entry of that status and command.
    struct LogEntry
    {
        UINT command;
        CString caption;
    };
    static std::vector<LogEntry> LogEntriesFor(const CString& status, const CString& command);
    // The local file a status text names, when it is an existing regular file; "" otherwise.
    static CString ExistingLocalFile(const CString& path);

protected:
    DECLARE_MESSAGE_MAP()
    const char* ClassName() const override { return "CVantrelRCStatusListView"; }
    bool IsCommandView() const override { return true; }
    CString CommandHeading() const override { return "Command"; }
    UINT ContextMenuResource() const override;
    int QueueCount() override;
    CommandInfo QueueAt(int index) override;
    void QueueSetAt(int index, const CommandInfo& info) override;
    void QueueRemoveAt(int index) override;
    void QueueAdd(const CString& system, const CString& text, const CString& expected, int kind) override;
    void StartWorker() override;
    std::vector<CString> SplitAddText(const CString& text) const override;
    CString AddTextSeparator() const override { return "\r\n"; }
    bool& AliveFlag() const override { return s_bAlive; }
    void RegisterFrame(CWnd* frame) override;
    void ActiveJobOf(int row, const CString& system, CString& name, CString& user, CString& number) override;
    void PrepareContextMenu(CMenu* popup, int selected, int rows, bool singleRunning) override;

private:
    // TRUE when every selected row is a host command; else the refusal is shown.
    BOOL CheckRerunSelection();
    static bool s_bAlive;
};
