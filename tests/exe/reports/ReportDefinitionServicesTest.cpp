// What report definitions ask of the report definitions' subsystem through their link.
#include "ReportDefinitionServices.h"

#include "CodeLookups.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "WaitBuckets.h"

#include <gtest/gtest.h>

namespace
{
class ReportDefinitionServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeWaitBucketCache();
        SetReportDefinitionLink(nullptr);
        m_app = std::make_unique<SqlTestAppWnd>("", "");
    }
    void TearDown() override
    {
        SetReportDefinitionLink(nullptr);
        FreeWaitBucketCache();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
};

TEST_F(ReportDefinitionServicesTest, StartRegistersTheLinkThatDefinitionsUse)
{
    CVantrelQueryDefinition before;
    EXPECT_EQ(before.GetReportVersionFilter(), "") << "without the link a definition has only its own condition";
    EXPECT_TRUE(before.LoadEnums().empty());
    InstallReportDefinitions();
    ASSERT_NE(GetReportDefinitionLink(), nullptr);
    CVantrelQueryDefinition definition;
    EXPECT_EQ(definition.GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER = 0)");
    definition.m_strCategoryVersionSQL = " AND SQRYVER = 3";
    EXPECT_EQ(definition.GetReportVersionFilter(), " AND SQRYVER = 3");

    // The code descriptions come from the UI catalogue, once per definition.
    const std::vector<CString> enums = definition.LoadEnums();
    ASSERT_FALSE(enums.empty());
    EXPECT_EQ(enums.front(), "0 - Not waiting");
    for (const CString& line : enums)
        EXPECT_EQ(line.Find("RESERVED"), -1);
    definition.m_arrEnums = {"kept"};
    EXPECT_EQ(definition.LoadEnums(), std::vector<CString>{"kept"});
}

TEST_F(ReportDefinitionServicesTest, CollectionLibrariesAndTheirReleases)
{
    InstallReportDefinitions();
    CVantrelQueryDefinition definition("SYS", "DEFLIB", "", "");
    definition.m_vecOfCollections = {"A/C1(741)", "B/C2", "C3"};
    EXPECT_EQ(definition.GetCollectionLibrary("X/C1"), "A");
    EXPECT_EQ(definition.m_ReportRecord.m_strReportOSVRM, "740");
    EXPECT_EQ(definition.m_ReportRecord.m_strReportCreatedOnVRM, "740");
    EXPECT_EQ(definition.GetCollectionLibrary("C2"), "B");
    EXPECT_EQ(definition.GetCollectionLibrary("C9"), "DEFLIB");
    EXPECT_EQ(definition.GetCollectionLibrary("C3"), "DEFLIB") << "an entry without a library";

    CVantrelQueryDefinition product;
    EXPECT_EQ(product.GetDefinitionSourceText(), "") << "a product report without category, subtype and id";
    product.m_iComponentType = 1;
    product.m_ReportRecord.m_strReportCategory = "JOBS";
    product.m_ReportRecord.m_strReportSubType = "A";
    product.m_ReportRecord.m_strReportID = "12";
    product.m_ReportRecord.m_strMinVRM = "710";
    product.m_ReportRecord.m_strMaxVRM = "999";
    const CString source = product.GetDefinitionSourceText();
    EXPECT_TRUE(source.Q().startsWith(QStringLiteral("Vantrel-supplied "))) << source.ToStdString();
    EXPECT_TRUE(
        source.Q().endsWith(QStringLiteral("/KelvVK.mdb QAZKMSQL table VK JOBS A  SREFNO 12 Min VRM 710 Max VRM 999")))
        << source.ToStdString();
    EXPECT_EQ(CReportDefinitionServices::GetShortSourceText(product), "KelvVK.mdb QAZKMSQL table JOBS A 12");
    product.m_strSystemName = "SYS";
    product.m_ReportRecord.m_strReportCreatedOnVRM = "750";
    product.m_ReportRecord.m_strReportRankings = "TOP";
    EXPECT_EQ(CReportDefinitionServices::GetReportKey(product), "VK_SYS_A_750_TOP_12");

    CVantrelQueryDefinition host("SYS", "", "", "");
    host.m_strDefinitionSource = "ZKMREPORTS";
    host.m_bIsUserDefined = 1;
    host.m_iComponentType = 1;
    EXPECT_TRUE(
        host.GetDefinitionSourceText().Q().startsWith(QStringLiteral("User-defined SYS ZKMREPORTS/QAZKMSQL table VK")));
}

TEST_F(ReportDefinitionServicesTest, WaitBucketsOfTheReportRelease)
{
    InstallReportDefinitions();
    CVantrelQueryDefinition definition("LOCAL_SQLITE", "", "", "");
    definition.m_iDataSourceKind = 1;
    EXPECT_EQ(definition.GetWaitBucketTable(), nullptr) << "no buckets for local data";
    CVantrelQueryDefinition report("LOCAL_HOSTLESS", "", "", "");
    report.SetReportOSVRM("750");
    const CWaitBucketList* table = report.GetWaitBucketTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table, GetWaitBuckets("750", nullptr)) << "the list of the report's release";
    EXPECT_GT(table->size(), 1u);
    EXPECT_EQ(report.m_ReportRecord.m_strReportCreatedOnVRM, "750");
    CVantrelQueryDefinition same("LOCAL_HOSTLESS", "", "", "");
    same.SetReportCreatedOnVRM("750");
    EXPECT_EQ(same.GetWaitBucketTable(), table) << "shared per system and release";

    CDrillDownMenuEntry entry;
    entry.m_iFirstID = 40000;
    entry.m_strCount = "3";
    report.m_vecDrillDownMenu = {entry, entry};
    report.m_vecDrillDownMenu[1].m_iFirstID = 40100;
    EXPECT_EQ(CReportDefinitionServices::FindDrillDownEntry(report, 40000), nullptr);
    EXPECT_EQ(CReportDefinitionServices::FindDrillDownEntry(report, 40103), &report.m_vecDrillDownMenu[1]);
    EXPECT_EQ(report.m_iDrillDownIndex, 1);
    EXPECT_EQ(CReportDefinitionServices::FindDrillDownEntry(report, 40104), nullptr);
}
} // namespace
