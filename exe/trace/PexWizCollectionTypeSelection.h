#pragma once
// The collection type the guided answers lead to, explained; Next goes to the options.
#include "PexWizCollectionPage.h"

struct PexCollectionChoice
{
    int type;
    const char* definition;
    const char* duration;
    const char* explanation;
};

class CPexWizCollectionTypeSelection : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionTypeSelection)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    void SaveToWizData() override;
    BOOL OnSetActive() override;
    // The type, definition, duration and explanation of the record's answers.
    static PexCollectionChoice Choose(int problemArea, int cpuOption, int hotspotOption, int diskOption);

    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
