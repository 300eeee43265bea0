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
