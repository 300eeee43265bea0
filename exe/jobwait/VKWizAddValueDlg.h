#pragma once
// The base of the job-wait wizard's small modeless add dialogs: one value of one kind of
// selection, checked and appended to the job selection page that owns the dialog. Close
// and Escape only hide it; its last value stays for the next opening.
#include "VantrelDlg.h"

class CVKWizJobSelection;

class CVKWizAddValueDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVKWizAddValueDlg)
public:
    static constexpr int kMostEntries = 20;
    static constexpr const char* kFullCaption = "Maximum entries reached";
    static constexpr const char* kFullText = "20 max entries allowed";
    static constexpr const char* kAddTip = "This adds the value provided to the Job Selection page of the Wizard.";

    // The value appended and the caption and text of the last refusal (empty when none).
    CString m_strValue;
    CString m_strRefusalCaption;
    CString m_strRefusal;

    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void OnAdd();
    void OnClose();

protected:
    CVKWizAddValueDlg(UINT nTemplate, const CString& system, CVKWizJobSelection* page, CWnd* parent, int type,
                      const CString& prompt, int maxCharacters, BOOL addTip);

    // Whether the value as read passes; else the refusal's caption and text, and whether
    // the value field takes the focus.
    virtual BOOL CheckValue(CString& caption, CString& text, BOOL& focus) = 0;
    // The page's operation of this kind.
    virtual BOOL Append() = 0;
    // The controls read into m_strValue; trimmed and upper-cased where the kind asks.
    virtual void ReadValue();
    // The name checks run before the entry count (tasks, user) or after it.
    virtual BOOL CountFirst() const { return FALSE; }
    // A check the kind runs before everything else (the task's emptiness); TRUE when none.
    virtual BOOL CheckFirst(CString&, CString&) { return TRUE; }
    // Writes the value back to the controls after a good append.
    virtual BOOL WritesBack() const { return FALSE; }

    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

    CVKWizJobSelection* m_pPage;

private:
    void Refuse(const CString& caption, const CString& text, BOOL focus);

    int m_iType;
    CString m_strPrompt;
    int m_nMaxCharacters;
    BOOL m_bAddTip;
};
