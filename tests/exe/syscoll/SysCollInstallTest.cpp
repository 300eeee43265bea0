#include "SysColl.h"

#include "ComponentDataManagers.h"
#include "FolderMakers.h"
#include "FolderZYVCol.h"
#include "FolderZYVColFlags.h"
#include "FolderZYVUserReport.h"
#include "FolderZYVVantrelReport.h"
#include "GraphDefinitions.h"
#include "VantrelGraphDefinition.h"
#include "VantrelJobSummaryDlg.h"
#include "ZYVDataDefinition.h"
#include "ZYVDataManager.h"
#include "TextHelpers.h"
#include "ReportCatalogEntry.h"

#include <gtest/gtest.h>

#include <memory>

TEST(SysCollInstall, TheComponentsFoldersAndFlagsComeFromItsMakers)
{
    InstallSysColl();
    FolderMakeArgs args;
    args.system = "SIMHOST";
    args.library = "QPFRDATA";
    args.collection = "Q001000000";
    for (FolderRole role : {FolderRole::CollectionFolder, FolderRole::ActiveCollection})
    {
        std::unique_ptr<CFolder> made(CFolderMakers::Make(role, "CS", args));
        auto* collection = dynamic_cast<CFolderZYVCol*>(made.get());
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(collection->m_strCollectionLib, "QPFRDATA");
        EXPECT_EQ(collection->m_strCollectionName, "Q001000000");
        EXPECT_EQ(collection->GetSystem(), "SIMHOST");
    }
    CReportCatalogEntry entry;
    args.entry = &entry;
    std::unique_ptr<CFolder> report(CFolderMakers::Make(FolderRole::ProductReport, "CS", args));
    EXPECT_NE(dynamic_cast<CFolderZYVVantrelReport*>(report.get()), nullptr);
    std::unique_ptr<CFolder> user(CFolderMakers::Make(FolderRole::UserReport, "CS", args));
    EXPECT_NE(dynamic_cast<CFolderZYVUserReport*>(user.get()), nullptr);
    const std::unique_ptr<CFolderCollectionFlags> flags = CFolderMakers::MakeFlags("CS");
    EXPECT_NE(dynamic_cast<CFolderZYVColFlags*>(flags.get()), nullptr);
    EXPECT_TRUE(CVantrelJobSummaryDlg::CollectionInfo().Get()) << "the job summary reads collections' records";
}

TEST(SysCollInstall, PropertiesRowsBecomeHeaderOrValueCells)
{
    const std::vector<CString> rows = {"System name,SIMHOST,S", " , ", "System values,", "Type-Model,41G,9009,3"};
    EXPECT_EQ(CFolderZYVCol::PropertiesRowHTML(rows, 3, "Q001"),
              "<TR><TH>Collection</TH><TH>System name</TH><TH></TH><TH>System values</TH><TH>Type-Model</TH></TR>");
    EXPECT_EQ(CFolderZYVCol::PropertiesRowHTML(rows, 0, "Q001"),
              "<TR><TD>Q001</TD><TD>SIMHOST,S </TD><TD>  </TD><TD> </TD><TD>41G,9009,3 </TD></TR>");
    EXPECT_EQ(CFolderZYVCol::PropertiesRowHTML({}, 0, "Q001"), "<TR></TR>");
}

