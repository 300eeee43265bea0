// The source and tables text of the SQL columns page: a heading only when the statement
// has table references, and a long name only beside a short table name.
#include "TableRef.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportPageSQLColumns.h"

#include <gtest/gtest.h>

namespace
{
CTableRef Table(const char* library, const char* table, const char* longName, int kind)
{
    CTableRef reference;
    reference.m_strTableLibrary = library;
    reference.m_strTable = table;
    reference.m_strAltTableName = longName;
    reference.m_iNameKind = kind;
    return reference;
}

TEST(ReportPageSQLColumnsTest, TablesAreListedUnderTheirHeadingWithLongNamesOfShortTablesOnly)
{
    CVantrelQueryDefinition definition;
    EXPECT_EQ(CVantrelReportPageSQLColumns::SourceAndTablesText(definition).Find("SQL tables"), -1);

    definition.GetTableRefs() = {Table("QPFRDATA", "QAPMJOBMI", "JOB_INTERVALS", 0),
                                 Table("QTEMP", "QAPMJOBMI_QPFRDATA_Q1", "JOB_INTERVALS", 0),
                                 Table("MYLIB", "SALES", "SALES_HISTORY", 2), Table("MYLIB", "ITEMS", "", 0)};
    const CString text = CVantrelReportPageSQLColumns::SourceAndTablesText(definition);
    EXPECT_NE(text.Find("SQL tables and/or physical file members:\r\n"
                        "  QPFRDATA/QAPMJOBMI (JOB_INTERVALS)\r\n"
                        "  QTEMP/QAPMJOBMI_QPFRDATA_Q1\r\n"
                        "  MYLIB/SALES\r\n"
                        "  MYLIB/ITEMS\r\n"),
              -1)
        << text.ToStdString();
}
} // namespace
