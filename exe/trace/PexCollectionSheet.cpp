#include "PexCollectionSheet.h"

#include "AppLog.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "PexCollectionRecordReader.h"
#include "PexDataDefinition.h"
#include "SheetFactories.h"
#include "TextHelpers.h"
#include "TraceResourceIds.h"
#include "TraceSheetMakers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CPexCollectionSheet, CAppPropertySheet)

namespace
{
bool HasCreationEvents(const CPexColData& record)
{
    CString events = record.m_strAdditionalEvents;
    events.Remove('0');
    return !record.m_strCollectionJob.IsEmpty() && !events.IsEmpty();
}

bool IsReady(const CPexColData& record)
{
    CString unavailable;
    unavailable.LoadString(IDS_PEX_COLLECTION_UNAVAILABLE);
    const bool ready =
        record.m_strStatus.Find("Ready") >= 0 || (!unavailable.IsEmpty() && record.m_strStatus == unavailable);
    return ready && record.m_strCollectionSubType != "Management collection object";
}

bool HasLibraryPage(const CPexColData& record)
{
    const int kind = TextToInt(record.m_strType);
    return kind != 0 && kind != 1;
}

CPexDataDefinition* DefinitionFor(CPexDataDefinition* definition, const CPexColData& record)
{
    definition->SetCollectionData(record);
    definition->SetCollectionAndLibrary(record.m_strCollectionName, record.m_strLibraryName);
    return definition;
}
} // namespace

CPexCollectionSheet::CPexCollectionSheet(const CPexColData& record, CWnd* pOwner, CPexDataDefinition* pDefinition,
                                         CODBCDataManager* pDataManager, int nStartPage)
    : CAppPropertySheet("PEX " + record.m_strLibraryName + "/" + record.m_strCollectionName + " Properties", pOwner,
                        pDataManager, nStartPage, nullptr, CString(), nullptr),
      m_pCollectionDefinition(DefinitionFor(pDefinition, record)), m_record(record), m_pageGen(record, pDefinition),
      m_pageCreationEvents(record, pDefinition), m_pageDefinition(record, pDefinition),
      m_pageEvents(record, pDefinition), m_pageJobs(record, pDefinition), m_pageTasks(record, pDefinition),
      m_pageSystem(record, pDefinition), m_pageCPU(record, pDefinition), m_pageLibrary(record, pDefinition),
      m_pageProfileCPU(record, pDefinition), m_pageStatsCPU(record, pDefinition), m_pageWaitBuckets(pDefinition)
{
    // The title carries the system in front, not after it as the base writes it.
    SetTitleWithSystem(Title(record));
    m_strSystemName = record.m_strSystemName;
    AddPages();
}

CPexCollectionSheet::~CPexCollectionSheet()
{
    DestroyWithMemberPages();
    if (m_bOwnsDefinition)
        delete m_pCollectionDefinition;
    m_pCollectionDefinition = nullptr;
}

CString CPexCollectionSheet::Title(const CPexColData& record)
{
    const CString title = "PEX " + record.m_strLibraryName + "/" + record.m_strCollectionName + " Properties";
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 0)
        return title;
    return record.m_strSystemName + ": " + title;
}

std::vector<CString> CPexCollectionSheet::PageCaptions(const CPexColData& record)
{
    std::vector<CString> captions = {"General"};
    if (HasCreationEvents(record))
        captions.push_back("Creation events");
    if (!IsReady(record))
        return captions;
    for (const char* caption : {"Definition", "Events", "Collection jobs", "Collection tasks", "System", "CPU totals"})
        captions.push_back(caption);
    if (HasLibraryPage(record))
        captions.push_back("Library information");
    captions.push_back("Wait buckets");
    return captions;
}

