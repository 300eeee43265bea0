#pragma once
// The disk-collection wizard's last page: the summary of the choices and the host command
// Finish runs; in start mode the submit-job options.
#include "QXStrWizPage.h"

class CQXStrWizFinish : public CQXStrWizPage
{
    DECLARE_DYNAMIC(CQXStrWizFinish)
public:
    BOOL IsLastPage() const override { return TRUE; }
    BOOL OnSetActive() override;
    static CString BuildText(CQXStrWizData& data);

    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSBMJOBOptions();
    DECLARE_MESSAGE_MAP()
};
