#pragma once
// A yes/no question whose user decides how often it is asked again: every time, never
// again, not again in this run, or not again for a number of days. The choice is kept
// in the preferences under the caller's key; when it says not to ask, the dialog
// answers with the remembered answer without being shown. IDOK is Yes, IDCANCEL No.
#include "VantrelDlg.h"

#include <ctime>
#include <functional>

class CVantrelConfirmDlg : public CVantrelDlg
{
public:
    enum AskOption
    {
        kAskNever = 0,
        kAskAlways = 1,
        kAskNotThisRun = 2,
        kAskAfterDays = 3
    };

    CVantrelConfirmDlg(const CString& message, const CString& prefKey, BOOL defaultYes, CWnd* parent = nullptr);

    // The start of this run of the program and the present time; tests set their own.
    static void SetRunStartTime(std::time_t start);
    static std::time_t GetRunStartTime();
    static void SetClock(std::function<std::time_t()> clock);

    // Whether the last DoModal answered without showing the dialog.
    BOOL AnsweredSilently() const { return m_bAnsweredSilently; }

    CString m_strMessage;
    CString m_strPrefKey;
    BOOL m_bDefaultYes;
    CString m_strTitle;
    CString m_strDays;
    CString m_strYesNote;
    CString m_strNoNote;
    BOOL m_bAnswerYes;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnAskNever() { m_nRadioSel[0] = kAskNever; }
    void OnAskAlways() { m_nRadioSel[0] = kAskAlways; }
    void OnAskNotThisRun() { m_nRadioSel[0] = kAskNotThisRun; }
    void OnAskAfterDays() { m_nRadioSel[0] = kAskAfterDays; }
    DECLARE_MESSAGE_MAP()

private:
    BOOL SaveChoice();
    // The stored choice still holds: answer without asking.
    bool RememberedChoiceHolds(int option) const;
    BOOL m_bAnsweredSilently = FALSE;
};
