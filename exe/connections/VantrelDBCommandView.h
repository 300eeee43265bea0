#pragma once
// The Remote SQL Statement Status view: the records of the SQL statement queue, with the
// cancel of a running statement and the end-job commands of the list view.
#include "VantrelCommandStatusView.h"

class CVantrelDBCommandView : public CVantrelCommandStatusView
{
    DECLARE_DYNCREATE(CVantrelDBCommandView)
public:
    CVantrelDBCommandView() = default;
    ~CVantrelDBCommandView() override = default;

    CVantrelChildWnd::ForwardTarget GetForwardTarget() const override
    {
        return CVantrelChildWnd::ForwardTarget::SQLCommandStatus;
    }
    UINT GetContextMenuId() const override;
    // Whether a filled view of the class lives.
    static bool IsAlive() { return s_bAlive; }

    void OnAddCommand() override;
    void OnCancelSelected();
    void OnEndJobCommand();
    void OnEndJobImmediateCommand();

protected:
    DECLARE_MESSAGE_MAP()
    const char* ClassName() const override { return "CVantrelDBCommandView"; }
    bool IsCommandView() const override { return false; }
    CString CommandHeading() const override { return "SQL Statement"; }
    UINT ContextMenuResource() const override;
    int QueueCount() override;
    CommandInfo QueueAt(int index) override;
    void QueueSetAt(int index, const CommandInfo& info) override;
    void QueueRemoveAt(int index) override;
    void QueueAdd(const CString& system, const CString& text, const CString& expected, int kind) override;
    void StartWorker() override;
    std::vector<CString> SplitAddText(const CString& text) const override;
    CString AddTextSeparator() const override { return ";"; }
    bool& AliveFlag() const override { return s_bAlive; }
    void RegisterFrame(CWnd* frame) override;
    void PrepareContextMenu(CMenu* popup, int selected, int rows, bool singleRunning) override;

private:
    static bool s_bAlive;
};
