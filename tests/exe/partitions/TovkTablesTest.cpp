// The console folders' statements and display rules, by analysis database kind.
#include "TovkTables.h"

#include <gtest/gtest.h>

using namespace TovkTables;

namespace
{
std::vector<std::string> Texts(const std::vector<CString>& statements)
{
    std::vector<std::string> texts;
    for (const CString& statement : statements)
        texts.push_back(statement.Q().toStdString());
    return texts;
}
} // namespace

TEST(TovkDeleteStatements, AConfigurationGoesWithItsCatalogueRowWhereTheDatabaseHasOne)
{
    const std::vector<std::string> host = Texts(ConfigurationDeleteStatements(0, "LIB1", "C1"));
    ASSERT_EQ(host.size(), 20u);
    EXPECT_EQ(host[0], "DELETE FROM QUSRSYS/TOVK_COLS WHERE COLNAME = 'C1' AND TYPE = 0");
    EXPECT_EQ(host[1], "DROP TABLE LIB1/TOVKCFGEth_C1");
    EXPECT_EQ(host[2], "DROP TABLE LIB1/TOVKCFGGEN_C1");
    EXPECT_EQ(host[19], "DROP TABLE LIB1/TOVKCFGVSWITCH_C1");

    const std::vector<std::string> sqlite = Texts(ConfigurationDeleteStatements(1, "LIB1", "C1"));
    ASSERT_EQ(sqlite.size(), 20u);
    EXPECT_EQ(sqlite[0], "DELETE FROM TOVK_COLS WHERE COLNAME = 'C1' AND TYPE = 0");
    EXPECT_EQ(sqlite[1], "DROP TABLE TOVKCFGEth_C1");

    const std::vector<std::string> other = Texts(ConfigurationDeleteStatements(2, "", "C1"));
    ASSERT_EQ(other.size(), 19u) << "no catalogue on kind 2";
    EXPECT_EQ(other[0], "DROP TABLE TOVKCFGEth_C1");
}

TEST(TovkDeleteStatements, AUtilisationCollectionDropsItsFiveTablesInOrder)
{
    EXPECT_EQ(Texts(UtilisationDropStatements(0, "L", "U1")),
              (std::vector<std::string>{"DROP TABLE L/TOVKUDDATA_U1", "DROP TABLE L/TOVKUDINTI_U1",
                                        "DROP TABLE L/TOVKUDLPAR_U1", "DROP TABLE L/TOVKUDPP_U1",
                                        "DROP TABLE L/TOVKUDSYS_U1"}));
    EXPECT_EQ(UtilisationDropStatements(1, "", "U1").front(), "DROP TABLE TOVKUDDATA_U1");
}

TEST(TovkDeleteStatements, NamesThatAreNoObjectNamesRunNothing)
{
    for (const char* collection : {"C1; DROP TABLE X", "O'BRIEN", "", "C 1"})
    {
        EXPECT_TRUE(ConfigurationDeleteStatements(0, "LIB1", collection).empty()) << collection;
        EXPECT_TRUE(UtilisationDropStatements(0, "LIB1", collection).empty()) << collection;
    }
    EXPECT_TRUE(ConfigurationDeleteStatements(0, "LIB1/X", "C1").empty());
    EXPECT_TRUE(UtilisationDropStatements(0, "", "U1").empty()) << "a host drop needs its library";
}

TEST(TovkListStatements, ManagedSystemsComeFromTheirTableAndCountsFromTheKindsTable)
{
    EXPECT_EQ(ManagedSystemStatement(0, kSystemSummary, "LIB1/", "C1").Q().toStdString(),
              "select NAME, STATE, TYPE_MODEL, SERIAL_NUM, CFG_SYS_PROC_UNITS, CURR_AVAIL_SYS_PROC_UNITS, CFG_SYS_MEM, "
              "CURR_AVAIL_SYS_MEM, IPADDR, IPADDR_SEC, ECNUMBER from LIB1/TOVKCFGMSYS_C1 ORDER BY NAME");
    const struct
    {
        int kind;
        const char* table;
    } counted[] = {
        {3, "TOVKCFGPPools_"}, {4, "TOVKCFGSLOTS_"}, {5, "TOVKCFGEth_"}, {6, "TOVKCFGVSCSI_"}, {7, "TOVKCFGVFC_"}};
    for (const auto& row : counted)
        EXPECT_EQ(ManagedSystemStatement(row.kind, kCPUPools, "", "C1").Q().toStdString(),
                  std::string("select MNAME, COUNT(*) AS TOTAL from ") + row.table + "C1 GROUP BY MNAME ORDER BY MNAME")
            << row.kind;
}

