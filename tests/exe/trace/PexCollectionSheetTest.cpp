// The trace collection properties sheet without a host: its pages by the record's state, its
// titles, view-info and bookmark texts, and the rows its General, System and Creation events
// pages derive from the record and the run row, and the report each report page shows.
#include "PexCollectionSheet.h"
#include "CTabCtrl.h"
#include "NumberText.h"
#include "PexColPageCreationEvents.h"
#include "PexColPageEvents.h"
#include "PexColPageGen.h"
#include "PexColPageSystem.h"
#include "PexColPageTraceCPU.h"
#include "PexDataDefinition.h"
#include "ReportCatalogLink.h"
#include "SheetTestSupport.h"
#include "TraceResourceIds.h"
#include "VantrelPreferences.h"

#include <QtTest/QTest>

#include <map>

using PexCollectionSheetTest = SheetFixture;

namespace
{
CPexColData Record(const char* name, const char* type, const char* status)
{
    CPexColData record;
    record.m_strSystemName = "SIMHOST";
    record.m_strLibraryName = "PEXLAB";
    record.m_strCollectionName = name;
    record.m_strType = type;
    record.m_strStatus = status;
    record.m_strCollectionSubType = "Trace";
    record.m_strCollectionVRM = "750";
    return record;
}

std::map<CString, CString> AsMap(const std::vector<std::pair<CString, CString>>& rows)
{
    return {rows.begin(), rows.end()};
}
} // namespace

TEST_F(PexCollectionSheetTest, ThePagesFollowTheRecordsState)
{
    const std::vector<CString> ready = {"General",          "Definition", "Events",     "Collection jobs",
                                        "Collection tasks", "System",     "CPU totals", "Wait buckets"};
    CPexColData withEvents = Record("TRACE1", "0", "Ready");
    withEvents.m_strCollectionJob = "QZKMGVCOL ANALYST   100100";
    withEvents.m_strAdditionalEvents = CString('0', 20) + "1" + CString('0', 9);
    CPexColData zeros = withEvents;
    zeros.m_strAdditionalEvents = CString('0', 30);
    CPexColData noJob = withEvents;
    noJob.m_strCollectionJob.Empty();
    CPexColData mgt = Record("MGTROW", "0", "Ready for transport");
    mgt.m_strCollectionSubType = "Management collection object";
    CString unavailable;
    unavailable.LoadString(IDS_PEX_COLLECTION_UNAVAILABLE);
    auto with = [](std::vector<CString> pages, std::initializer_list<const char*> more, size_t at)
    {
        pages.insert(pages.begin() + static_cast<long>(at), more.begin(), more.end());
        return pages;
    };
    const struct
    {
        CPexColData record;
        std::vector<CString> pages;
    } cases[] = {
        {Record("TRACE1", "0", "Ready"), ready},
        {Record("PROFILE1", "1", "Ready"), ready},
        {Record("STATFLAT", "2", "Ready"), with(ready, {"Library information"}, ready.size() - 1)},
        {Record("STATHIER", "3", "Ready"), with(ready, {"Library information"}, ready.size() - 1)},
        {Record("ODD", "7", "Ready"), with(ready, {"Library information"}, ready.size() - 1)},
        {Record("EMPTY", "0", unavailable.GetString()), ready},
        {mgt, {"General"}},
        {Record("ERRCOL", "0", "Complete in error"), {"General"}},
        {withEvents, with(ready, {"Creation events"}, 1)},
        {zeros, ready},
        {noJob, ready},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPexCollectionSheet::PageCaptions(c.record), c.pages) << c.record.m_strCollectionName.GetString();
}

