#pragma once
// The modeless properties sheet of one trace collection: General, Creation events and,
// for a collection whose files are ready, its definition, events, jobs, tasks, system,
// CPU totals, library and wait-bucket pages, then the base's SQL pages. It keeps its own copy of the
// collection record; the report definition is its own when a folder opened it.
#include "AppPropertySheet.h"
#include "PexColData.h"
#include "PexColPageColJobs.h"
#include "PexColPageColTasks.h"
#include "PexColPageCreationEvents.h"
#include "PexColPageDefinition.h"
#include "PexColPageEvents.h"
#include "PexColPageGen.h"
#include "PexColPageLibrary.h"
#include "PexColPageProfileCPU.h"
#include "PexColPageStatsCPU.h"
#include "PexColPageSystem.h"
#include "PexColPageTraceCPU.h"
#include "TraceSheetMakers.h"
#include "VorskPageEnumMappings.h"

#include <vector>

class CPexDataDefinition;

class CPexCollectionSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CPexCollectionSheet)
public:
    static constexpr const char* kClassName = "CPexCollectionSheet";

    CPexCollectionSheet(const CPexColData& record, CWnd* pOwner, CPexDataDefinition* pDefinition,
                        CODBCDataManager* pDataManager, int nStartPage);
    ~CPexCollectionSheet() override;

    BOOL OnInitDialog() override;
    void AddPages() override;
    CString GetViewInfoText();
    CString GetBookmarkText() override;

    // "PEX lib/name Properties", with "system: " in front unless system names are excluded.
    static CString Title(const CPexColData& record);
    // The pages the record's state asks for, by caption, without the base's pages.
    static std::vector<CString> PageCaptions(const CPexColData& record);
    // Opens the sheet modeless for the maker's arguments; 0 when it opened.
    static int Open(const PexCollectionSheetArgs& args);
    // Registers the collection sheet maker and the bookmark's sheet.
    static void Install();

    CPexDataDefinition* m_pCollectionDefinition;
    BOOL m_bOwnsDefinition = FALSE;
    CPexColData m_record;
    CPexColPageGen m_pageGen;
    CPexColPageCreationEvents m_pageCreationEvents;
    CPexColPageDefinition m_pageDefinition;
    CPexColPageEvents m_pageEvents;
    CPexColPageColJobs m_pageJobs;
    CPexColPageColTasks m_pageTasks;
    CPexColPageSystem m_pageSystem;
    CPexColPageTraceCPU m_pageCPU;
    CPexColPageLibrary m_pageLibrary;
    CPexColPageProfileCPU m_pageProfileCPU;
    CPexColPageStatsCPU m_pageStatsCPU;
    CVorskPageEnumMappings m_pageWaitBuckets;
};
