#pragma once
// The base of the trace report sheet's pages: the report definition, its collection and
// library.
#include "AppPropertyPage.h"

class CPexDataDefinition;

class CPexReportPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CPexReportPage)
public:
    CPexReportPage(CPexDataDefinition* pDefinition, UINT nTemplateID);
    ~CPexReportPage() override;

    BOOL OnSetActive() override;

    CPexDataDefinition* m_pReportDefinition = nullptr;
    CString m_strCollectionName;
    CString m_strLibraryName;
};