TEST(TovkListStatements, UtilisationCollectionsAreListedByTheCatalogueOfTheDatabaseKind)
{
    const std::string host = UtilisationStatement(0).Q().toStdString();
    EXPECT_EQ(host, "select TABLE_SCHEMA AS LIBNAME, SUBSTR(TABLE_NAME, 11) AS COLNAME, LAST_ALTERED_TIMESTAMP AS "
                    "GENDATE, SUBSTR(LONG_COMMENT, 1, 65) AS TOVK, SUBSTR(LONG_COMMENT, 66, 200) AS MFILTER from "
                    "QSYS2/SYSTABLES WHERE TABLE_NAME LIKE 'TOVKUDSYS_%' ORDER BY GENDATE DESC");
    EXPECT_EQ(UtilisationStatement(2).Q().toStdString(),
              "select 'SYSTEM' AS LIBNAME, SUBSTR(A.TABLE_NAME, 11) AS COLNAME, TIMESTAMP AS GENDATE, "
              "SUBSTR(COMMENTS, 1, 65) AS TOVK, SUBSTR(COMMENTS, 66, 200) AS MFILTER from ALL_TABLES A LEFT OUTER "
              "JOIN ALL_TAB_COMMENTS B ON A.TABLE_NAME = B.TABLE_NAME INNER JOIN user_objects ON object_name = "
              "A.TABLE_NAME WHERE A.TABLE_NAME LIKE 'TOVKUDSYS_%' ORDER BY GENDATE DESC");
    EXPECT_TRUE(UtilisationStatement(1).IsEmpty()) << "SQLite lists none";
}

TEST(TovkListStatements, ALibrarysConfigurationsNameTheLibraryAsALiteral)
{
    EXPECT_NE(ConfigurationsStatement("O'LIB").Find("TABLE_SCHEMA = 'O''LIB'"), -1);
}

TEST(TovkSections, CaptionsNameTheAnalysisSystemOnlyWhenItIsAnotherSystem)
{
    EXPECT_EQ(SectionCaption(kConfigurations, "HOST1", "CON1"), "Tovk Configurations (HOST1)");
    EXPECT_EQ(SectionCaption(kConfigurations, "CON1", "CON1"), "Tovk Configurations");
    EXPECT_EQ(SectionCaption(kUtilisation, "HOST1", "CON1"), "Tovk lslparutil statistics (HOST1)");
    EXPECT_EQ(SectionCaption(kSystemSummary, "HOST1", "CON1"), "System summary");
    EXPECT_EQ(SectionCaption(411, "HOST1", "CON1"), "") << "the live child has no caption";
    EXPECT_EQ(FindSection(kConfigurations)->menuId, 1380u);
    EXPECT_EQ(FindSection(kUtilisation)->menuId, 4992u);
    EXPECT_EQ(FindSection(kCPU)->menuId, 4958u);
}

TEST(TovkSections, ColumnListsSplitIntoTrimmedNames)
{
    const std::vector<CString> memory = SplitColumns(ColumnList(kMemory));
    ASSERT_EQ(memory.size(), 20u);
    EXPECT_EQ(memory[15], "CURR_AVAIL_NUM_SYS_HUGE_PAGES") << "the blank before its comma is trimmed";
    const std::vector<CString> network = SplitColumns(ColumnList(kNetwork));
    ASSERT_EQ(network.size(), 79u);
    EXPECT_EQ(network[7], "IPV4ADDR_ETH0");
    EXPECT_EQ(network[78], "TSO_ETH5");
    EXPECT_EQ(SplitColumns(ColumnList(kOverview)).size(), 10u);
    EXPECT_EQ(SplitColumns(ColumnList(kRemoteAccess)).size(), 22u);
}

TEST(TovkSections, ValuesAreShownAsTheListsShowThem)
{
    const struct
    {
        const char* raw;
        const char* shown;
    } values[] = {{"a\nb", "a\r\n   b"}, {"   lead", "lead"}, {"", ""}};
    for (const auto& value : values)
        EXPECT_EQ(ShownValue(value.raw), value.shown) << value.raw;
    const struct
    {
        const char* megabytes;
        const char* gigabytes;
    } sizes[] = {{"65536", "64.00"}, {"1536", "1.50"}, {"x", "0.00"}, {"", "0.00"}};
    for (const auto& size : sizes)
        EXPECT_EQ(Gigabytes(size.megabytes), size.gigabytes) << size.megabytes;
    const struct
    {
        const char* column;
        const char* raw;
        const char* shown;
    } lparValues[] = {{"CURR_MEM", "4096", "4.00"},           {"LOGICAL_SERIAL_NUM", "78A1B2C101", "78A1B2C"},
                      {"LPAR_ENV", "pellorserver", "Pellor"}, {"LPAR_ENV", "zebrunlinux", "Zebrun/Linux"},
                      {"LPAR_ENV", "Halvos", "Halvos"},       {"STATE", "4096", "4096"}};
    for (const auto& value : lparValues)
        EXPECT_EQ(LPARShownValue(value.column, value.raw), value.shown) << value.column;
    EXPECT_EQ(PartitionType("pellorserver"), "Pellor");
    EXPECT_EQ(PartitionType("zebrunlinux"), "Zebrun");
    EXPECT_EQ(PartitionType("Halvos"), "Halvos");
    EXPECT_EQ(PartitionType("other"), "");
}
