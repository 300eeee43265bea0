#pragma once
// A modeless progress window with a cancel button for long loops on the user-interface
// thread: between units of work the caller steps it, pumps the messages and stops once
// it is cancelled.
#include "ProgressLink.h"
#include "VantrelDlg.h"

class CProgressCtrl;

class CVantrelProgressWnd : public CVantrelDlg, public IProgressWindow
{
public:
    // Creates the window at once.
    explicit CVantrelProgressWnd(CWnd* parent);

    void StepIt() override;
    void SetRange(int low, int high) override;
    void SetText(const CString& text) override;
    // Handles the messages waiting now, so that a click on cancel gets through.
    void PumpMessages() override;
    bool IsCancelled() const override { return m_bCancelled != FALSE; }
    void ShowOnTop() override;
    CProgressCtrl* GetProgressCtrl() const;
    // Makes the progress windows of the lower layers (exports and copies of the data
    // managers) windows of this class.
    static void Install();

    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnCancelButton() { OnCancel(); }
    DECLARE_MESSAGE_MAP()
};
