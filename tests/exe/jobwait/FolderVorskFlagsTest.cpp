// The flags text of a job-wait collection: status, warnings, letters, legend and clause.
#include "FolderVorskFlags.h"

#include <gtest/gtest.h>

namespace
{
// A flags text with "1" at the positions.
CString Flags(std::initializer_list<int> positions, int length = 45)
{
    QString text(length, '0');
    for (int p : positions)
        if (p < length)
            text[p] = '1';
    return CString(text);
}

TEST(FolderVorskFlagsTest, StatusAndWarnings)
{
    const struct
    {
        CString flags;
        const char* status;
    } cases[] = {
        {"", "CRITICAL FILES MISSING: INTI, TDE, PRC, STS, SYS, BKT"},
        {"-1", "NOT FOUND"},
        {Flags({9, 10, 11, 12, 13, 14, 26, 35, 37}), "Ready"},
        {Flags({9, 10, 11, 12, 13, 14, 26, 37}), "Ready - Missing: PROC"},
        {Flags({9, 10, 11, 13, 14, 20}), "SANITIZED - CRITICAL FILES MISSING: STS"},
    };
    for (const auto& c : cases)
    {
        CFolderVorskFlags flags;
        flags.SetFlags(c.flags, "750", "Q001");
        EXPECT_EQ(flags.GetStatusText(), c.status) << c.flags.Q().toStdString();
    }
    CFolderVorskFlags ready;
    ready.SetFlags(Flags({9, 10, 11, 12, 13, 14, 26, 35, 37}), "750", "Q001");
    const CString warnings = ready.GetStatusExplanation();
    EXPECT_TRUE(warnings.Q().startsWith("The optional files listed below are missing or empty"));
    EXPECT_EQ(warnings.Find("CRITICAL FILE"), -1);
    EXPECT_GE(warnings.Find("QAPYVKSQLO - SQL open cursor lists\n"), 0);
    EXPECT_EQ(warnings.Find("QAPYVKSQL - SQL statements"), -1);
    CFolderVorskFlags none;
    none.SetFlags("", "750", "Q001");
    EXPECT_TRUE(none.GetStatusExplanation().Q().startsWith(
        "CRITICAL FILES are missing or empty.  You will be uanable to run analyses and most graphs and reports won't "
        "work.\nQAPYVKINTI - Most graphs and reports - CRITICAL FILE\n"));
}

TEST(FolderVorskFlagsTest, LettersAndLegend)
{
    const struct
    {
        CString flags;
        const char* letters;
    } cases[] = {
        {"", ""},
        {Flags({8, 33, 34}), "Q7"},
        {Flags({8, 33}), "JVM, JVS"},
        {Flags({33, 34}), "JVS, JVT"},
        {Flags({26, 27, 28}), "SQLA"},
        {Flags({27}), "SQLO"},
        {Flags({26, 28}), "SQL, SQLP"},
        {Flags({0, 1, 2, 7, 39}), "SUM, Q7STK"},
        {Flags({17}), "STK"},
        {Flags({19, 43, 44}), "PBR, ISUMJ, CW"},
        {Flags({28, 33, 34, 40}, 30), "SQLP"},
    };
    for (const auto& c : cases)
    {
        CFolderVorskFlags flags;
        flags.SetFlags(c.flags, "750", "Q001");
        EXPECT_EQ(flags.GetAnalysesRun(), c.letters) << c.flags.Q().toStdString();
    }
    CFolderVorskFlags flags;
    flags.SetFlags(Flags({19, 42, 43}), "750", "Q001");
    EXPECT_EQ(flags.GetAnalysesDescription(),
              "ID - Interval details\nCW - Clients + Workers \nPBR - Pre-built rankings\n");
    CFolderVorskFlags empty;
    empty.SetFlags("", "750", "Q001");
    EXPECT_EQ(empty.GetAnalysesDescription(), "");
}

TEST(FolderVorskFlagsTest, VersionClause)
{
    const struct
    {
        CString flags;
        const char* extra;
        const char* clause;
    } cases[] = {
        {"", "", " AND (SQRYVER IS NULL OR SQRYVER IN(0, 3, 99, 27, 36)) "},
        {Flags({0, 1, 2, 3, 44, 19}), "", " AND (SQRYVER IS NULL OR SQRYVER IN(1, 3, 99, 21, 23, 25, 36, 51)) "},
        {Flags({21, 26, 25, 7, 41}), "52",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0, 3, 99, 26, 28, 43, 38, 35, 15, 34, 47, 52)) "},
        {Flags({8, 34, 6, 15, 16, 27, 28, 29, 22}), "",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0, 3, 99, 27, 5, 45, 14, 18, 20, 39, 40, 41, 36, 31, 34)) "},
    };
    for (const auto& c : cases)
    {
        CFolderVorskFlags flags;
        flags.SetFlags(c.flags, "750", "Q001");
        flags.m_strExtraReportVersions = c.extra;
        EXPECT_EQ(flags.GetReportVersions(), c.clause) << c.flags.Q().toStdString();
    }
    CFolderVorskFlags summarized;
    summarized.SetFlags(Flags({0, 1, 2, 3, 44}), "750", "Q001");
    EXPECT_TRUE(summarized.m_bSummarized);
    summarized.SetFlags(Flags({0, 1, 2, 3}), "750", "Q001");
    EXPECT_FALSE(summarized.m_bSummarized) << "parsed anew";
}
} // namespace