void CPexCollectionSheet::AddPages()
{
    if (GetPageIndex(&m_pageGen) >= 0)
        return;
    AddRecordQuickViewPage();
    for (const CString& caption : PageCaptions(m_record))
    {
        CAppPropertyPage* page = nullptr;
        if (caption == "General")
            page = &m_pageGen;
        else if (caption == "Creation events")
            page = &m_pageCreationEvents;
        else if (caption == "Definition")
            page = &m_pageDefinition;
        else if (caption == "Events")
            page = &m_pageEvents;
        else if (caption == "Collection jobs")
            page = &m_pageJobs;
        else if (caption == "Collection tasks")
            page = &m_pageTasks;
        else if (caption == "System")
            page = &m_pageSystem;
        else if (caption == "CPU totals")
            page = &m_pageCPU;
        else if (caption == "Library information")
            page = &m_pageLibrary;
        else if (caption == "Wait buckets")
            page = &m_pageWaitBuckets;
        if (page)
            AddPropertyPage(page, 0, caption);
    }
    if (IsReady(m_record))
        CAppPropertySheet::AddPages();
}

BOOL CPexCollectionSheet::OnInitDialog()
{
    SetSmallIcon(m_record.m_strEndPexFormat == "1" ? IDI_PEX_COLLECTION_SESSION : IDI_PEX_COLLECTION);
    CAppPropertySheet::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

CString CPexCollectionSheet::GetViewInfoText()
{
    CPexColData record = m_record;
    return CString(kClassName) + "\r\n<m_iComponentType=0>*;\r\n" + record.DumpViewInfo() +
           "<page=" + IntToString(GetActiveIndex()) + ">*;\r\n";
}

CString CPexCollectionSheet::GetBookmarkText()
{
    return "vantrel:///viewinfo1[type=" + CString(kClassName) + ",sys=" + m_record.m_strSystemName +
           ",comp=GV,lib=" + m_record.m_strLibraryName + ",col=" + m_record.m_strCollectionName +
           ",page=" + IntToString(GetActiveIndex()) + ",vrm=" + m_record.m_strCollectionVRM + "]";
}

int CPexCollectionSheet::Open(const PexCollectionSheetArgs& args)
{
    if (!args.record)
        return -1;
    auto* own = args.definition ? args.definition : new CPexDataDefinition();
    CWnd* parent = args.owner ? CWnd::FromHandle(args.owner->GetWindowHandle()) : nullptr;
    auto sheet = std::make_unique<CPexCollectionSheet>(*args.record, parent, own, args.manager, args.startPage);
    sheet->m_bOwnsDefinition = TRUE;
    if (args.folder)
    {
        sheet->m_pOwnerFolder = args.folder;
        sheet->m_bOwnerManaged = TRUE;
    }
    CMainFrameLink* frame = args.owner ? GetOwningMainFrame(args.owner) : nullptr;
    CWnd* frameWnd = frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr;
    SheetMap* map = args.openSheets;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CPexCollectionSheet::Open");
    if (!sheet->OpenPropertySheet(frameWnd, map))
    {
        VANTREL_LOG("The trace collection properties sheet could not be opened", LOG_ERROR,
                    "CPexCollectionSheet::Open");
        return -1;
    }
    sheet.release();
    return 0;
}

void CPexCollectionSheet::Install()
{
    TraceSheetMakers::RegisterCollectionSheet([](const PexCollectionSheetArgs& args) { return Open(args); });
    // A bookmark or a saved window: the collection of the request's definition.
    RegisterTypedSheetFactory(kClassName,
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  CPexColData record;
                                  record.m_strSystemName = request.m_strSystem;
                                  if (request.m_pDefinition)
                                  {
                                      record.m_strLibraryName = request.m_pDefinition->GetLibraryName();
                                      record.m_strCollectionName = request.m_pDefinition->GetMemberName();
                                      record.m_strCollectionVRM = request.m_pDefinition->GetReportVRM();
                                  }
                                  ReadPexCollectionRecord(record.m_strSystemName, record.m_strLibraryName,
                                                          record.m_strCollectionName, nullptr, record);
                                  auto* sheet = new CPexCollectionSheet(record, owner, new CPexDataDefinition(),
                                                                        nullptr, request.m_nStartPage);
                                  sheet->m_bOwnsDefinition = TRUE;
                                  return sheet;
                              });
}
