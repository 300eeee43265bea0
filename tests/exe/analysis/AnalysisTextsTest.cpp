// The analysis manager's texts without a host: the routine versions an install-state text
// carries and the statements that keep the host's collections cache.
#include "CollectionsCacheStatements.h"
#include "AnalysisParameterLists.h"
#include "RoutineVersionCache.h"
#include "NumberText.h"
#include "ServerRoutineMgr.h"

#include <gtest/gtest.h>

namespace
{
// An install-state text of the length with the entries from position 207.
CString InstallText(const CString& entries, int length)
{
    CString text = CString('0', 207) + entries;
    return text.GetLength() < length ? text + CString('0', length - text.GetLength()) : text.Left(length);
}

CString Entry(const char* version, const char* name)
{
    return CString(version) + CString(name) + CString(' ', 10 - CString(name).GetLength()) + " ";
}

TEST(AnalysisTextsTest, AnInstallTextLongerThan250CarriesTheVersionsUpToTheFirstBlankName)
{
    const CString three = Entry("003", "QZKMVKSUM3") + Entry("0  ", "qzkmcsa3") + Entry("abc", "QZKMGETJOB");
    const struct
    {
        const char* what;
        CString text;
        std::vector<std::pair<CString, CString>> expected;
    } cases[] = {
        {"250 characters carry none", InstallText(three, 250), {}},
        {"251 characters: the third entry is cut", InstallText(three, 251),
         {{"QZKMVKSUM3", "003"}, {"QZKMCSA3", "000"}, {"QZKMGETJOB", "000"}}},
        {"4000 characters: the list ends at the first blank name",
         InstallText(three + Entry("012", "") + Entry("009", "QZKMLATER"), 4000),
         {{"QZKMVKSUM3", "003"}, {"QZKMCSA3", "000"}, {"QZKMGETJOB", "000"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InstallTextVersions(c.text), c.expected);
    }
}

TEST(AnalysisTextsTest, VersionsAreThreeDigitsOrZeros)
{
    const std::pair<const char*, const char*> cases[] = {{"1", "001"}, {" 12", "012"}, {"999", "999"},
                                                         {"0", "000"}, {"abc", "000"}, {"1234", "000"},
                                                         {"", "000"},  {"-5", "000"}};
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(NormalizedRoutineVersion(version), expected) << version;
}

TEST(AnalysisTextsTest, AVersionBelongsToItsOwnSystemAndRoutineNameOnly)
{
    CRoutineVersionCache::Clear();
    CRoutineVersionCache::SetVersion("DEMO", "QZKMVKSUM3", "3");
    CRoutineVersionCache::SetVersion("XDEMO", "QZKMCSA3", "2");
    CRoutineVersionCache::SetVersion("DEMO_2", "QZKMGETJOB", "1");
    CRoutineVersionCache::SetVersion("DEMO", "A_B", "4");
    // Names that begin or end another's take nothing of its version.
    EXPECT_EQ(CRoutineVersionCache::Version("DEMO", "QZKMVKSUM"), -1);
    EXPECT_EQ(CRoutineVersionCache::Version("DEMO", "QZKMVKSUM33"), -1);
    EXPECT_EQ(CRoutineVersionCache::Version("DEMO_A", "B"), -1);
    EXPECT_EQ(CRoutineVersionCache::Version(" demo ", "qzkmvksum3"), 3);
    EXPECT_EQ(CRoutineVersionCache::Report("DEMO"),
              "\r\nStored procedure versions:\r\n  DEMO_A_B 004\r\n  DEMO_QZKMVKSUM3 003\r\n");
    CRoutineVersionCache::Clear();
    EXPECT_EQ(CRoutineVersionCache::Version("DEMO", "QZKMVKSUM3"), -1);
}

TEST(AnalysisTextsTest, ASituationsStatementTravelsAsALiteralWithItsFilterAndTheFilesInUpperCase)
{
    const struct
    {
        const char* statement;
        const char* filter;
        const char* expected;
    } cases[] = {
        {"SELECT 'A' AS X FROM T", "", "SELECT ''A'' AS X FROM T"},
        // The filter goes in after the doubling: its own apostrophes stay single.
        {"WHERE Q > <<FILTER>> AND N = 'x'", "5", "WHERE Q > 5 AND N = ''x''"},
        {"WHERE N = <<FILTER>> OR M = <<FILTER>>", "'B'", "WHERE N = 'B' OR M = 'B'"},
        {"FROM qtemp/qapyvktde_<<LIBNAME>> JOIN QaPyVkSts", "", "FROM qtemp/QAPYVKTDE_<<LIBNAME>> JOIN QAPYVKSTS"},
        // A name that begins a longer one ends up whole in upper case.
        {"FROM qapyvksqlh, qapyvksql", "", "FROM QAPYVKSQLH, QAPYVKSQL"},
    };
    for (const auto& c : cases)
    {
        CString statement = c.statement;
        CServerRoutineMgr::PrepareSituationSQL(statement, c.filter);
        EXPECT_EQ(statement, c.expected) << c.statement;
    }
    EXPECT_TRUE(CServerRoutineMgr::IsSituationAnalysis(" qzkmvka3"));
    EXPECT_FALSE(CServerRoutineMgr::IsSituationAnalysis("QZKMVKA"));
}

TEST(AnalysisTextsTest, FixedParameterListsAndTheirRefusals)
{
    using AnalysisParameterLists::Outcome;
    const auto entry = [](const char* library, const char* collection)
    { return PadOrTruncate(library, 10) + PadOrTruncate(collection, 10) + "750"; };
    const struct
    {
        const char* routine;
        std::vector<CString> entries;
        Outcome outcome;
        const char* text;
    } cases[] = {
        {"QZKMRUNDFU", {"C1"}, Outcome::Listed, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '<<COLTYPE>>'"},
        {"QZKMVKSUM3", {entry("L", "C1"), "C2"}, Outcome::Listed, "'<<LIBRARYXYZ>>', '<<COLLECTION>>'"},
        {"QZKMVKSUM3", {"C@1"}, Outcome::Refused, "Collection C@1 contains an '@'"},
        {"QZKMCDBKT", {}, Outcome::Listed, "'QUSRSYS'"},
        {"QZKMGVHPMB", {entry("LIBA", "COLL1"), entry("LIBA", "COLL2")}, Outcome::Listed,
         "'LIBA      ', 'COLL1     COLL2     '"},
        // Bare names take the library argument.
        {"QZKMGVHPMB", {"COLL1"}, Outcome::Listed, "'ARGLIB    ', 'COLL1     '"},
        {"QZKMGVHPMB", {}, Outcome::Refused, "Error: Select the collections to analyze."},
        // The dialogs' rules read the first collection: an empty list is refused before them.
        {"QZKMCSMJS", {}, Outcome::Refused, "Error: Select the collections to analyze."},
        {"QZKMGVSH2", {}, Outcome::Refused, "Error: Select the collections to analyze."},
        {"QZKMVKJSUM", {}, Outcome::Refused, "Error: Select the collections to analyze."},
        {"QZKMVKJSUM", {"C1"}, Outcome::NotFixed, ""},
        {"QZKMGVHPMB", {entry("A'B", "C1")}, Outcome::Refused, "Error: A'B"},
        {"QZKMGVHPMB", {entry("LIBA", "C1'--")}, Outcome::Refused, "Error: LIBA"},
        {"QZKMCSCONF", {"C1"}, Outcome::Listed, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '', 'Y'"},
        {"QZKMZGSBG", {"C1"}, Outcome::Listed, "'<<LIBRARYXYZ>>'"},
        {"QZKMVKMODI", {"C1"}, Outcome::Listed, "'<<LIBRARYXYZ>>', '*LAST'\r\n"},
        {"QZKMGV", {"C1"}, Outcome::NotFixed, ""},
        {"qzkmrundfu", {"C1"}, Outcome::NotFixed, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.routine);
        CString parms;
        CString refusal;
        EXPECT_EQ(AnalysisParameterLists::FixedList(c.routine, c.entries, "ARGLIB", parms, refusal), c.outcome);
        const CString& text = c.outcome == Outcome::Refused ? refusal : parms;
        EXPECT_EQ(text.Left(CString(c.text).GetLength()), c.text);
        if (c.outcome != Outcome::Listed)
        {
            EXPECT_EQ(parms, "");
        }
    }
    EXPECT_FALSE(AnalysisParameterLists::NeedsDiskBuckets("QZKMGV"));
    EXPECT_TRUE(AnalysisParameterLists::NeedsDiskBuckets("QZKMGVSS1"));
    EXPECT_TRUE(AnalysisParameterLists::AltersCollectionData("QZKMGVXRFA"));
}

TEST(AnalysisTextsTest, TheCacheKeyGivesItsComponentsLibrarysOrCollectionsStatements)
{
    const struct
    {
        const char* key;
        const char* release;
        bool accepted;
        std::vector<CString> sql;
    } cases[] = {
        {"VK", "740", true,
         {"DELETE FROM QUSRSYS/QAZKMLIBS WHERE COLTYPE = 'VK'", "DELETE FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK'"}},
        {"ZRLIB", "750", true, {}},
        {"PCLIB       COL", "750", true, {}},
        {"VKPERFLIB010COLLECT010", "750", true,
         {"UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNVKF4('PERFLIB010', 'COLLECT010') WHERE LIBNAME = 'PERFLIB010' "
          "AND COLNAME = 'COLLECT010' AND COLTYPE = 'VK'"}},
        {"CSmylib     q123456789", "750", true,
         {"UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('MYLIB', 'Q123456789') WHERE LIBNAME = 'MYLIB' AND "
          "COLNAME = 'Q123456789' AND COLTYPE = 'CS'"}},
        {"QXperfdata", "720", true,
         {"DELETE FROM QUSRSYS/QAZKMLIBS WHERE LIBNAME = 'PERFDATA' and COLTYPE = 'QX'",
          "DELETE FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'PERFDATA' and COLTYPE = 'QX'"}},
        {"GV          Q1", "750", true, {}},
        {"VKPERFLIB010COLLECT010", "710", true, {}},
        {"CSmylib    q1234", "750", false, {}},
        {"VKA'B       C1", "750", false, {}},
        {"VKLIB       C1'--", "750", false, {}},
        {"VK1LIB      C1", "750", false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        std::vector<CollectionsCacheStatement> statements;
        EXPECT_EQ(CollectionsCacheStatements(c.key, c.release, statements), c.accepted);
        std::vector<CString> sql;
        for (const auto& statement : statements)
            sql.push_back(statement.sql);
        EXPECT_EQ(sql, c.sql);
    }
}
} // namespace
