#pragma once
// The collection wizard's question on excessive disk operations.
#include "PexWizCollectionPage.h"

class CPexWizCollectionDisk : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionDisk)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    static constexpr const char* kText =
        "Excessive disk I/O operations: \r\n\r\nIf you suspect that your application is performing an excessive "
        "number of disk I/O operations, or if disk operations are performing poorly there are several different types "
        "of data that can be collected to help identify the problem.  \r\n\r\nWhat type of data would you like to "
        "collect?";

    CString m_strText = kText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
