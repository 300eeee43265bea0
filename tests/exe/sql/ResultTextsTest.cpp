// Pure logic of result sets: column bindings, cell texts, display values by column
// name, copy formats and the ORDER BY of a resort.
#include "AnsiText.h"
#include "CellTextRules.h"
#include "CodeTextLookups.h"
#include "ColumnInfo.h"
#include "CopyOptions.h"
#include "NumberText.h"
#include "RowCopyFormat.h"
#include "ValueFormatter.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

namespace
{
TEST(ColumnBindingTest, CTypesAndLengthsFollowTheSqlTypeAndTheSource)
{
    struct Case
    {
        const char* name;
        short sqlType;
        const char* typeName;
        const char* column;
        long octet;
        bool isUnsigned;
        bool local;
        short cType;
        int described;
        int bound;
        bool unsupported;
    };
    const Case cases[] = {
        {"host VARCHAR(1000) at the cap", SQL_VARCHAR, "VARCHAR", "TEXT", 1000, false, false, SQL_C_CHAR, 265, 265,
         false},
        {"host CHAR(10) and its terminator", SQL_CHAR, "CHAR", "CODE", 10, false, false, SQL_C_CHAR, 11, 11, false},
        {"host CLOB bound at the cap", SQL_LONGVARCHAR, "CLOB", "BODY", 1048576, false, false, SQL_C_CHAR, 32000, 265,
         false},
        {"host DECIMAL as text", SQL_DECIMAL, "DECIMAL", "AMOUNT", 12, false, false, SQL_C_CHAR, 13, 13, false},
        {"local SQLSTMT", SQL_VARCHAR, "VARCHAR", "SQLSTMT", 200, false, true, SQL_C_CHAR, 64000, 64000, false},
        {"local TEXT", SQL_LONGVARCHAR, "TEXT", "NOTE", 65536, false, true, SQL_C_CHAR, 64000, 64000, false},
        {"local VARCHAR(50) in UTF-8", SQL_VARCHAR, "VARCHAR", "NAME", 50, false, true, SQL_C_CHAR, 201, 201, false},
        {"local INTEGER whatever its octets", SQL_INTEGER, "INTEGER", "N", 10, false, true, SQL_C_SLONG, 4, 4, false},
        {"local timestamp of 32 octets", SQL_TYPE_TIMESTAMP, "TIMESTAMP", "T", 32, false, true, SQL_C_TIMESTAMP, 16, 16,
         false},
        {"host timestamp", SQL_DATETIME, "TIMESTAMP", "T", 16, false, false, SQL_C_TIMESTAMP, 16, 16, false},
        {"unsigned SMALLINT", SQL_SMALLINT, "SMALLINT", "S", 2, true, false, SQL_C_USHORT, 2, 2, false},
        {"BIGINT", SQL_BIGINT, "BIGINT", "B", 8, false, false, SQL_C_SBIGINT, 8, 8, false},
        {"DOUBLE", SQL_DOUBLE, "DOUBLE", "D", 8, false, false, SQL_C_DOUBLE, 8, 8, false},
        {"BIT", SQL_BIT, "BIT", "F", 1, false, false, SQL_C_BIT, 1, 1, false},
        {"host BINARY(8)", SQL_BINARY, "BINARY", "JOBID", 8, false, false, SQL_C_BINARY, 8, 8, false},
        {"host VARBINARY beyond the cap", SQL_VARBINARY, "VARBINARY", "RAW", 4000, false, false, SQL_C_BINARY, 265, 265,
         false},
        {"an unknown type", 99, "XML", "X", 500, false, false, SQL_C_CHAR, 265, 265, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ColumnBindingInput input;
        input.sqlType = c.sqlType;
        input.typeName = c.typeName;
        input.name = c.column;
        input.octetLength = c.octet;
        input.isUnsigned = c.isUnsigned;
        input.local = c.local;
        const ColumnBinding binding = ChooseColumnBinding(input);
        EXPECT_EQ(binding.cType, c.cType);
        EXPECT_EQ(binding.length, c.described);
        EXPECT_EQ(binding.unsupported, c.unsupported);
        ColumnInfo column;
        column.m_strName = c.column;
        column.m_nSQLType = c.sqlType;
        column.m_nCType = binding.cType;
        column.m_iLength = binding.length;
        EXPECT_EQ(BoundColumnLength(column, c.local, 265), c.bound);
    }
}

TEST(ColumnBindingTest, LabelsLongTextAndNumbers)
{
    EXPECT_EQ(CleanColumnLabel("  \"Total   wait    time\"  "), "Total wait time");
    EXPECT_EQ(CleanColumnLabel("\""), "\"");
    EXPECT_TRUE(IsLongTextColumn("CLOB", 32000, 1048576));
    EXPECT_TRUE(IsLongTextColumn("VARCHAR", 265, 1000));
    EXPECT_FALSE(IsLongTextColumn("CHAR", 11, 10));
    EXPECT_FALSE(IsLongTextColumn("VARCHAR", 50, 100));
    EXPECT_TRUE(IsNumericColumn(SQL_C_CHAR, SQL_DECIMAL));
    EXPECT_TRUE(IsNumericColumn(SQL_C_SLONG, SQL_INTEGER));
    EXPECT_FALSE(IsNumericColumn(SQL_C_BIT, SQL_BIT));
    EXPECT_FALSE(IsNumericColumn(SQL_C_CHAR, SQL_VARCHAR));
}

TEST(CellTextRulesTest, AddressesHexadecimalsAndHexColumns)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"SRCIP_HEX", "0A000001", "10.0.0.1"},
        {"DESTIP_HEX", "C0A80001", "192.168.0.1"},
        {"SRCIP_HEX", "C0A800", "C0A800"},
        {"PORT_HEX", "1F90", "8080"},
        {"A_HEX", "FF", "255"},
        {"_HEX", "FF", "FF"},
        {"PORT_HEX", "", ""},
        {"ROWDATA", "Pkt Addr: xC0A80001 len x1F end", "Pkt Addr: 192.168.0.1 len 31 end"},
        {"OTHER", "x1F", "x1F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyColumnNameRule(c.name, c.text), c.shown) << c.name << " " << c.text;
    EXPECT_TRUE(IsHexDisplayColumn("JOBID", 8, 16));
    EXPECT_FALSE(IsHexDisplayColumn("SYSTNAME", 8, 16));
    EXPECT_FALSE(IsHexDisplayColumn("JOBID", 10, 20));
}

// Lookups of the catalogue as a test host would answer them.
class FakeLookups : public CCodeTextLookups
{
public:
    CString LookupJobTypeText(const CString& code) override { return code == "B" ? CString("Batch") : CString(); }
    BOOL LookupJobNameText(const CString& job, CString& group, CString& description, IVantrelWindow*) override
    {
        if (job != "QZDASOINITQUSER     123456")
            return FALSE;
        group = "Database server";
        description = "SQL requests of clients";
        return TRUE;
    }
    BOOL LookupServerJobText(const CString& job, CString& name, CString& function, IVantrelWindow*) override
    {
        if (job != "JOB1      USER1     123456")
            return FALSE;
        name = "Remote command server";
        function = "";
        return TRUE;
    }
    CString LookupProgramText(const CString& program, IVantrelWindow*) override
    {
        return program == "QSQSRVR" ? CString("SQL server") : CString();
    }
};

TEST(ValueFormatterTest, RulesByNameAndCaption)
{
    FakeLookups lookups;
    SetCodeTextLookups(&lookups);
    struct Case
    {
        const char* name;
        const char* caption;
        const char* value;
        CString shown;
    };
    const Case cases[] = {
        // durations
        {"ELAPSEDUS", "", "0", ""},
        {"ELAPSEDUS", "", "1500", FormatDurationText(1500, false, 3)},
        {"CPU", "CPU (µS)", "42", FormatDurationText(42, false, 3)},
        {"CPU", "CPU MICROSECONDS", "7", FormatDurationText(7, false, 3)},
        {"WAITMS", "", "2.5", FormatDurationText(2500, false, 3)},
        {"W", "WAIT MILLISECONDS", "3", FormatDurationText(3000, false, 3)},
        {"E", "ELAPSED SECONDS", "2", FormatDurationText(2000000, false, 3)},
        {"QTITIMN", "", "5000", FormatDurationText(5, false, 3)},
        {"STARTUSECS", "", "2000000", FormatDurationText(2000000, false, 3)},
        // sizes
        {"SIZE", "SIZE (BYTES)", "2048", FormatByteSize(2048, false, false, true)},
        {"TEMP", "TEMPORARY BYTES", "1048576", FormatByteSize(1048576, false, false, true)},
        {"RATE", "BYTES PER SECOND", "100", ""},
        // codes
        {"DTETIM", "", "240131235959", "2024-01-31-23.59.59.000000"},
        {"DTETIM", "", "24013123595", ""},
        {"JBTYPE", "", "B", "Batch"},
        {"JBTYPE", "", "Q", ""},
        {"JBPASE", "", "1", "Yes"},
        {"DSCOMP", "", "N", "No"},
        {"JBPASE", "", "X", ""},
        {"TDESTATUS", "", "T", "Terminated"},
        {"PROCTYPE", "", "3", "JAVA"},
        {"DFTSOCKD", "", "0", "Invalid value; socket not initialized"},
        {"LISSOCKD", "", "1073000001", "Invalid value; socket not initialized"},
        {"DFTSOCKD", "", "17", ""},
        {"JBTDE", "", "1F", "31"},
        {"ADDRESS", "ADDRESS (HEX)", "0", ""},
        {"TDETYPE", "", "S", "Secondary thread"},
        {"TASKCOUNT", "", "255", "00000000000000FF"},
        {"TASKCOUNT", "", "0", ""},
        {"MESSAGE_DETAILS", "", "one&Ntwo&Pthree", "one\r\ntwo\r\nthree"},
        // job names and programs
        {"JBNAME", "", "QZDASOINITQUSER     123456", "Database server - SQL requests of clients"},
        {"CLIENTJOBN", "", "123456/USER1/JOB1", "Remote command server"},
        {"WOOBJNAM", "", "JOB1", ""},
        {"PGMNAME", "", "QSQSRVR", "QSQSRVR : SQL server"},
        {"PGMNAME", "", "QZDAINIT", ""},
        {"OTHER", "", "12", ""},
    };
    for (const Case& c : cases)
    {
        ValueFormatContext context;
        context.name = c.name;
        context.caption = CString(c.caption).MakeUpper();
        context.componentCode = "VK";
        EXPECT_EQ(CValueFormatter::Format(context, c.value), c.shown) << c.name << " " << c.value;
    }
    ValueFormatContext noComponent;
    noComponent.name = "JBTYPE";
    EXPECT_EQ(CValueFormatter::Format(noComponent, "B"), "");
    SetCodeTextLookups(nullptr);
}

TEST(ValueFormatterTest, ClientJobsAreReorderedAndStacksReadTheirRow)
{
    EXPECT_EQ(CValueFormatter::ReorderClientJob("123456/USER1/JOB1"), "JOB1      USER1     123456");
    EXPECT_EQ(CValueFormatter::ReorderClientJob("123456-USER1-JOB1"), "123456-USER1-JOB1");

    ValueFormatContext context;
    context.componentCode = "TS";
    context.callStack = [](const CString& record) { return "stack of " + record; };
    context.rowValue = [](const CString& column, CString& value)
    {
        if (column != "CSTK_QRECN")
            return FALSE;
        value = "77";
        return TRUE;
    };
    context.name = "CSTK";
    EXPECT_EQ(CValueFormatter::Format(context, "Y"), "stack of 77");
    EXPECT_EQ(CValueFormatter::Format(context, "N"), "");
    context.name = "STACK_QRECN";
    EXPECT_EQ(CValueFormatter::Format(context, "12"), "stack of 12");
}

CCopyOptions Options(BOOL (*format)(CCopyOptions&))
{
    CCopyOptions options;
    EXPECT_TRUE(format(options));
    return options;
}

TEST(RowCopyFormatTest, SeparatedFormatsBlankTheirSeparatorsAndHtmlEscapes)
{
    const std::vector<CString> values = {"a,b", "tab\there", "two\r\nlines", "<x & \"y\">"};
    CVantrelPreferences::SetInt("CopyQuotes", 0, FALSE);
    const CRowCopyFormat csv(Options(&CVantrelPreferences::GetCSVOutputFormat));
    EXPECT_EQ(csv.FormatRow(values), "a b,tab\there,two lines,<x & \"y\">,\r\n");
    EXPECT_EQ(csv.FormatHeader({"A", "B"}), "A,B,\r\n");
    const CRowCopyFormat tsv(Options(&CVantrelPreferences::GetTextOutputFormat));
    EXPECT_EQ(tsv.FormatRow(values), "a,b\ttab here\ttwo lines\t<x & \"y\">\t\r\n");
    const CRowCopyFormat html(Options(&CVantrelPreferences::GetHTMLOutputFormat));
    EXPECT_EQ(html.FormatRow({"a", "<b&>"}), "<TR><TD>a</TD><TD>&lt;b&amp;&gt;</TD></TR>");
    EXPECT_EQ(html.FormatHeader({"A"}), "<TR><TH><B>A</B></TH></TR>");
    EXPECT_EQ(html.m_strHeaderPrefix.Left(6), "<TABLE");
    EXPECT_EQ(html.m_strTrailer.Find("</TABLE>"), 7);
}

TEST(RowCopyFormatTest, HiddenColumnsQuotesAndHeadingLines)
{
    CCopyOptions options = Options(&CVantrelPreferences::GetCSVOutputFormat);
    options.m_bQuotes = TRUE;
    options.m_bMultilines = TRUE;
    CRowCopyFormat csv(options);
    csv.SetColumns({{50, false}, {0, false}, {40, true}}, 96);
    EXPECT_EQ(csv.BuildRow({"a", "hidden", "5"}, 0, -1, false), "'a',5,\r\n");
    EXPECT_EQ(csv.BuildRow({"a", "hidden", "5"}, 2, 2, true), "5") << "one cell is bare";
    // A caption on two lines gives two heading lines; the other column an empty cell.
    EXPECT_EQ(csv.BuildHeading({"Job\nname", "x", "Size"}, 0, -1), "Job,Size,\r\nname,,\r\n");
    csv.m_bMultilines = FALSE;
    EXPECT_EQ(csv.BuildHeading({"Job\nname", "x", "Size"}, 0, -1), "Job name,Size,\r\n");
    const CRowCopyFormat html(Options(&CVantrelPreferences::GetHTMLOutputFormat));
    EXPECT_EQ(html.BuildHeading({"Job\nname"}, 0, -1), "<TR><TH><B>Job<BR>name</B></TH></TR>");
}

TEST(RowCopyFormatTest, RtfRowsEndAtTheColumnPastTheirWidthLimit)
{
    CCopyOptions options;
    options.m_strFormatCode = "RTF";
    options.m_strTableRowStart = "\\trowd";
    options.m_strTableRowEnd = "\\row\r\n";
    options.m_strTableCellEnd = "\\cell ";
    options.m_strTableCellDefinition = "\\cellx<<POSITION>>";
    CRowCopyFormat rtf(options);
    // One inch (1,440 twips) a column: the 20th column's edge, 28,800, is the first past 28,500.
    rtf.SetColumns(std::vector<CRowCopyFormat::Column>(25, {96, false}), 96);
    std::vector<CString> cells;
    for (int column = 0; column < 25; ++column)
        cells.push_back(CString::Formatted("c%d", column));
    const CString row = rtf.FormatRow(cells);
    EXPECT_GE(row.Find("c19\\cell "), 0) << row.GetString();
    EXPECT_EQ(row.Find("c20"), -1) << row.GetString();
    EXPECT_GE(row.Find("\\cellx28800"), 0);
    EXPECT_EQ(row.Find("\\cellx30240"), -1);
    // Narrower columns all fit.
    rtf.SetColumns(std::vector<CRowCopyFormat::Column>(25, {48, false}), 96);
    EXPECT_GE(rtf.FormatRow(cells).Find("c24\\cell "), 0);
}

TEST(RowCopyFormatTest, FilesTakeTheWorkstationCodePage)
{
    EXPECT_EQ(ToAnsiBytes(CString(QStringLiteral("\u20AC Gr\u00F6\u00DFe \u65E5 \u2014"))),
              QByteArray("\x80 Gr\xF6\xDF" "e ? \x97"));
}

TEST(ResortTextTest, OrderByReplacesTheLastTopLevelOne)
{
    struct Case
    {
        const char* sql;
        const char* sorted;
    };
    const Case cases[] = {
        {"SELECT A FROM T", "SELECT A FROM T ORDER BY B DESC"},
        {"SELECT A FROM T ORDER BY A", "SELECT A FROM T ORDER BY B DESC"},
        {"SELECT A FROM T ORDER BY A FETCH FIRST 5 ROWS ONLY",
         "SELECT A FROM T ORDER BY B DESC FETCH FIRST 5 ROWS ONLY"},
        {"SELECT A FROM (SELECT A FROM T ORDER BY A) X",
         "SELECT A FROM (SELECT A FROM T ORDER BY A) X ORDER BY B DESC"},
        {"SELECT 'ORDER BY' FROM T OPTIMIZE FOR 2 ROWS",
         "SELECT 'ORDER BY' FROM T ORDER BY B DESC OPTIMIZE FOR 2 ROWS"},
        {"SELECT A FROM T ORDER BY A;", "SELECT A FROM T ORDER BY B DESC ;"},
        {"SELECT A FROM T ORDER BY A UNION SELECT A FROM U",
         "SELECT A FROM T ORDER BY A UNION SELECT A FROM U ORDER BY "
         "B DESC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVantrelQueryDefinition::ReplaceOrderBy(c.sql, "ORDER BY B DESC"), c.sorted) << c.sql;

    CVantrelQueryDefinition definition;
    definition.SetSQL("SELECT A, B FROM T ORDER BY A");
    CSortCriteria byB;
    byB.m_strFieldName = "B";
    byB.SetAscending(FALSE);
    CSortCriteria byFirst;
    byFirst.m_strFieldName = "1";
    byFirst.SetAscending(TRUE);
    definition.AddSort(byB);
    definition.AddSort(byFirst);
    definition.WrapPagingSQL(0);
    EXPECT_EQ(definition.m_strSQL, "SELECT A, B FROM T ORDER BY B DESC, 1 ASC");
}
} // namespace
