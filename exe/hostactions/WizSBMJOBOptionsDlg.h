#pragma once
// The options a collection wizard submits its host job with: user, job description, job
// queue, library lists, threads and spooled-file action. It edits a copy of the wizard's
// values, which go into the wizard's data (kept for the next wizard) only once OK has
// checked the named objects on the host.
#include "VantrelDlg.h"
#include "VantrelWizData.h"

#include <array>

class CWizSBMJOBOptionsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CWizSBMJOBOptionsDlg)
public:
    CWizSBMJOBOptionsDlg(CWnd* parent, CVantrelWizData* data);

    // The wizards' finish pages open this dialog from their submit-options button.
    static void Install();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()

private:
    // Shows the text in the error line at the control; always FALSE.
    BOOL Refuse(const CString& text, UINT control);
    BOOL ObjectExists(CVantrelRPC* session, const CString& library, const CString& name, const char* type);

    CVantrelWizData* m_pData;
    // The values being edited.
    std::array<CString, CVantrelWizData::kSubmitOptionCount> m_strSubmit;
    CString m_strJobQueue;
    CString m_strJobQueueLibrary;
};
