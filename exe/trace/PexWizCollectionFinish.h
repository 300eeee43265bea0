#pragma once
// The collection wizard's last page: the summary and the command texts Finish runs.
#include "PexWizCollectionPage.h"

class CPexWizCollectionFinish : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionFinish)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override { return nullptr; }
    BOOL IsLastPage() const override { return TRUE; }
    BOOL OnSetActive() override;
    // The page's text from the record: summary, definition and start texts.
    CString BuildText();

    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
