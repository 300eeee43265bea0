// The system properties sheet's texts without a window: the Java and installation lines, the
// host's release, the client-job value rules, the GETSRVCFG answer and the problem-report
// mail link.
#include "ActiveJobPageLocks.h"
#include "AppPropertiesTexts.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <gtest/gtest.h>

namespace
{
TEST(SystemPropertiesTexts, JavaLinesNoteTheRequiredLevelBelowOnePointFive)
{
    const struct
    {
        const char* version;
        const char* line;
    } rows[] = {
        {"1.4.2", "Java version: 1.4.2.  Required level is 1.5 or higher."},
        {"17.0.2", "Java version: 17.0.2"},
        {"1.5", "Java version: 1.5"},
        {"UNKNOWN", "Java version: UNKNOWN.  Required level is 1.5 or higher."},
        {"abc", "Java version: abc.  Required level is 1.5 or higher."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(JavaVersionLine(row.version), row.line) << row.version;
}

TEST(SystemPropertiesTexts, InstallHistoryIsSortedWithoutCaseAndSkipsIncompleteRecords)
{
    const CString longName(QChar('k'), 255);
    const std::vector<InstallRecord> records = {
        {"b-build", "1", "7.4.1", "/opt/vantrel"}, {"A-build", "0", "", "/opt/old"},
        {"empty status", "", "7.4", "/opt/x"},     {"empty location", "1", "7.4", ""},
        {"comma,key", "1", "7.4", "/opt/y"},       {"c", "1", "7,5", "/opt/z"},
        {longName, "1", "7.5", "/opt/long"},
    };
    EXPECT_EQ(InstallHistoryText(records), "INSTALL FAILED: A-build\r\n  Unknown - /opt/old\r\n"
                                           "INSTALLED: b-build\r\n  7.4.1 - /opt/vantrel\r\n"
                                           "INSTALLED: " +
                                               longName + "\r\n  7.5 - /opt/long\r\n");
    EXPECT_EQ(InstallHistoryText({}), "");
}

TEST(SystemPropertiesTexts, AThreeCharacterReleaseShowsAsVersionAndRelease)
{
    EXPECT_EQ(ReleaseLevelText("750"), "7.5");
    EXPECT_EQ(ReleaseLevelText("7500"), "7500");
    EXPECT_EQ(ReleaseLevelText(""), "");
    EXPECT_EQ(EnginePtfLine("QPYSTRVK", "*PGM", "UNKNOWN"), "  QPYSTRVK  QSYS      -*PGM: UNKNOWN\r\n");
}

// A console's text from its three command outputs: the version's quoting and blanks folded,
// model and serial from the product data, the BIOS level; without "Version:" nothing.
TEST(SystemPropertiesTexts, AConsolesTextComesFromItsVersionProductDataAndBios)
{
    const struct
    {
        const char* version;
        const char* productData;
        const char* bios;
        const char* text;
    } rows[] = {
        {"\"version= Version: 10\n Release: 3.0\n Service Pack: 0\n\",\"base_version=V10R3\n\"\n",
         "*TM 7042-CR9\n*SE 21ABCDE\n", "\"bios=2.10\"\n",
         "Version: 10\r\nRelease: 3.0\r\nService Pack: 0\r\nBase Version: V10R3\r\nModel Type: 7042-CR9\r\n"
         "Serial Number: 21ABCDE\r\nBIOS: 2.10\r\n"},
        {"Version: 9   \n", "", "", "Version: 9"},
        {"no version here\n", "*TM 7042-CR9\n", "\"bios=2.10\"", ""},
        {"Version: 11\n", "*SE 1", "", "Version: 11Serial Number: 1"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ConsoleServerText(row.version, row.productData, row.bios), row.text) << row.version;
    EXPECT_EQ(PellorServerText("vios1", "412", "2026-11-02 10:15:00", "4.1.0.10"),
              "System: vios1\r\nBuild 412\r\nBuild timestamp: 2026-11-02 10:15:00\r\nPellor: 4.1.0.10");
}

TEST(SystemPropertiesTexts, ClientJobValuesAreSameOrInTheirRange)
{
    const struct
    {
        ClientJobValue kind;
        const char* value;
        bool valid;
        const char* repaired;
    } rows[] = {
        {ClientJobValue::Priority, "*SAME", true, "*SAME"},  {ClientJobValue::Priority, "0", false, "*SAME"},
        {ClientJobValue::Priority, "150", false, "*SAME"},   {ClientJobValue::Priority, "abc", false, "*SAME"},
        {ClientJobValue::Priority, "99", true, "99"},        {ClientJobValue::Priority, " *same ", false, "*SAME"},
        {ClientJobValue::TimeSlice, "1,000", true, "1,000"}, {ClientJobValue::TimeSlice, "100000000", false, "*SAME"},
        {ClientJobValue::Ccsid, "70000", false, "37"},       {ClientJobValue::Ccsid, "0", false, "37"},
        {ClientJobValue::Ccsid, "65535", true, "65535"},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(IsValidClientJobValue(row.kind, row.value), row.valid) << row.value;
        EXPECT_EQ(RepairClientJobValue(row.kind, row.value), row.repaired) << row.value;
    }
}

TEST(SystemPropertiesTexts, ServerConfigurationAnswersNeedNineTokensAndMatchingLevels)
{
    const CString objects = ServerConfigObjectList(1);
    const CString config = "001 050 QSYS QZKMVK QGPL QZKMVK 1 1 0";
    const ServerConfigAnswer full =
        ParseServerConfigAnswer(objects, "SI12345 *NONE SI22222 si33333 SI44444", "MA1 MA2 *NONE MA4 MA5", config);
    ASSERT_TRUE(full.IsComplete());
    EXPECT_EQ(full.m_vecConfig[0], "001");
    ASSERT_EQ(full.m_vecRows.size(), 5u);
    const auto row = [&](size_t i)
    {
        const ServerPtfRow& r = full.m_vecRows[i];
        return r.m_strProgram + "|" + r.m_strLibrary + "|" + r.m_strType + "|" + r.m_strPtf + "|" + r.m_strApar;
    };
    EXPECT_EQ(row(0), "QPYVORSKR|QSYS|*SRVPGM|SI12345|MA1");
    EXPECT_EQ(row(1), "QPYVKCOLL|QSYS|*SRVPGM||MA2");
    EXPECT_EQ(row(2), "QPYVKSQL|QSYS|*SRVPGM|SI22222|");
    EXPECT_EQ(row(3), "QPYVKSYS|QSYS|*SRVPGM|SI33333|MA4");
    EXPECT_EQ(row(4), "QPYSTRVK|QSYS|*PGM|SI44444|MA5");

    for (const char* tokens : {"1 50 QSYS QZKMVK QGPL QZKMVK 1 1", "1 50 QSYS QZKMVK QGPL QZKMVK 1 1 1 1"})
    {
        const ServerConfigAnswer wrong = ParseServerConfigAnswer(objects, "SI1", "MA1", tokens);
        EXPECT_FALSE(wrong.IsComplete()) << tokens;
        EXPECT_TRUE(wrong.m_vecRows.empty()) << tokens;
    }
    // More PTFs than APARs: the configuration stands, the list stays empty.
    const ServerConfigAnswer uneven = ParseServerConfigAnswer(objects, "SI1 SI2", "MA1", config);
    EXPECT_TRUE(uneven.IsComplete());
    EXPECT_TRUE(uneven.m_vecRows.empty());
    EXPECT_EQ(ServerConfigObjectList(5).GetLength(), 13 * 11);
    EXPECT_EQ(ServerConfigObjectList(16), "");
}

TEST(SystemPropertiesTexts, TheMailLinkCarriesTheWholeBodyWhateverItsCharacters)
{
    const CString main = "Client C12345\r\nVantrel.exe location: \r\n/opt/a&b#c%d?e\r\n";
    const CString server = "LPAR name: HOST1\r\n";
    const CString link = ProblemReportLink("support@example.com", "copy@example.com", main, server);
    const QUrl url(link.Q());
    ASSERT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "support@example.com");
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    EXPECT_EQ(query.queryItemValue("cc", QUrl::FullyDecoded), "copy@example.com");
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Vantrel issue");
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_EQ(body, ProblemReportBody(main, server).Q());
    EXPECT_TRUE(body.contains("/opt/a&b#c%d?e\r\n"));
    EXPECT_TRUE(body.endsWith("\r\nSERVER INFO: LPAR name: HOST1\r\n\r\n"));
    EXPECT_TRUE(body.startsWith("\r\nHello Vantrel!\r\n\r\nPLEASE MODIFY"));
    EXPECT_LT(ProblemReportBody(main, "").Find("SERVER INFO"), 0);
}
} // namespace

namespace
{
TEST(ActiveJobLocksTexts, OneSelectedObjectEnablesItsCommandsAndOnlyAFileItsTable)
{
    const struct
    {
        int selected;
        const char* type;
        bool object;
        bool table;
    } rows[] = {{1, "*FILE", true, true},  {1, "*LIB", true, false},   {1, "*MEM", false, false},
                {1, "QDDS", false, false}, {2, "*FILE", false, false}, {0, "", false, false}};
    for (const auto& row : rows)
    {
        const CActiveJobPageLocks::Enabling enabling = CActiveJobPageLocks::EnablingFor(row.selected, row.type);
        EXPECT_EQ(enabling.properties, row.object) << row.type << row.selected;
        EXPECT_EQ(enabling.objectLocks, row.object) << row.type << row.selected;
        EXPECT_EQ(enabling.objects, row.object) << row.type << row.selected;
        EXPECT_EQ(enabling.tables, row.table) << row.type << row.selected;
    }
    const CString columns =
        "SELECT OBJECT_NAME, OBJECT_LIBRARY, OBJECT_TYPE, OBJECT_ATTRIBUTE, LOCK_STATE, LOCK_STATUS, "
        "LOCK_COUNT, LOCK_SCOPE, MEMBER_LOCKS, MEMBER_NAME, MEMBER_LOCK_TYPE, ASP_NAME, ASP_NUMBER "
        "FROM TABLE(QSYS2 / JOB_LOCK_INFO(";
    EXPECT_EQ(CActiveJobPageLocks::LocksStatement("000007/QSECOFR/QPADEV0001", TRUE),
              columns + "'000007/QSECOFR/QPADEV0001')) WHERE LOCK_SCOPE = 'THREAD'  ORDER BY OBJECT_NAME ");
    EXPECT_EQ(CActiveJobPageLocks::LocksStatement("1/O'B/J", FALSE),
              columns + "'1/O''B/J')) WHERE LOCK_SCOPE <> 'THREAD'  ORDER BY OBJECT_NAME ");
}
} // namespace
