// The extract statement of the plan-cache extract dialog: whole texts for a hash filter and
// an advised-index filter, the filter line of every other kind, and the lists' clean-up.
#include "PCExtractFields.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
CPCExtractFields Fields(int kind, const CString& values, const CString& release = "750")
{
    CPCExtractFields fields;
    fields.m_strSourceLibrary = "SQLPERF";
    fields.m_strSourceFile = "PCSNAP1";
    fields.m_strLibrary = "MYLIB";
    fields.m_strTable = "PCSPLIT";
    fields.m_strVRM = release;
    fields.m_iFilterKind = kind;
    fields.ValueList(kind) = values;
    return fields;
}

std::vector<CString> Lines(const CString& sql)
{
    std::vector<CString> lines;
    int start = 0;
    for (int end = sql.Find("\r\n"); end >= 0; end = sql.Find("\r\n", start))
    {
        lines.push_back(sql.Mid(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, sql.GetLength()) << "the last line ends with CR LF";
    return lines;
}
} // namespace

TEST(PCExtractFields, AHashFilterCopiesTheMatchingExecutionsAndTheFilterRows)
{
    CPCExtractFields fields = Fields(CPCExtractFields::kQROHashes, "ab12, 9f,,  ");
    EXPECT_EQ(fields.BuildExtractSQL(),
              "CREATE TABLE MYLIB/PCSPLIT AS (\r\n"
              "with byqqucnt as (SELECT a.qqucnt, a.qqjnum FROM SQLPERF/PCSNAP1 A \r\n"
              "inner join SQLPERF/PCSNAP1 b on a.qqucnt=b.qqucnt and a.qqjnum=b.qqjnum \r\n"
              "inner join SQLPERF/PCSNAP1 C on a.qqucnt=C.qqucnt and a.qqjnum=C.qqjnum \r\n"
              "inner join SQLPERF/PCSNAP1 D on a.qqucnt=D.qqucnt and a.qqjnum=D.qqjnum \r\n"
              "WHERE a.qqrid=3019 and b.qqrid=1000 and c.qqrid=3014 and d.qqrid = 3006 and C.QQC83 IN('    AB12', "
              "'      9F')  group by a.qqucnt, a.qqjnum ) \r\n"
              "--ENDWITH\r\n"
              "SELECT * FROM SQLPERF/PCSNAP1 Z  where QQRID = 3018 UNION ALL \r\n"
              "select A.*  from SQLPERF/PCSNAP1 A  INNER JOIN BYQQUCNT B ON A.QQUCNT = B.QQUCNT AND A.QQJNUM  = "
              "B.QQJNUM ) WITH DATA\r\n");
    // The caller links with the list as the statement holds it.
    EXPECT_EQ(fields.m_strQROHashes, "'    AB12', '      9F'");
}

TEST(PCExtractFields, AnAdvisedIndexFilterMatchesQualifiedTableNames)
{
    CPCExtractFields fields = Fields(CPCExtractFields::kIndexAdviceTables, " applib/orders ");
    EXPECT_EQ(fields.BuildExtractSQL(),
              "CREATE TABLE MYLIB/PCSPLIT AS (\r\n"
              "with resbyqqucnt as (SELECT a.qqucnt, a.qqjnum FROM SQLPERF/PCSNAP1 A \r\n"
              "inner join SQLPERF/PCSNAP1 b on a.qqucnt=b.qqucnt and a.qqjnum=b.qqjnum \r\n"
              "WHERE a.qqrid=3019 and b.qqrid=1000 group by a.qqucnt, a.qqjnum ), \r\n"
              "advbyqqucnt as (select d.qqucnt, d.qqjnum from SQLPERF/PCSNAP1 d  where qqrid=3020 and qqidxa='Y' AND \r\n"
              "case when LENGTH(QVPTBL) > 10 THEN TRIM(QQPTLN) CONCAT '/' CONCAT QVPTBL ELSE TRIM(QQPTLN) CONCAT '/' "
              "CONCAT TRIM(QVPTBL) CONCAT ' (' CONCAT TRIM(QQPTMN) CONCAT ') ' END  IN('APPLIB/ORDERS') \r\n"
              "group by d.qqucnt, d.qqjnum) \r\n"
              "--ENDWITH\r\n"
              "SELECT * FROM SQLPERF/PCSNAP1 Z  where QQRID = 3018 UNION ALL \r\n"
              "select A.*  from SQLPERF/PCSNAP1 A  INNER JOIN RESBYQQUCNT B ON A.QQUCNT = B.QQUCNT AND A.QQJNUM  = "
              "B.QQJNUM INNER JOIN advbyqqucnt  C ON B.QQUCNT = C.QQUCNT AND B.QQJNUM  = C.QQJNUM ) WITH DATA\r\n");
}

TEST(PCExtractFields, EachKindWritesItsOwnCondition)
{
    const CString head = "WHERE a.qqrid=3019 and b.qqrid=1000 and c.qqrid=3014 and d.qqrid = 3006 and ";
    const CString tail = " group by a.qqucnt, a.qqjnum ) ";
    struct Case
    {
        const char* name;
        int kind;
        const char* values;
        const char* release;
        const char* condition;
    } cases[] = {
        {"hashes from 7.6", 0, "ab12", "760", "C.QQC301 IN('    AB12') "},
        {"a long hash is not cut", 0, "  0123456789AB", "760", "C.QQC301 IN('0123456789AB') "},
        {"no release", 0, "1", "", "C.QQC83 IN('       1') "},
        {"a release that is no number", 0, "1", "abc", "C.QQC83 IN('       1') "},
        {"exact and generic job names", 1, "QZDASOINIT, QPAD*", "750",
         "( C.QQJOB = 'QZDASOINIT' OR  C.QQJOB LIKE 'QPAD%') "},
        {"job numbers", 2, "123456, 654321", "750", "C.QQJNUM IN('123456', '654321') "},
        {"a comma without a blank stays in its value", 2, "123456,654321", "750", "C.QQJNUM IN('123456,654321') "},
        {"current users, a star is no wildcard", 3, "analyst, q*", "750", "B.QVC102 IN('ANALYST', 'Q*') "},
        {"plan ids", 4, "123456 42", "750", "A.QQJNUM CONCAT TRIM(CHAR(A.QQUCNT)) IN('123456 42') "},
        {"one program", 7, "payroll", "750", "( B.QQC103 = 'PAYROLL') "},
        {"apostrophes never reach the statement", 7, "PAY'ROLL, X') OR 1=1 --", "750",
         "( B.QQC103 = 'PAYROLL' OR  B.QQC103 = 'X) OR 1=1 --') "},
        {"apostrophes in job numbers", 2, "1'2", "750", "C.QQJNUM IN('12') "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPCExtractFields fields = Fields(c.kind, c.values, c.release);
        const std::vector<CString> lines = Lines(fields.BuildExtractSQL());
        ASSERT_EQ(lines.size(), 9u);
        EXPECT_EQ(lines[5], head + c.condition + tail);
    }
}

TEST(PCExtractFields, StatisticsAdviceUsesThe3015RowsAndTheOtherListsAreOnlyCleaned)
{
    CPCExtractFields fields = Fields(CPCExtractFields::kStatsAdviceTables, "lib/a, lib/b'");
    fields.m_strJobNames = "  QZDA*  ";
    fields.m_strQROHashes = "ab12  ";
    fields.m_strPrograms = " pgm ";
    const std::vector<CString> lines = Lines(fields.BuildExtractSQL());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[4], "advbyqqucnt as (select d.qqucnt, d.qqjnum from SQLPERF/PCSNAP1 d  where qqrid=3015 AND ");
    EXPECT_TRUE(lines[5].Right(26) == "END  IN('LIB/A', 'LIB/B') ") << lines[5].GetString();
    EXPECT_EQ(fields.m_strJobNames, "QZDA*");
    EXPECT_EQ(fields.m_strQROHashes, "AB12");
    EXPECT_EQ(fields.m_strPrograms, "PGM");
}
