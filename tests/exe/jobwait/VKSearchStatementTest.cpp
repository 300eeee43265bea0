// The job-wait collection search: each search type's statement and title from the dialog's
// values, and the dialog's own rules (captions, the enabling of the types, the interval
// statement and the stored history).
#include "VKSearchStatement.h"
#include "SearchHistory.h"
#include "VKJobSearchBrowseDlg.h"
#include "VKJobSearchCollectionDlg.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kAllMarkers =
    "WHERE T <<TYPESEARCH>> <<TIMESEARCH>> AND J<<JOBSEARCH>> AND S<<SBSSEARCH>> AND P<<POOLSEARCH>> AND "
    "U<<USERSEARCH>> AND <<PGMSEARCH>> AND <<MODSEARCH>> AND <<PROCSEARCH>> AND Q<<SQLSEARCH>> AND "
    "C<<TASKCNTSEARCH>> AND W<<WAITOBJSEARCH>> AND H<<QROSEARCH>> AND I<<PLANIDSEARCH>>";

TEST(VKSearchStatementTest, EachTypeFillsItsMarkersAndTitle)
{
    struct Case
    {
        const char* name;
        int type;
        const char* value;
        const char* second;
        const char* procedure;
        bool startsWith;
        const char* holds;
        const char* title;
    } cases[] = {
        {"job starts with, underscore escaped", 0, "A_B", "", "", true, "J LIKE 'A\\_B%' ESCAPE '\\'",
         "Job or task name starts with A_B  Tasks included  Secondary threads excluded"},
        {"subsystem contains", 1, "QBATCH", "", "", false, "S LIKE '%QBATCH%' ESCAPE '\\'",
         "Subsystem name contains QBATCH  Tasks included  Secondary threads excluded"},
        {"pool as its number", 2, "2x", "", "", false, "P = 2 ", "Pool = 2x  Tasks included"},
        {"user with an apostrophe", 3, "O'B", "", "", false, "U LIKE '%O''B%' ESCAPE '\\'",
         "Current user profile contains O'B"},
        {"call stack, module alone", 4, "", "QSQ", "", false, " 1=1 AND  MODNAME LIKE '%QSQ%' ESCAPE '\\' AND  1=1",
         "Call stack search  Module name contains QSQ"},
        {"SQL text", 5, "SELECT", "", "", true, "Q LIKE 'SELECT%' ESCAPE '\\'", "SQL Statement = SELECT"},
        {"task count", 6, "1234", "", "", false, "C = 1234 ", "Taskcount = 1234"},
        {"task count that is no number", 6, "12' OR 1=1", "", "", false, "C = 12 ", "Taskcount = 12' OR 1=1"},
        {"wait object with an enum", 7, "QSYS", "5", "", false, "W LIKE '%QSYS%' ESCAPE '\\'  AND BLOCKENUM = 5",
         "Wait object name contains QSYS  Enum = 5"},
        {"wait object, enum alone", 7, "", "12", "", false, "W LIKE '%%' ESCAPE '\\'  AND BLOCKENUM = 12",
         "  Enum = 12  Tasks included"},
        {"Java call stack anywhere, quoted and escaped", 8, "", "", "ru_n'", true,
         " JSJVMETHOD LIKE '%ru\\_n''%' ESCAPE '\\'", "Q7 call stack starts with ru_n'"},
        {"QRO hash", 9, "0A1B", "", "", false, "H LIKE '%0A1B%' ESCAPE '\\'", "QRO hash = 0A1B"},
        {"plan ID without a value", 10, "", "", "", false, "I = 0", "Plan ID = "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VKSearchRequest request;
        request.type = c.type;
        request.value = c.value;
        request.moduleOrEnum = c.second;
        request.procedure = c.procedure;
        request.startsWith = c.startsWith;
        CString title;
        const CString sql = VKSearchStatement::Build(request, kAllMarkers, title);
        EXPECT_NE(sql.Find(c.holds), -1) << sql.ToStdString();
        EXPECT_EQ(title.Find(c.title), 0) << title.ToStdString();
        EXPECT_EQ(sql.Find("<<TYPESEARCH>>"), -1);
        EXPECT_EQ(sql.Find("<<TIMESEARCH>>"), -1);
    }
}

TEST(VKSearchStatementTest, KindsOfThreadsTimeWindowAndCaseFollowTheOptions)
{
    VKSearchRequest request;
    request.value = "QZDA";
    request.includeTasks = false;
    request.includeSecondaries = true;
    request.caseSensitive = true;
    CString title;
    CString sql = VKSearchStatement::Build(request, kAllMarkers, title);
    EXPECT_NE(sql.Find("T  IN ('P', 'S')  AND"), -1) << sql.ToStdString();
    EXPECT_NE(title.Find("  Tasks excluded  Secondary threads included  Case sensitive search"), -1);
    request.start = "2026-01-05-10.00.00.000000";
    request.end = "2026-01-05-11.00.00.999999";
    sql = VKSearchStatement::Build(request, kAllMarkers, title);
    EXPECT_NE(sql.Find(" AND istarttod >= timestamp('2026-01-05-10.00.00.000000') AND  iendtod <= "
                       "timestamp('2026-01-05-11.00.00.999999') "),
              -1)
        << sql.ToStdString();
    // One end alone is no window.
    request.end.Empty();
    sql = VKSearchStatement::Build(request, kAllMarkers, title);
    EXPECT_EQ(sql.Find("istarttod"), -1);
}

TEST(VKSearchStatementTest, TheDialogsCaptionsTypesAndIntervalStatement)
{
    EXPECT_EQ(CVKJobSearchCollectionDlg::SearchCaption(0, false), "Job contains:");
    EXPECT_EQ(CVKJobSearchCollectionDlg::SearchCaption(3, true), "Current user starts with:");
    EXPECT_EQ(CVKJobSearchCollectionDlg::SearchCaption(6, true), "Taskcount:");
    EXPECT_EQ(CVKJobSearchCollectionDlg::SearchCaption(10, false), "Plan ID:");

    const std::vector<CString> seven{"L/A(740)", "L/B(740)", "L/C", "L/D", "L/E", "L/F", "L/G"};
    CVKJobSearchCollectionDlg dialog("SYS", seven, "710", nullptr, "X", nullptr);
    EXPECT_EQ(dialog.m_strCollections, "L/A(740), L/B(740), L/C, L/D, L/E, L/F, ...");
    ASSERT_EQ(dialog.m_vecOfCollections.size(), 6u);
    EXPECT_EQ(dialog.m_strLibrary, "L");
    EXPECT_EQ(dialog.m_strMember, "A");
    EXPECT_EQ(dialog.m_strSearchValue, "X");
    const CString union_ = CVKJobSearchCollectionDlg::IntervalStatement(dialog.m_vecOfCollections);
    EXPECT_NE(union_.Find("FROM (SELECT * FROM QTEMP/QAPYVKINTI_L_A UNION ALL SELECT * FROM QTEMP/QAPYVKINTI_L_B "
                          "UNION ALL"),
              -1)
        << union_.ToStdString();
    EXPECT_EQ(union_.Find("_G"), -1);
    EXPECT_NE(
        CVKJobSearchCollectionDlg::IntervalStatement({"L/A"}).Find("FROM QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>>"),
        -1);

    // Without a flags record the file types are off; the release decides QRO hash and plan ID.
    for (int type : {4, 5, 8, 9, 10})
        EXPECT_FALSE(dialog.IsTypeEnabled(type)) << type;
    EXPECT_TRUE(dialog.IsTypeEnabled(0));
    dialog.m_strVRM = "730";
    EXPECT_TRUE(dialog.IsTypeEnabled(9));
    EXPECT_FALSE(dialog.IsTypeEnabled(10));
    dialog.m_strVRM = "740";
    EXPECT_TRUE(dialog.IsTypeEnabled(10));

    CVKJobSearchCollectionDlg noSlash("SYS", {"NOSLASH"}, "740", nullptr, CString(), nullptr);
    EXPECT_TRUE(noSlash.m_strLibrary.IsEmpty());
    EXPECT_TRUE(noSlash.m_strMember.IsEmpty());
}

TEST(VKSearchStatementTest, TheHistoryIsStoredInReverseAndReadBackNewestFirst)
{
    EXPECT_EQ(StoreSearchHistory({"A", "B"}), ";B;A");
    EXPECT_EQ(ParseSearchHistory(";B;A", 30), (std::vector<CString>{"A", "B"}));
    EXPECT_EQ(ParseSearchHistory("B;;A;", 30), (std::vector<CString>{"A", "B"}));
    std::vector<CString> forty;
    for (int i = 0; i < 40; ++i)
        forty.push_back(CString::Formatted("V%d", i));
    const std::vector<CString> shown = ParseSearchHistory(StoreSearchHistory(forty), 30);
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), "V0");
    EXPECT_EQ(shown.back(), "V29");
}

TEST(VKSearchStatementTest, APlanIDBrowseListsTheDecimalIdentifierOrNothing)
{
    const CString sql = "SELECT P FROM T WHERE CHAR(TRESERVE14) <<PLANIDSEARCH>>";
    EXPECT_NE(CVKJobSearchBrowseDlg::FillBrowseStatement(sql, 10, 1, 0, "").Find("CHAR(TRESERVE14) LIKE '%'"), -1);
    EXPECT_NE(CVKJobSearchBrowseDlg::FillBrowseStatement(sql, 10, 1, 0, "700012").Find("AND TRESERVE14 = 700012"), -1);
    EXPECT_NE(CVKJobSearchBrowseDlg::FillBrowseStatement(sql, 10, 1, 0, "7' OR '1").Find("AND 1=0"), -1);
}
} // namespace
