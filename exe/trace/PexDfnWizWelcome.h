#pragma once
// The definition wizard's first page: what it will create or change.
#include "PexDfnWizPage.h"

class CPexDfnWizWelcome : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizWelcome)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL IsFirstPage() const override { return TRUE; }

    CString m_strWelcome;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
