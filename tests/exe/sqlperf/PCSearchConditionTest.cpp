// The conditions the snapshot search makes of a kind and its values, and its history text,
// without a host.
#include "PCSearchCollectionDlg.h"

#include <gtest/gtest.h>

TEST(PCSearchCondition, EachKindMakesItsCondition)
{
    const CString tableExpression =
        "case when LENGTH(QVPTBL) > 10 THEN TRIM(QQPTLN) CONCAT '/' CONCAT QVPTBL ELSE TRIM(QQPTLN) CONCAT '/' "
        "CONCAT TRIM(QVPTBL) CONCAT ' (' CONCAT TRIM(QQPTMN) CONCAT ') ' END IN(";
    struct Case
    {
        const char* name;
        int kind;
        const char* value;
        bool caseSensitive;
        const char* release;
        CString expected;
    } cases[] = {
        {"job numbers", 3, "123456, 654321", false, "", "C.QQJNUM IN('123456', '654321')"},
        {"one job name", 2, "NIGHTLY", false, "", "(TRIM(C.QQJOB)  = 'NIGHTLY' ) "},
        {"two job names", 2, "NIGHTLY,ORDENTRY", false, "",
         "(TRIM(C.QQJOB)  = 'NIGHTLY'  OR TRIM(C.QQJOB)  = 'ORDENTRY' ) "},
        {"a job", 0, "NIGHTLY / QPGMR / 300452", false, "",
         "(TRIM(C.QQJOB) || ' / ' || TRIM(C.QQUSER) || ' / ' || TRIM(C.QQJNUM)  = 'NIGHTLY / QPGMR / 300452' ) "},
        {"a 7-character hash is padded inside its quotes", 1, "1A2B3C4", false, "V7R5M0",
         "C.QQC83 IN(' 1A2B3C4')"},
        {"from 7.6 the hash is QQC301", 1, "ABCDEF01,12", false, "760", "C.QQC301 IN('ABCDEF01', '      12')"},
        {"a release that is no number reads QQC83", 1, "12", false, "abc", "C.QQC83 IN('      12')"},
        {"current users, quotes and empty tokens gone", 4, "'ANALYST', ,QPGMR,", false, "",
         "CHAR(B.QVC102) IN('ANALYST', 'QPGMR')"},
        {"job and statement numbers", 5, "104221-3", false, "",
         "TRIM(CHAR(C.QQJNUM)) CONCAT '-' CONCAT TRIM(CHAR(C.QQUCNT))  IN('104221-3')"},
        {"index advice tables", 6, "SQLDEMO/ORDERS (ORDERS)", false, "",
         tableExpression + "'SQLDEMO/ORDERS (ORDERS)')"},
        {"stats advice tables", 7, "A/B", false, "", tableExpression + "'A/B')"},
        {"statement text in upper case", 8, "select * from o'brien", false, "",
         "UPPER(char(substr(b.qq1000l, 1,  5000), 5000)) LIKE '%SELECT * FROM O''BRIEN%'"},
        {"statement text as typed", 8, "where a, b", true, "",
         "UPPER(char(substr(b.qq1000l, 1,  5000), 5000)) LIKE '%where a, b%'"},
        {"programs", 9, "ORDPGM", false, "", "(TRIM(B.QQC103)  = 'ORDPGM' ) "},
        {"no such kind", 10, "X", false, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPCSearchCollectionDlg::BuildCondition(c.kind, c.value, c.caseSensitive, c.release), c.expected);
    }
}

TEST(PCSearchCondition, TheHistoryIsKeptPerKindEachEntryEndedBySemicolon)
{
    EXPECT_EQ(CPCSearchCollectionDlg::HistoryKey(4), "PCSearchCollectionDlg_4");
    EXPECT_EQ(CPCSearchCollectionDlg::ParseHistory("A;B, C;;D;"), (std::vector<CString>{"A", "B, C", "D"}));
    EXPECT_TRUE(CPCSearchCollectionDlg::ParseHistory("").empty());
    EXPECT_EQ(CPCSearchCollectionDlg::ValueLabel(0), "Names or generic names:");
    EXPECT_EQ(CPCSearchCollectionDlg::ValueLabel(2), "Names or generic names:");
    EXPECT_EQ(CPCSearchCollectionDlg::ValueLabel(8), "Contains:");
    EXPECT_EQ(CPCSearchCollectionDlg::ValueLabel(3), "Value:");
    EXPECT_EQ(CPCSearchCollectionDlg::HintText(8), "");
    EXPECT_EQ(CPCSearchCollectionDlg::HintText(1), "Multiples OK, separate with commas");
}