TEST_F(PexCollectionSheetTest, TheTitleViewInfoAndBookmarkTextsAreGolden)
{
    const CPexColData record = Record("TRACE1", "0", "Ready");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);
    EXPECT_EQ(CPexCollectionSheet::Title(record), "SIMHOST: PEX PEXLAB/TRACE1 Properties");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, FALSE);
    EXPECT_EQ(CPexCollectionSheet::Title(record), "PEX PEXLAB/TRACE1 Properties");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);

    // A collection in error with creation events: General and Creation events, no host reads.
    CPexColData events = Record("TRACE1", "0", "Complete in error");
    events.m_strCollectionJob = "QZKMGVCOL ANALYST   100100";
    events.m_strAdditionalEvents = CString('1', 30);
    events.m_bIsCompleteInError = TRUE;
    auto* sheet = new CPexCollectionSheet(events, &m_sheetFrame, new CPexDataDefinition(), nullptr, 0);
    sheet->m_bOwnsDefinition = TRUE;
    SheetMap map;
    ASSERT_TRUE(sheet->OpenPropertySheet(&m_sheetFrame, &map));
    ASSERT_TRUE(WaitFor([&] { return sheet->m_pageGen.m_bInitDone; }));
    EXPECT_EQ(sheet->GetCaptionText(), "SIMHOST: PEX PEXLAB/TRACE1 Properties");
    EXPECT_EQ(
        sheet->GetBookmarkText(),
        "vantrel:///viewinfo1[type=CPexCollectionSheet,sys=SIMHOST,comp=GV,lib=PEXLAB,col=TRACE1,page=0,vrm=750]");
    EXPECT_EQ(sheet->m_pCollectionDefinition->GetMemberName(), "TRACE1");
    EXPECT_EQ(sheet->m_pageGen.GetTemplateID(), IDD_PEX_COL_PAGE_GEN_ERROR);
    EXPECT_EQ(sheet->m_pageGen.GetDlgItem(IDC_PEX_COL_FIRST_EVENT), nullptr) << "no event-time fields";
    // The Creation events tab by a click: its fifteen rows, and the texts name its page.
    CTabCtrl* tabs = sheet->GetTabControl();
    ASSERT_NE(tabs, nullptr);
    CRect tab;
    ASSERT_TRUE(tabs->GetItemRect(1, &tab));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    ASSERT_TRUE(WaitFor([&] { return sheet->m_pageCreationEvents.m_bInitDone; }));
    EXPECT_EQ(sheet->m_pageCreationEvents.m_list.GetItemCount(), 15);
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    CPexColData dumped = events;
    EXPECT_EQ(sheet->GetViewInfoText(),
              "CPexCollectionSheet\r\n<m_iComponentType=0>*;\r\n" + dumped.DumpViewInfo() + "<page=1>*;\r\n");
    EXPECT_NE(sheet->GetBookmarkText().Find(",page=1,"), -1);
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(PexCollectionSheetTest, TheGeneralRowsFollowTheRecord)
{
    CPexColData record = Record("TRACE1", "0", "Ready");
    record.m_strSysCollectedOn = "SIMHOST";
    record.m_strFilterName = "*NONE";
    record.m_strCPUInterval = "0000";
    record.m_strTotalEvents = "1234567";
    record.m_llElapsedMicroseconds = 31000000;
    record.m_strSuspendTimeTotal = "0";
    record.m_strSuspendStartTime = "2026-12-27-10.00.05.000000";
    std::map<CString, CString> rows = AsMap(CPexColPageGen::PropertyRows(record, "simhost"));
    EXPECT_EQ(rows.count("Collected on"), 0u) << "the same system in another case";
    EXPECT_EQ(rows["Filter"], "") << "*NONE adds no row";
    EXPECT_EQ(rows["CPU interval"], "");
    EXPECT_EQ(rows["Events"], "1,234,567");
    EXPECT_EQ(rows["Suspended time"], "N/A") << "a zero total is no suspension";
    EXPECT_EQ(rows["Suspend start time"], "");
    EXPECT_EQ(rows["Duration of trace(us)"], "31,000,000");

    record.m_strSuspendTimeTotal = "1000000";
    record.m_strSuspendEndTime = "2026-12-27-10.00.06.000000";
    record.m_strSysCollectedOn = "OTHER";
    record.m_strSysVersion = "V7R4M0";
    rows = AsMap(CPexColPageGen::PropertyRows(record, "simhost"));
    EXPECT_EQ(rows["Collected on"], "OTHER");
    EXPECT_EQ(rows["Collected on VRM"], "V7R4M0");
    EXPECT_EQ(rows["Suspend start time"], record.m_strSuspendStartTime);
    EXPECT_EQ(rows["Suspend end time"], record.m_strSuspendEndTime);
    EXPECT_EQ(rows["Duration of trace(us)"], "30,000,000");
    EXPECT_NE(rows["Suspended time"], "N/A");

    record.m_strCollectionType = "Flat";
    for (const auto& [type, text] : std::vector<std::pair<const char*, const char*>>{
             {"0", "Trace"}, {"1", "Trace"}, {"2", "Trace - Flat"}, {"7", "Trace - Flat"}})
    {
        record.m_strType = type;
        EXPECT_EQ(CPexColPageGen::TypeText(record), text) << type;
    }
    // The templates by state.
    CPexColData error = record;
    error.m_bIsCompleteInError = TRUE;
    CPexColData format1 = record;
    format1.m_strEndPexFormat = "1";
    CPexColData session = record;
    session.m_iFolderType = 206;
    EXPECT_EQ(CPexColPageGen::TemplateFor(error), IDD_PEX_COL_PAGE_GEN_ERROR);
    EXPECT_EQ(CPexColPageGen::TemplateFor(format1), IDD_PEX_COL_PAGE_GEN_ERROR);
    EXPECT_EQ(CPexColPageGen::TemplateFor(session), IDD_PEX_COL_PAGE_GEN_SESSION);
    EXPECT_EQ(CPexColPageGen::TemplateFor(record), IDD_PEX_COL_PAGE_GEN);
    session.m_bIsEndingPrematurely = TRUE;
    const std::map<CString, CString> sessionRows = AsMap(CPexColPageGen::SessionRows(session));
    EXPECT_EQ(sessionRows.at("User ended collection prematurely?"), "Yes");
}

