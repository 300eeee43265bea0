#pragma once
// The properties sheet of one job-wait collection: its General page, the settings and the
// definition it was started with, its release's wait buckets, its situations and its LPAR
// CPU page over the collection's job-wait definition. Opened from the collection's
// folder, and by class name "CVorskPropertiesSheet" from bookmarks and data views.
#include "AppPropertySheet.h"
#include "VantrelPageSituations.h"
#include "VorskPageCPU.h"
#include "VorskPageCreation.h"
#include "VorskPageDefinition.h"
#include "VorskPageEnumMappings.h"
#include "VorskPageGen.h"

class CVorskDataDefinition;

class CVorskCollectionSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVorskCollectionSheet)
public:
    static constexpr const char* kClassName = "CVorskPropertiesSheet";

    CVorskCollectionSheet(CWnd* pParent, CODBCDataManager* pDataManager, CVorskDataDefinition* pDefinition,
                          int nStartPage);
    ~CVorskCollectionSheet() override;

    void AddPages() override;
    BOOL OnInitDialog() override;
    // OK applies only when the General page saves.
    void ApplyAndClose() override;
    CString GetBookmarkText() override;
    virtual CString DumpViewInfo();

    // Makes this the sheet opened under the class name.
    static void Install();

    // Set by the folder that hands the sheet a definition made for it.
    BOOL m_bOwnsDefinition = FALSE;
    // The interval count the General page's refresh read; the LPAR CPU page starts from it.
    CString m_strIntervalCount;
    CVorskDataDefinition* m_pCollectionDefinition;
    CVorskPageGen m_pageGen;
    CVorskPageEnumMappings m_pageEnumMappings;
    CVantrelPageSituations m_pageSituations;
    CVorskPageCreation m_pageCreation;
    CVorskPageDefinition m_pageDefinition;
    CVorskPageCPU m_pageCPU;
};
