#pragma once
// The job-wait wizard's first page: what the wizard of its mode does.
#include "VKWizV6Page.h"

class CVKWizWelcome : public CVKWizV6Page
{
    DECLARE_DYNAMIC(CVKWizWelcome)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL IsFirstPage() const override { return TRUE; }

    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
