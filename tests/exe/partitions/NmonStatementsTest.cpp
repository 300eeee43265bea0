// The statements of an nmon collection's General page as the page sends them.
#include "NmonStatements.h"

#include <gtest/gtest.h>

namespace
{
TEST(NmonStatements, TheLocalAttributeStatementReadsTheRecordAfterTheCreateComment)
{
    const CString expected =
        "select name, CASE WHEN NAME LIKE 'NMDB_%' THEN SUBSTR(NAME, 11) ELSE SUBSTR(NAME, 17) END AS MBRNAME, "
        "TRIM(SUBSTR(SQL, STRPOS, 255)) AS HOST, TRIM(SUBSTR(SQL, STRPOS + 256, 26)) AS STARTTIME, "
        "TRIM(SUBSTR(SQL, STRPOS + 282, 10)) AS SNAPSHOTS,  TRIM(SUBSTR(SQL, STRPOS + 292, 10)) AS DURATION,  "
        "TRIM(SUBSTR(SQL, STRPOS + 302, 255)) AS VFCFILE,  TRIM(SUBSTR(SQL, STRPOS + 557, 50)) AS COLDESC,  "
        "TRIM(SUBSTR(SQL, STRPOS + 607, 50)) AS NODENAME,  TRIM(SUBSTR(SQL, STRPOS + 657, 20)) AS USER,  "
        "TRIM(SUBSTR(SQL, STRPOS + 677, 10)) AS BUILD,  TRIM(SUBSTR(SQL, STRPOS + 687, 10)) AS ZEBRUN,  "
        "TRIM(SUBSTR(SQL, STRPOS + 697, 10)) AS SRLNBR,  TRIM(SUBSTR(SQL, STRPOS + 707, 10)) AS VERSION,  "
        "TRIM(SUBSTR(SQL, STRPOS + 717, 255)) AS COMMAND,   TRIM(SUBSTR(SQL, STRPOS + 972, 10)) AS DISKS,   "
        "TRIM(SUBSTR(SQL, STRPOS + 982, 10)) AS IOADAPT,   TRIM(SUBSTR(SQL, STRPOS + 992, 10)) AS JFSFILE,   "
        "TRIM(SUBSTR(SQL, STRPOS + 1002, 10)) AS NET,   TRIM(SUBSTR(SQL, STRPOS + 1300, 100)) AS MAPPING,  "
        "TRIM(SUBSTR(SQL, STRPOS + 1401, 26)) AS IMPORTTIME,  TRIM(SUBSTR(SQL, STRPOS + 1427, 500)) AS IMPORTFILE  "
        "from (SELECT A.*, INSTR(SQL, '/*') + 2 AS STRPOS FROM sqlite_master A where  tbl_name = 'NMDB_C001' ) X "
        "ORDER BY IMPORTTIME DESC";
    EXPECT_EQ(NmonStatements::Attributes(CString(), "C001", true), expected);
}

TEST(NmonStatements, LocalTablesHaveNoLibraryAndHostTablesTheirs)
{
    for (const CString& statement : {NmonStatements::CpuSummary("NMLIB", "C001", false),
                                     NmonStatements::DiskTotals("NMLIB", "C001", false)})
    {
        EXPECT_NE(statement.Find("NMLIB/NM"), -1) << statement.ToStdString();
    }
    for (const CString& statement : {NmonStatements::CpuSummary("NMLIB", "C001", true),
                                     NmonStatements::DiskTotals("NMLIB", "C001", true)})
    {
        EXPECT_EQ(statement.Find("NMLIB"), -1) << statement.ToStdString();
        EXPECT_NE(statement.Find("_C001"), -1);
    }
    EXPECT_NE(NmonStatements::Attributes("NMLIB", "C001", false).Find("FROM NMLIB/NMINTI_C001) AS SNAPSHOTS"), -1);
}
} // namespace
