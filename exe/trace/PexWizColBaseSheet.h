#pragma once
// The base of the start-trace-collection wizard: it owns the collection record every page
// edits and hands it to each page it adds.
#include "VantrelWizSheet.h"

class CPexWizCollectionData;
class CPexWizCollectionPage;

class CPexWizColBaseSheet : public CVantrelWizSheet
{
    DECLARE_DYNAMIC(CPexWizColBaseSheet)
public:
    static constexpr const char* kTitle = "PEX Collection Wizard";

    // A definition named here is the one collected with; the wizard then goes straight to
    // the options.
    CPexWizColBaseSheet(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                        const CString& strDefinition);
    ~CPexWizColBaseSheet() override;

    void AddCollectionPage(CPexWizCollectionPage* pPage, UINT nTemplateID);
    CPexWizCollectionData* GetCollectionData() const { return m_pColData; }

protected:
    CPexWizCollectionData* m_pColData = nullptr;
};
