#pragma once
// The disk-collection wizard's first page: what the wizard of its mode does.
#include "QXStrWizPage.h"

class CQXStrWizWelcome : public CQXStrWizPage
{
    DECLARE_DYNAMIC(CQXStrWizWelcome)
public:
    BOOL IsFirstPage() const override { return TRUE; }
    static CString WelcomeText(BOOL definitionMode);

    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
