#pragma once
// The job-wait wizard's last page: the summary of the choices and the host command that
// Finish runs, the start-after-add box and the submit-job options.
#include "VKWizV6Page.h"

class CVKWizFinish : public CVKWizV6Page
{
    DECLARE_DYNAMIC(CVKWizFinish)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override { return nullptr; }
    BOOL IsLastPage() const override { return TRUE; }
    BOOL OnSetActive() override;
    // The page's summary: the mode's opening line, the data's summary and its command.
    static CString BuildSummaryText(CVKWizV6Data& data);

    CString m_strHeader = "Here is a summary of your selections.";
    CString m_strSummary;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSubmitOptions();
    DECLARE_MESSAGE_MAP()
};
