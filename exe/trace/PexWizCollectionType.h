#pragma once
// The collection wizard's problem-area question.
#include "PexWizCollectionPage.h"

class CPexWizCollectionType : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionType)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
