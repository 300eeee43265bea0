#pragma once
// The base of the trace definition wizard: it owns the definition record every page edits,
// loads a stored definition into it when named one, and hands it to each page it adds.
#include "VantrelWizSheet.h"

class CPexDfnData;
class CPexDfnWizPage;

class CPexDfnWizBaseSheet : public CVantrelWizSheet
{
    DECLARE_DYNAMIC(CPexDfnWizBaseSheet)
public:
    static constexpr const char* kTitle = "PEX Definition Wizard";

    CPexDfnWizBaseSheet(CWnd* pParent, const CString& strSystem, const CString& strName, BOOL bModal);
    ~CPexDfnWizBaseSheet() override;

    void AddDefinitionPage(CPexDfnWizPage* pPage, UINT nTemplateID);
    CPexDfnData* GetDefinitionData() const { return m_pDfnData; }

protected:
    CPexDfnData* m_pDfnData = nullptr;
};