TEST_F(PexCollectionSheetTest, TheSystemRowsDependOnTheRelease)
{
    const std::map<CString, CString> run = {{"QRNPRC", "2"},     {"QRNTHD", "0"},    {"QRNCAL", "7"},
                                            {"QRNAFNSTT", "9"},  {"QRNPFSTR", "1"},  {"QRNPFSSTR", "2"},
                                            {"QRNPDLSTR", "-1"}, {"QRNPFC", "EP2A"}, {"QRNLPI", "3"}};
    const auto value = [&](const char* column)
    {
        const auto found = run.find(column);
        return found == run.end() ? CString() : found->second;
    };
    const auto names = [&](const char* release)
    {
        std::map<CString, CString> rows;
        for (const auto& row : CPexColPageSystem::RunRows(release, value))
            rows[row.name] = row.value;
        return rows;
    };
    std::map<CString, CString> rows = names("530");
    EXPECT_EQ(rows["  Processor mode"], "Shared");
    EXPECT_EQ(rows["  Processor multithreading"], "Off");
    EXPECT_EQ(rows.count("  Calibration state"), 0u);
    EXPECT_EQ(rows["Feature codes:"], "");
    EXPECT_EQ(rows["  Processor feature"], "EP2A");
    rows = names("540");
    EXPECT_EQ(rows["  Calibration state"], "Error");
    EXPECT_EQ(rows["  Affinity balancer state"], "9");
    EXPECT_EQ(rows.count("  Processor folding status at start"), 0u);
    rows = names("750");
    EXPECT_EQ(rows["  Processor folding status at start"], "Enabled");
    EXPECT_EQ(rows["  Processor folding switch at start"], "System controlled");
    EXPECT_EQ(rows["  Power draw limit at start "], "-1") << "AddPropertyRow shows it as *NOMAX";
    EXPECT_EQ(rows.count("  Power save mode at end  "), 1u);

    CPexColData record = Record("TRACE1", "0", "Ready");
    for (const char* memory : {"", "0"})
    {
        record.m_strSysMemory = memory;
        const auto recordRows = CPexColPageSystem::RecordRows(record);
        EXPECT_EQ(recordRows.back().name, "  Memory");
        EXPECT_EQ(recordRows.back().value, FormatByteSize(0, true, false, true));
    }
}

