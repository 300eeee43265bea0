#pragma once
// The collection wizard's question on excessive CPU use.
#include "PexWizCollectionPage.h"

class CPexWizCollectionCPU : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionCPU)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    static constexpr const char* kText =
        "Excessive CPU utilization : \r\n\r\nIf you suspect that your application is consuming an excessive amount of "
        "CPU, there are several different types of PEX events that can be captured to help identify the problem.  "
        "\r\n\r\nWhat type of information would you like to collect?";

    CString m_strText = kText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