TEST(SysCollInstall, IntervalGraphsOfAFinishedCollectionAskOneRowForIdleTotals)
{
    InstallGraphDefinitions();
    struct Case
    {
        const char* name;
        bool graph;
        bool active;
        const char* stacked;
        const char* rankings;
        const char* subType;
        int rows;
    } cases[] = {
        {"idle totals", true, false, "", "0", "WAITIDLTOTALS", 1},
        {"disk idle totals", true, false, "", "", "IOIDLTOTALS", 1},
        {"a table", false, false, "", "0", "WAITIDLTOTALS", 0},
        {"an active collection", true, true, "", "0", "WAITIDLTOTALS", 0},
        {"a stacked graph", true, false, "JBNAME", "0", "WAITIDLTOTALS", 0},
        {"a ranking", true, false, "", "1", "WAITIDLTOTALS", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFolderZYVCol folder(nullptr, "QPFRDATA", "Q001000000", "SIMHOST", c.active);
        CVantrelGraphDefinition graph;
        graph.m_strStackedField = c.stacked;
        CZYVDataDefinition definition;
        definition.m_bGraphMode = c.graph;
        definition.SetGraphDefinition(&graph);
        definition.m_strReportRankings = c.rankings;
        definition.m_strReportSubType = c.subType;
        folder.PrepareIntervalDefinition(&definition);
        EXPECT_EQ(definition.m_iNumberOfRows, c.rows);
        definition.SetGraphDefinition(nullptr);
    }
}

TEST(SysCollInstall, TheComponentsDataManagerTakesLibraryFileMemberAndSystemFromTheDefinition)
{
    InstallSysColl();
    struct Case
    {
        const char* name;
        const char* library;
        const char* member;
        const char* collection;
        const char* current;
        const char* expectedLibrary;
        const char* expectedMember;
    } cases[] = {
        {"all named", "QPFRDATA", "Q001", "Q002", "Q003", "QPFRDATA", "Q001"},
        {"collection for the member", "", "", "Q002", "Q003", "COLLIB", "Q002"},
        {"current member last", "QPFRDATA", "", "", "Q003", "QPFRDATA", "Q003"},
        {"no member", "QPFRDATA", "", "", "", "QPFRDATA", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CZYVDataDefinition definition("SIMHOST", c.library, "QAPMJOBMI", c.member);
        definition.m_strLibraryName = c.library;
        definition.m_strMemberName = c.member;
        definition.m_strCollectionLib = "COLLIB";
        definition.m_strCollectionName = c.collection;
        definition.m_strCurMember = c.current;
        CDataManagerRequest request;
        request.pDefinition = &definition;
        std::unique_ptr<CODBCDataManager> made(CreateComponentDataManager(request));
        auto* manager = dynamic_cast<CZYVDataManager*>(made.get());
        ASSERT_NE(manager, nullptr) << "component 5's reports get the system-collection manager";
        EXPECT_EQ(manager->m_strLibraryName, c.expectedLibrary);
        EXPECT_EQ(manager->m_strFileName, "QAPMJOBMI");
        EXPECT_EQ(manager->m_strMemberName, c.expectedMember);
        EXPECT_EQ(manager->m_strSystemName, "SIMHOST");
    }
    // Without a definition the names stay the base's.
    const CODBCDataManager plain(nullptr, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    const CZYVDataManager bare(nullptr, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    EXPECT_EQ(bare.m_strLibraryName, plain.m_strLibraryName);
    EXPECT_EQ(bare.m_strMemberName, plain.m_strMemberName);
    EXPECT_EQ(bare.m_strSystemName, plain.m_strSystemName);
}

TEST(SysCollInstall, AUserReportTakesItsCollectionsStateAndWithoutOneKeepsTheDefaults)
{
    InstallSysColl();
    CReportCatalogEntry entry;
    entry.m_strTitle = "My jobs";
    entry.m_strSQL = "SELECT JBNAME FROM <<LIBNAME>>/QAPMJOBMI";
    const CZYVDataDefinition fresh;

    CFolderZYVUserReport alone(nullptr, &entry);
    std::unique_ptr<CVantrelQueryDefinition> plain(alone.CreateDefinition());
    auto* own = dynamic_cast<CZYVDataDefinition*>(plain.get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_strCPC, fresh.m_strCPC);
    EXPECT_EQ(own->m_bSummarized, fresh.m_bSummarized);
    EXPECT_EQ(own->CVantrelQueryDefinition::m_strDuration, fresh.CVantrelQueryDefinition::m_strDuration);

    // Under a summarised collection listed with 15-minute intervals.
    CFolderZYVCol collection(nullptr, "QPFRDATA", "Q001000000", "SIMHOST", false);
    std::string flags(100, '0');
    for (int position : {0, 2, 3, 4, 18, 54, 14, 15, 16, 17, 62, 67})
        flags[static_cast<size_t>(position)] = '1';
    collection.SetCollectionRow(CFolderZYVCol::kListed, "text", flags.c_str(), "740", "38", "15",
                                "2026-12-01-00.00.00.000000", "2026-12-01-01.00.00.000000", "SIMHOST", "P9", false,
                                "Tuesday");
    collection.GetCollectionInfo().m_strAssignedCores = "4";
    CFolderZYVUserReport under(&collection, &entry);
    std::unique_ptr<CVantrelQueryDefinition> made(under.CreateDefinition());
    own = dynamic_cast<CZYVDataDefinition*>(made.get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_strCPC, "4");
    EXPECT_TRUE(own->m_bSummarized);
    EXPECT_EQ(TextToDouble(own->CVantrelQueryDefinition::m_strDuration), 900.0) << "the interval in seconds";
    EXPECT_EQ(own->m_iReportType, fresh.m_iReportType) << "a user report keeps its own report type";
}