TEST_F(PexCollectionSheetTest, CreationEventsAndReportsByKind)
{
    EXPECT_EQ(CPexColPageCreationEvents::EventGroups(CString('1', 30)).size(), 15u);
    EXPECT_TRUE(CPexColPageCreationEvents::EventGroups(CString('1', 29)).empty());
    EXPECT_TRUE(CPexColPageCreationEvents::EventGroups(CString('1', 31)).empty());
    const auto groups = CPexColPageCreationEvents::EventGroups("001100" + CString('0', 24));
    ASSERT_EQ(groups.size(), 1u) << "position 3 adds no row";
    EXPECT_EQ(groups[0].first, "Physical disk I/O events");
    EXPECT_EQ(groups[0].second, "*DASDEND");

    const struct
    {
        const char* kind;
        const char* events;
        const char* cpu;
    } reports[] = {{"0", "407", "3"}, {"1", "410", "4"}, {"2", "408", "5"},
                   {"3", "408", "5"}, {"4", "408", "5"}, {"7", "407", "5"}};
    for (const auto& r : reports)
    {
        EXPECT_EQ(CPexColPageEvents::ReportFor(r.kind), r.events) << r.kind;
        EXPECT_EQ(CPexColPageTraceCPU::ReportFor(r.kind), r.cpu) << r.kind;
    }
}

// A catalogue without report 1 of the trace's COL category: the Library information tab says
// its statement could not be loaded and its list stays empty.
TEST_F(PexCollectionSheetTest, TheLibraryPageWithoutItsCatalogueReportSaysSo)
{
    ReportCatalogGetters withoutLibraryReport;
    withoutLibraryReport.reports = [](CReportCatalogFilter) { return std::make_shared<CReportCatalogList>(); };
    SetReportCatalogGetters(withoutLibraryReport);
    auto* sheet =
        new CPexCollectionSheet(Record("STATFLAT", "2", "Ready"), &m_sheetFrame, new CPexDataDefinition(), nullptr, 0);
    sheet->m_bOwnsDefinition = TRUE;
    SheetMap map;
    ASSERT_TRUE(sheet->OpenPropertySheet(&m_sheetFrame, &map));
    const int index = sheet->GetPageIndex(&sheet->m_pageLibrary);
    ASSERT_GE(index, 0);
    CTabCtrl* tabs = sheet->GetTabControl();
    ASSERT_NE(tabs, nullptr);
    CRect first;
    ASSERT_TRUE(tabs->GetItemRect(0, &first));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(first.CenterPoint().x, first.CenterPoint().y));
    for (int i = 0; i < index; ++i)
        QTest::keyClick(tabs->GetWidget(), Qt::Key_Right);
    // The page's refresh fails, so its initialisation does not count as done.
    ASSERT_TRUE(WaitFor([&] { return sheet->m_pageLibrary.m_strLastMessage == CPexColReportPage::kNoStatement; }))
        << sheet->GetActiveIndex() << " " << sheet->m_pageLibrary.m_strLastMessage.GetString();
    EXPECT_EQ(sheet->GetActiveIndex(), index);
    EXPECT_EQ(sheet->m_pageLibrary.m_list.GetItemCount(), 0);
    CAppPropertySheet::CleanupMap(&map);
    SetReportCatalogGetters({});
}
