#pragma once
// The collection wizard's first page: guided questions, or straight to the options.
#include "PexWizCollectionPage.h"

class CPexWizCollectionWelcome : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionWelcome)
public:
    static constexpr const char* kModePreference = "CollectionWizardMode";
    static constexpr const char* kText =
        "Welcome to the Start PEX Collection Wizard.\r\n\r\nThis wizard will guide you through the process of creating "
        "a PEX collection.\r\n\r\nYour request to create a collection will be submitted to a batch job on the server.  "
        "This collection may take a considerable amount of time to complete.\r\n\r\n";

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    void SaveToWizData() override;
    BOOL IsFirstPage() const override { return TRUE; }

    CString m_strText = kText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
