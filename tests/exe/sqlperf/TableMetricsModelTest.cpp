// The table-metrics statements and commands and the SQL-services definition, without a host.
#include "FolderMakers.h"
#include "FolderLinks.h"
#include "FolderSQCol.h"
#include "FolderSQLViewable.h"
#include "FolderSQSection.h"
#include "SQLServicesDataDefinition.h"
#include "SqlPerf.h"
#include "TableMetricsStatements.h"

#include <gtest/gtest.h>

#include <memory>

TEST(TableMetricsStatements, NamesAreLiteralsAndAnEmptyUsedSpaceGivesNoShare)
{
    const CString tables = TableMetricsStatements::LibraryTables("O'LIB");
    EXPECT_NE(tables.Find("WHERE SYSTEM_TABLE_SCHEMA = 'O''LIB' "), -1);
    EXPECT_EQ(tables.Find("'O'LIB'"), -1);
    EXPECT_NE(tables.Find("SSD_SPACEUSED / NULLIF(SSD_SPACEUSED + NONSSD_SPACEUSED, 0) * 100.00 AS SSDPCT"), -1);
    EXPECT_NE(tables.Find("--ENDWITH\r\n"), -1);
    EXPECT_EQ(tables.Right(28), " ORDER BY random_reads DESC ");
    const CString members = TableMetricsStatements::TableMembers("APPDATA", "ORD'HIST");
    EXPECT_NE(members.Find("AND A.TABLE_NAME = 'ORD''HIST'"), -1);
    EXPECT_EQ(members.Find("--ENDWITH"), -1);

    EXPECT_EQ(TableMetricsStatements::ChangeTableUnit("APPDATA", "ITEMS", "*SSD"),
              "QSYS/CHGPF FILE(APPDATA/ITEMS) UNIT(*SSD)");
    EXPECT_EQ(TableMetricsStatements::ChangeMemberUnit("APPDATA", "ORDHIST", "Y2025", "*ANY"),
              "QSYS/CHGPFM FILE(APPDATA/ORDHIST) MBR(Y2025) UNIT(*ANY)");
    EXPECT_EQ(TableMetricsStatements::DeleteTable("APPDATA", "ITEMS"), "QSYS/DLTF FILE(APPDATA/ITEMS) RMVCST(*REMOVE)");
    EXPECT_EQ(TableMetricsStatements::RemoveMember("APPDATA", "ORDHIST", "Y2026"),
              "QSYS/RMVM FILE(APPDATA/ORDHIST) MBR(Y2026)");
    // A name that is no CL word cannot add a parameter.
    EXPECT_EQ(TableMetricsStatements::DeleteTable("APPDATA", "A) X(Y").Find(") X(Y)"), -1);
}

TEST(SQLServicesDataDefinition, TheJobNameSplitsOnlyInItsQualifiedForm)
{
    struct Case
    {
        const char* text;
        bool split;
        const char* number;
        const char* user;
        const char* name;
    };
    const Case cases[] = {
        {"123456/USERA/JOBA", true, "123456", "USERA", "JOBA"},
        {"12345/USERA/JOBA", false, "", "", ""},
        {"123456USERAJOBA", false, "", "", ""},
        {"123456/USERA", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases)
    {
        CSQLServicesDataDefinition::QualifiedJob job;
        EXPECT_EQ(CSQLServicesDataDefinition::SplitJobName(c.text, job), c.split) << c.text;
        if (!c.split)
            continue;
        EXPECT_EQ(job.number, c.number);
        EXPECT_EQ(job.user, c.user);
        EXPECT_EQ(job.name, c.name);
    }
}

TEST(SQLServicesDataDefinition, EveryWayOfMakingOneGivesComponent13)
{
    InstallSqlPerf();
    CSQLServicesDataDefinition definition("SIMHOST", "QSYS2", "PTF_INFO", "");
    EXPECT_EQ(definition.m_iComponentType, 13);
    std::unique_ptr<CSQLServicesDataDefinition> clone(definition.Clone());
    EXPECT_EQ(clone->m_iComponentType, 13);
    EXPECT_EQ(clone->m_strFileName, "PTF_INFO");
    const CRuntimeClass* byName = CRuntimeClass::FromName("CSQLServicesDataDefinition");
    ASSERT_NE(byName, nullptr);
    std::unique_ptr<CObject> made(byName->CreateObject());
    auto* created = dynamic_cast<CSQLServicesDataDefinition*>(made.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->m_iComponentType, 13);
}

TEST(TableMetricsInstall, ALibraryFolderGetsALibraryLevelCollectionAndItsSection)
{
    InstallSqlPerf();
    FolderMakeArgs args;
    args.system = "SIMHOST";
    args.library = "APPDATA";
    std::unique_ptr<CFolder> collection(CFolderMakers::Make(FolderRole::TableStatisticsCollection, "SQ", args));
    auto* own = dynamic_cast<CFolderSQCol*>(collection.get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_iKind, 999);
    EXPECT_EQ(own->GetValue(0), "APPDATA");
    EXPECT_EQ(own->GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(999))");
    args.parent = collection.get();
    args.folderType = 49;
    args.collection = "999";
    std::unique_ptr<CFolder> section(CFolderMakers::Make(FolderRole::TableStatisticsSection, "SQ", args));
    auto* sq = dynamic_cast<CFolderSQSection*>(section.get());
    ASSERT_NE(sq, nullptr);
    EXPECT_EQ(sq->m_iKind, 999);
    // A library-level section lists no snapshot tables.
    EXPECT_EQ(CFolderSQSection::TablesCondition(sq->m_iKind, "APPDATA"), "");
}

TEST(FolderSQLViewable, ShowsTheWholeFileAndItsPropertiesAndBuildsTheReportMenuFromBothIds)
{
    CFolderReportLinks& links = FolderReportLinks();
    const auto savedMenu = links.buildReportContextMenu;
    std::vector<CString> shown;
    ObjectPropertiesSheetLink().Set([&](CFolder&, const CString& library, const CString& file, const CString&,
                                        const CString&, const CString& text, int)
                                    { shown.push_back(library + "|" + file + "|" + text); });
    std::vector<std::pair<UINT, UINT>> menus;
    links.buildReportContextMenu = [&](CMenu&, UINT id, UINT variant, BOOL, IVantrelWindow*, BOOL, BOOL, BOOL) -> CMenu*
    {
        menus.emplace_back(id, variant);
        return nullptr;
    };
    CFolderSQLViewable named(nullptr, "A", "B", "BSHORT");
    CFolderSQLViewable longOnly(nullptr, "APPDATA", "ORDER_HISTORY", "");
    EXPECT_EQ(named.GetSQL(), "SELECT * FROM A/B");
    EXPECT_EQ(longOnly.GetSQL(), "SELECT * FROM APPDATA/ORDER_HISTORY");
    named.DisplayProperties(nullptr);
    longOnly.DisplayProperties(nullptr);
    EXPECT_EQ(shown, (std::vector<CString>{"A|BSHORT|B", "APPDATA|ORDER_HISTORY|ORDER_HISTORY"}));
    named.BuildPopupMenu(nullptr, TRUE, 0);
    EXPECT_EQ(menus, (std::vector<std::pair<UINT, UINT>>{{5239u, 5240u}}));
    ObjectPropertiesSheetLink().Set(nullptr);
    links.buildReportContextMenu = savedMenu;
}
