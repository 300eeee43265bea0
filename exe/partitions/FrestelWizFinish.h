#pragma once
// The Frestel collection wizard's last page: the summary and the command lines that Finish
// runs on the partitions.
#include "FrestelWizPage.h"

class CFrestelWizData;

class CFrestelWizFinish : public CFrestelWizPage
{
    DECLARE_DYNAMIC(CFrestelWizFinish)
public:
    static constexpr const char* kHeader = "Here is a summary of your selections.";

    BOOL IsLastPage() const override { return TRUE; }
    const CRuntimeClass* GetNextPage() override { return nullptr; }
    BOOL OnSetActive() override;
    static CString SummaryText(CFrestelWizData& data);

    CString m_strHeader = kHeader;
    CString m_strSummary;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
