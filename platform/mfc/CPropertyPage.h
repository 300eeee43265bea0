#pragma once
// A page of a property sheet: a child dialog from its template, built the first time
// its sheet shows it. The wizard handlers answer 0 to go on to the next page, -1 to
// stay, or the template id of the page to go to.
#include "CDialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT templateId = 0, UINT captionId = 0);

    virtual BOOL OnSetActive() { return TRUE; }
    // FALSE keeps the page: its data did not validate.
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    virtual LRESULT OnWizardNext() { return 0; }
    virtual LRESULT OnWizardBack() { return 0; }
    virtual BOOL OnWizardFinish() { return TRUE; }
    virtual BOOL OnApply() { return TRUE; }
    virtual BOOL OnQueryCancel() { return TRUE; }
    void OnOK() override {}
    void OnCancel() override {}
    BOOL PreTranslateMessage(MSG* message) override;

    void SetModified(BOOL changed = TRUE) { m_bModified = changed; }
    BOOL IsModified() const { return m_bModified; }
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The tab's text: the title text when set, else the caption string, else the
    // template's caption.
    CString GetCaption() const;
    void SetPageTitleText(const CString& text) { m_strTitleText = text; }

    CPropertySheet* m_pSheet = nullptr;
    UINT m_nCaptionId;

private:
    BOOL m_bModified = FALSE;
    CString m_strTitleText;
};
