#pragma once
// A modeless progress window with a cancel button for long loops on the user-interface
// thread: between units of work the caller steps it, pumps the messages and stops once
// it is cancelled.
#include "VantrelDlg.h"

class CProgressCtrl;

class CVantrelProgressWnd : public CVantrelDlg
{
public:
    // Creates the window at once.
    explicit CVantrelProgressWnd(CWnd* parent);

    void StepIt();
    void SetRange(int low, int high);
    void SetText(const CString& text);
    // Handles the messages waiting now, so that a click on cancel gets through.
    void PumpMessages();
    bool IsCancelled() const { return m_bCancelled != FALSE; }
    CProgressCtrl* GetProgressCtrl() const;

    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnCancelButton() { OnCancel(); }
    DECLARE_MESSAGE_MAP()
};
