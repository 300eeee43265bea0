#pragma once
// The definition wizard's last page: the summary of the choices; Finish stores it.
#include "PexDfnWizPage.h"

class CPexDfnWizFinish : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizFinish)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL IsLastPage() const override { return TRUE; }
    BOOL OnSetActive() override;

    CString m_strSummary;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
