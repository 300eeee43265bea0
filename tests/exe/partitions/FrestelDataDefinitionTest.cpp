// The report definition of imported partition data: its column lists by the collection's
// counts, its disk selection, host, disk-name and ASP parameters, its titles and copies.
#include "CoreTestSupport.h"

#include "ASPSelection.h"
#include "FrestelDataDefinition.h"
#include "ReportDefinitionServices.h"
#include "VantrelPreferences.h"

namespace
{
CString Columns(int first, int last, bool dotNaming)
{
    CString list;
    for (int i = first; i <= last; ++i)
    {
        const CString f = CString::Formatted("F%d", i);
        if (!list.IsEmpty())
            list += ",";
        list += dotNaming ? "CASE WHEN INTERVAL IS NULL THEN " + f + " ELSE AVG(" + f + ") END AS " + f
                          : "CASE WHEN MAX(INTERVAL) IS NULL THEN TRIM(MAX(CHAR(" + f +
                                "))) ELSE  TRIM(CHAR(DEC(AVG(DOUBLE(" + f + ")), 15, 2))) END AS " + f;
    }
    return list;
}
} // namespace

TEST(FrestelColumnList, TheCountTheTokenNamesGivesTwoToFortyEightColumns)
{
    CFrestelDataDefinition::Counts counts;
    counts.disks = "5";
    counts.ioAdapters = "3";
    counts.fileSystems = "4";
    counts.network = "100";
    counts.fibreChannels = "1";
    struct Case
    {
        const char* token;
        int last; // F2 to F(last)
    };
    const Case cases[] = {{"DISKS", 6},  {"IOADAPT", 4}, {"JFSFILE", 5}, {"JFS", 5},
                          {"NETPKT", 49}, {"FCREAD", 3},  {"OTHER", 6}};
    for (const Case& c : cases)
        EXPECT_EQ(CFrestelDataDefinition::ExpandColumnList(CString("SELECT <<FNNN_") + c.token + ">> FROM T", counts,
                                                          true),
                  "SELECT " + Columns(2, c.last, true) + " FROM T")
            << c.token;
    // A count of 1, an empty one, 100 (the most is 48), slash naming; only the first token.
    CFrestelDataDefinition::Counts few;
    few.disks = "1";
    EXPECT_EQ(CFrestelDataDefinition::ExpandColumnList("<<FNNN_DISKS>>", few, false), Columns(2, 3, false));
    EXPECT_EQ(CFrestelDataDefinition::ExpandColumnList("<<FNNN_DISKS>>", {}, true), Columns(2, 3, true));
    few.disks = "100";
    EXPECT_EQ(CFrestelDataDefinition::ExpandColumnList("<<FNNN_DISKS>>,<<FNNN_NET>>", few, true),
              Columns(2, 49, true) + ",<<FNNN_NET>>");
    EXPECT_EQ(CFrestelDataDefinition::ExpandColumnList("SELECT <<FNNN_DISKS", few, true), CString("SELECT <<FNNN_DISKS"));
}

TEST(FrestelTitles, TheDiskNameLabelFollowsTheRememberedFilter)
{
    const std::pair<int, const char*> filters[] = {
        {0, "NOT LIKE '%power%'"}, {1, "LIKE '%power%'"}, {2, "LIKE '%'"}, {-1, "LIKE '%'"}};
    for (const auto& [preference, filter] : filters)
        EXPECT_EQ(CFrestelDataDefinition::DiskNameFilter(preference), CString(filter));
    const std::pair<const char*, const char*> labels[] = {{"LIKE '%power%'", " (EMC/PowerPath only)"},
                                                          {"NOT LIKE '%power%'", " (Excludes EMC/PowerPath)"},
                                                          {"LIKE '%'", ""},
                                                          {"", ""},
                                                          {"= 'hdisk2'", " (filtered on DISKNAME = 'hdisk2')"}};
    for (const auto& [filter, label] : labels)
        EXPECT_EQ(CFrestelDataDefinition::DiskNameLabel(filter), CString(label)) << filter;
}

class FrestelPrepareTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        InstallReportDefinitions();
        SetASPSelectionDialog(
            [this](IVantrelWindow*, CVantrelQueryDefinition&, bool, CASPChoice& choice)
            {
                ++m_asked;
                choice.m_strASP[0] = "1";
                return m_answer;
            });
    }
    void TearDown() override
    {
        SetASPSelectionDialog(nullptr);
        CoreTest::TearDown();
    }
    // A report over a disk collection of the three markers and the ASP condition.
    static void Fill(CFrestelDataDefinition& definition)
    {
        definition.m_strSQL = definition.m_strParameterizedSQL =
            "SELECT <<FNNN_DISKS>> FROM NMON/NMDISK_C001\r\nWHERE <<DSKSELECTION>> AND HOST = '<<HOST>>' AND DISKNAME "
            "<<DISKNAMEFILTER>>\r\n<<ASPFILTERING>> AND DSASP = <<DSASP>>";
        definition.m_counts.disks = "3";
        definition.m_strHostFilter = "LP01";
    }
    int m_asked = 0;
    bool m_answer = true;
};

TEST_F(FrestelPrepareTest, TheParametersAreFilledAndTheAspConditionIsCommentedOutUnlessAsked)
{
    CFrestelDataDefinition definition;
    Fill(definition);
    ASSERT_TRUE(definition.PrepareDefinition());
    const CString& sql = definition.m_strSQL;
    EXPECT_GE(sql.Find("SELECT " + Columns(2, 4, false) + " FROM"), 0) << sql.ToStdString();
    EXPECT_GE(sql.Find("WHERE 1=1 AND HOST = 'LP01' AND DISKNAME NOT LIKE '%power%'"), 0) << sql.ToStdString();
    EXPECT_GE(sql.Find("\r\n-- AND DSASP"), 0) << sql.ToStdString();
    EXPECT_EQ(m_asked, 0);
    EXPECT_EQ(definition.m_strParameterizedSQL, sql);
    // The title names the host and the disk-name filter; without the ASP filter no ASP.
    EXPECT_EQ(definition.FormatTitle("Disk busy<<DISKNAMELABEL>> on <<HOST>> for ASP <<DSASP>>", nullptr),
              CString("Disk busy (Excludes EMC/PowerPath) on LP01 "));

    // Asked with the preference on and a report of versions "0, 1"; a cancel stops the run.
    CVantrelPreferences::SetInt("PellorFilterASPs", 1, FALSE);
    for (const bool answer : {true, false})
    {
        m_answer = answer;
        CFrestelDataDefinition asked;
        Fill(asked);
        asked.m_strQRYVER = "0, 1";
        EXPECT_EQ(asked.PrepareDefinition() != FALSE, answer);
    }
    EXPECT_EQ(m_asked, 2);
}

TEST_F(FrestelPrepareTest, ACopyKeepsTheTimeRangeAndTheSavedFormKeepsTheVersions)
{
    CFrestelDataDefinition definition;
    Fill(definition);
    definition.m_strQRYVER = "0, 1";
    definition.m_strCurTimeStart = "2027-01-02-10.00.00.000000";
    definition.m_strCurTimeEnd = "2027-01-02-11.00.00.000000";
    std::unique_ptr<CVantrelQueryDefinition> copy(definition.CreateNewDefinition());
    auto* frestel = dynamic_cast<CFrestelDataDefinition*>(copy.get());
    ASSERT_NE(frestel, nullptr);
    EXPECT_EQ(frestel->m_strCurTimeStart, definition.m_strCurTimeStart);
    EXPECT_EQ(frestel->m_strCurTimeEnd, definition.m_strCurTimeEnd);
    EXPECT_TRUE(frestel->m_strQRYVER.IsEmpty());
    EXPECT_TRUE(frestel->m_strHostFilter.IsEmpty());
    EXPECT_TRUE(frestel->m_counts.disks.IsEmpty());
    EXPECT_EQ(frestel->m_iComponentType, 4);

    const CString saved = definition.DumpViewInfo();
    CFrestelDataDefinition restored;
    ASSERT_TRUE(restored.RestoreViewInfo(saved));
    EXPECT_EQ(restored.m_strQRYVER, CString("0, 1"));
}
