// The installer's query criteria: sort keys (reserved words stay bare), filter conditions
// as each field type and operator writes them, and the value checks with their messages.
#include "FieldDefCriteria.h"
#include "FilterCriteria.h"
#include "InstallerTestFiles.h"
#include "SortCriteria.h"
#include "VantrelQueryDefinition.h"

#include "CWnd.h"
#include "RecordingInstallerLinks.h"
#include "TestWindow.h"
#include "VantrelSetupApp.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class InstallerCriteriaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("criteria.log"))));
    }
    void TearDown() override { g_strLogFilePath.Set(CString()); }
    QTemporaryDir m_dir;
};

enum FieldKind
{
    Text,
    Number,
    Stamp,
    Hex,
    CaseText
};

CFilterCriteria MakeFilter(FieldKind kind, int code, const char* value)
{
    CFilterCriteria filter;
    filter.m_strFieldName = " JOB_NAME ";
    filter.m_bNumeric = kind == Number;
    filter.m_bTimestamp = kind == Stamp;
    filter.m_bHex = kind == Hex;
    filter.m_bCaseSensitive = kind == CaseText;
    filter.m_iOperator = code;
    filter.m_strValue = value;
    return filter;
}

TEST_F(InstallerCriteriaTest, ASortKeyOnAReservedWordIsBareUnlessTheCriterionQuotesIt)
{
    struct Case
    {
        const char* name;
        BOOL ascending;
        BOOL quoted;
        const char* sql;
    };
    const Case cases[] = {
        {"ORDER", TRUE, FALSE, "ORDER ASC"},          {"SELECT", FALSE, FALSE, "SELECT DESC"},
        {"ORDER", TRUE, TRUE, "\"ORDER\" ASC"},       {"SELECT", FALSE, TRUE, "\"SELECT\" DESC"},
        {"\"MY COL\"", TRUE, TRUE, "\"MY COL\" ASC"}, {"A", FALSE, TRUE, "A DESC"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CQueryCriteria> criteria = std::make_unique<CSortCriteria>(c.name, c.ascending, c.quoted);
        EXPECT_EQ(criteria->GetSQL(nullptr), CString(c.sql)) << c.name;
        EXPECT_EQ(criteria->Validate(nullptr), 0);
    }
    // A direction text is read by its first three letters.
    CSortCriteria typed;
    typed.m_strFieldName = "ORDER";
    typed.m_strDirection = "Asc.";
    EXPECT_EQ(typed.GetSQL(), CString("ORDER ASC"));
    typed.m_strDirection = "";
    EXPECT_EQ(typed.GetSQL(), CString("ORDER DESC"));

    // The definition's ORDER BY part takes the keys as written.
    CVantrelQueryDefinition definition("SELECT \"ORDER\", NAME FROM QGPL/KELWO ORDER BY NAME");
    definition.SetSortCriteria(CSortCriteria("ORDER", FALSE), FALSE);
    definition.SetSortCriteria(CSortCriteria("NAME", TRUE, TRUE), FALSE);
    EXPECT_EQ(definition.GetSortedSQL(), CString("SELECT \"ORDER\", NAME FROM QGPL/KELWO ORDER BY ORDER DESC, \"NAME\" ASC"));
}

TEST_F(InstallerCriteriaTest, AFilterWritesItsConditionAsItsFieldAndOperatorAsk)
{
    struct Case
    {
        FieldKind kind;
        int code;
        const char* value;
        const char* sql;
        const char* stored;
    };
    const Case cases[] = {
        {Text, CFilterCriteria::OpEqual, "'PAYROLL'", "UPPER(JOB_NAME) = 'PAYROLL'", "'PAYROLL'"},
        {Text, CFilterCriteria::OpGreater, "'abc'", "UPPER(JOB_NAME) > 'abc'", "'abc'"},
        {CaseText, CFilterCriteria::OpNotEqual, "'abc'", "JOB_NAME <> 'abc'", "'abc'"},
        {Number, CFilterCriteria::OpLessOrEqual, "42", "JOB_NAME <= 42", "42"},
        {Text, CFilterCriteria::OpIsNull, "ignored", "UPPER(JOB_NAME) IS NULL ", "ignored"},
        {Number, CFilterCriteria::OpIsNotNull, "", "JOB_NAME IS NOT NULL ", ""},
        {Number, CFilterCriteria::OpRange, "10 20", "JOB_NAME BETWEEN 10 AND 20", "10 20"},
        {Number, CFilterCriteria::OpRange, "10", "JOB_NAME BETWEEN 10 AND 10", "10"},
        {Text, CFilterCriteria::OpRange, "'A B' 'C'", "UPPER(JOB_NAME) BETWEEN 'A B' AND 'C'", "'A B' 'C'"},
        {Hex, CFilterCriteria::OpRange, "x'01' x'FF'", "UPPER(JOB_NAME) BETWEEN x'01' AND x'FF'", "x'01' x'FF'"},
        {Stamp, CFilterCriteria::OpRange, "'2026-05-04 03:02:01.000000' '2026-05-05 03:02:01.000000'",
         "UPPER(JOB_NAME) BETWEEN '2026-05-04-03.02.01.000000' AND '2026-05-05-03.02.01.000000'",
         "'2026-05-04 03:02:01.000000' '2026-05-05 03:02:01.000000'"},
        {Stamp, CFilterCriteria::OpGreaterOrEqual, "'2026-05-04 03:02:01.000000'",
         "UPPER(JOB_NAME) >= '2026-05-04-03.02.01.000000'", "'2026-05-04-03.02.01.000000'"},
        {Number, CFilterCriteria::OpList, "1 3 6", "JOB_NAME IN (1, 3, 6)", "1, 3, 6"},
        {Number, CFilterCriteria::OpNotList, "1, 3, 6", "JOB_NAME NOT IN (1, 3, 6)", "1, 3, 6"},
        {Text, CFilterCriteria::OpList, "'A' 'B'", "UPPER(JOB_NAME) IN ('A', 'B')", "'A', 'B'"},
        {Text, CFilterCriteria::OpContains, "'admin'", "UPPER(JOB_NAME) LIKE '%ADMIN%'", "ADMIN"},
        {CaseText, CFilterCriteria::OpStartsWith, "'adm'", "JOB_NAME LIKE 'adm%'", "adm"},
        {Text, CFilterCriteria::OpEndsWith, "min", "UPPER(JOB_NAME) LIKE '%min'", "min"},
        {Text, CFilterCriteria::OpNotContains, "'x'", "UPPER(JOB_NAME) NOT LIKE '%X%'", "X"},
        {Text, CFilterCriteria::OpNotStartsWith, "'ab'", "UPPER(JOB_NAME) NOT LIKE 'AB%'", "AB"},
        {Text, CFilterCriteria::OpNotEndsWith, "'ab'", "UPPER(JOB_NAME) NOT LIKE '%AB'", "AB"},
    };
    for (const Case& c : cases)
    {
        CFilterCriteria filter = MakeFilter(c.kind, c.code, c.value);
        const CString sql = filter.GetSQL(nullptr);
        EXPECT_EQ(sql, CString(c.sql)) << c.value;
        EXPECT_EQ(filter.m_strValue, CString(c.stored)) << c.value;
        EXPECT_EQ(filter.GetSQL(nullptr), sql) << "a second call writes the same: " << c.value;
    }
    // Parentheses stand outside the condition; a whole condition is written as it stands.
    CFilterCriteria grouped = MakeFilter(Number, CFilterCriteria::OpRange, "10 20");
    grouped.m_strFieldName = "CPU_MS";
    grouped.m_strOpenParens = "(";
    grouped.m_strCloseParens = "))";
    EXPECT_EQ(grouped.GetSQL(), CString("(CPU_MS BETWEEN 10 AND 20))"));
    grouped.m_strCondition = "cpu_ms > 5";
    EXPECT_EQ(grouped.GetSQL(), CString("cpu_ms > 5"));
    // The name is not quoted for a reserved word: the installer keeps no such list.
    CFilterCriteria reserved = MakeFilter(Number, CFilterCriteria::OpEqual, "1");
    reserved.m_strFieldName = "ORDER";
    EXPECT_EQ(reserved.GetSQL(), CString("ORDER = 1"));
}

TEST_F(InstallerCriteriaTest, ValidateNormalisesTheValueOrRefusesItWithTheOperatorsMessage)
{
    struct Case
    {
        FieldKind kind;
        int code;
        const char* value;
        BOOL refused;
        const char* stored;
        const char* message;
    };
    const char* const enterValue = "You must enter a value in order to define the selection.";
    const Case cases[] = {
        {Text, CFilterCriteria::OpEqual, "", TRUE, "", enterValue},
        {Number, CFilterCriteria::OpIsNull, "", FALSE, "", nullptr},
        {Text, CFilterCriteria::OpIsNotNull, "anything", FALSE, "anything", nullptr},
        {Text, CFilterCriteria::OpEqual, "PAYROLL", FALSE, "'PAYROLL'", nullptr},
        {Text, CFilterCriteria::OpEqual, "A", FALSE, "A", nullptr},
        {Hex, CFilterCriteria::OpEqual, "0F", FALSE, "x'0F'", nullptr},
        {Number, CFilterCriteria::OpLess, "12a", TRUE, "12a", "Please enter a number."},
        {Stamp, CFilterCriteria::OpEqual, "2026-05-04 03:02:01.000000", FALSE, "'2026-05-04 03:02:01.000000'", nullptr},
        {Stamp, CFilterCriteria::OpEqual, "2026-05-04 03:02:01.00000", TRUE, "2026-05-04 03:02:01.00000",
         "Please enter a string enclosed in single quotes."},
        {Stamp, CFilterCriteria::OpEqual, "2026-05-04 03:02:01.0000000", FALSE, "'2026-05-04 03:02:01.0000000'", nullptr},
        {Stamp, CFilterCriteria::OpEqual, "x026-05-04 03:02:01.000000", TRUE, "x026-05-04 03:02:01.000000",
         "Please enter a string enclosed in single quotes."},
        {Number, CFilterCriteria::OpRange, "10 20 ", FALSE, "10 20", nullptr},
        {Number, CFilterCriteria::OpRange, "10", TRUE, "10", "Please enter two numbers separated by a space"},
        {Number, CFilterCriteria::OpRange, "10 2x", TRUE, "10 2x", "Please enter two numbers separated by a space"},
        {Text, CFilterCriteria::OpRange, "AB CD", FALSE, "'AB' 'CD'", nullptr},
        {Text, CFilterCriteria::OpRange, "'AB'", TRUE, "'AB'", "Please enter two strings each enclosed"},
        {Number, CFilterCriteria::OpList, "1 3 6", FALSE, "1, 3, 6", nullptr},
        {Number, CFilterCriteria::OpList, "1,3", FALSE, "13", nullptr},
        {Number, CFilterCriteria::OpList, "7", FALSE, "7", nullptr},
        {Number, CFilterCriteria::OpNotList, "1 x 6", TRUE, "1, ", "Please enter 1 to N numbers"},
        {Number, CFilterCriteria::OpList, "q", TRUE, "q", "Please enter 1 to N numbers"},
        {Text, CFilterCriteria::OpList, "QSYS TSTLIB", FALSE, "'QSYS', 'TSTLIB'", nullptr},
        {Text, CFilterCriteria::OpList, "'QSYS' 'TSTLIB'", FALSE, "'QSYS' 'TSTLIB'", nullptr},
        {Text, CFilterCriteria::OpContains, "adm", FALSE, "'adm'", nullptr},
        {Stamp, CFilterCriteria::OpStartsWith, "2026", TRUE, "2026", "Please enter a string enclosed in single quotes."},
    };
    TestWindow mainWindow;
    RecordingInstallMainWindow main(mainWindow.Handle());
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, nullptr, "filter", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    for (const Case& c : cases)
    {
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("validate.log"))));
        QFile::remove(m_dir.filePath(QStringLiteral("validate.log")));
        CFilterCriteria filter = MakeFilter(c.kind, c.code, c.value);
        EXPECT_EQ(filter.Validate(&page), c.refused) << c.value;
        EXPECT_EQ(filter.m_strValue, CString(c.stored)) << c.value;
        const QByteArray log = ReadDebugLog();
        if (c.message)
        {
            EXPECT_TRUE(log.contains(c.message)) << c.value << ": " << log.toStdString();
        }
        else
        {
            EXPECT_TRUE(log.isEmpty()) << c.value << ": " << log.toStdString();
        }
    }
    // Without messages a range is never refused and nothing is logged.
    QFile::remove(m_dir.filePath(QStringLiteral("validate.log")));
    CFilterCriteria silent = MakeFilter(Number, CFilterCriteria::OpRange, "10");
    silent.m_bShowMessages = 0;
    EXPECT_EQ(silent.Validate(&page), 0);
    EXPECT_EQ(silent.m_strValue, CString("10"));
    CFilterCriteria silentEmpty = MakeFilter(Text, CFilterCriteria::OpEqual, "");
    silentEmpty.m_bShowMessages = 0;
    EXPECT_EQ(silentEmpty.Validate(&page), 1);
    EXPECT_TRUE(ReadDebugLog().isEmpty());
    // A validated timestamp is written in the host's form.
    CFilterCriteria stamp = MakeFilter(Stamp, CFilterCriteria::OpLess, "2026-05-04 03:02:01.000000");
    ASSERT_EQ(stamp.Validate(&page), 0);
    EXPECT_EQ(stamp.GetSQL(), CString("UPPER(JOB_NAME) < '2026-05-04-03.02.01.000000'"));
    page.DestroyWindow();
}

TEST_F(InstallerCriteriaTest, NumbersAreCheckedByTheirSignsAndPoints)
{
    struct Case
    {
        const char* value;
        int refused;
    };
    const Case cases[] = {{"-5", 0}, {"5.", 0}, {".5", 0}, {"-", 0},   {"0", 0},
                          {"5-", 1}, {"1.2.3", 1}, {".", 1}, {"--5", 1}, {"1e3", 1}};
    CFilterCriteria number = MakeFilter(Number, CFilterCriteria::OpEqual, "");
    for (const Case& c : cases)
    {
        CString value = c.value;
        EXPECT_EQ(number.CheckValue(value), c.refused) << c.value;
        EXPECT_EQ(value, CString(c.value)) << "a number is never changed";
    }
    // Strings are quoted only from two characters; hexadecimal ones get their prefix.
    CFilterCriteria text = MakeFilter(Text, CFilterCriteria::OpEqual, "");
    CFilterCriteria hex = MakeFilter(Hex, CFilterCriteria::OpEqual, "");
    struct Quote
    {
        const CFilterCriteria* filter;
        const char* value;
        const char* quoted;
    };
    const Quote quotes[] = {{&text, "A", "A"},        {&text, "AB", "'AB'"},     {&text, "'AB", "'AB'"},
                            {&text, "AB'", "'AB'"},   {&hex, "AB", "x'AB'"},     {&hex, "x'AB'", "x'AB'"},
                            {&hex, "'AB'", "x'AB'"}};
    for (const Quote& q : quotes)
    {
        CString value = q.value;
        EXPECT_EQ(q.filter->QuoteValue(value), 0);
        EXPECT_EQ(value, CString(q.quoted)) << q.value;
    }
    EXPECT_EQ(CFilterCriteria::FormatTimestampValue("'2026-05-04 03:02:01.000000'"),
              CString("'2026-05-04-03.02.01.000000'"));
    EXPECT_EQ(CFilterCriteria::FormatTimestampValue("2026-05-04 03:02:01.000000"), CString("2026-05-04 03:02:01.000000"));
}

TEST_F(InstallerCriteriaTest, ANewFieldDefinitionHasNoCaptionTextsOrIndex)
{
    const CFieldDefCriteria empty;
    EXPECT_EQ(empty.m_strCaption, CString("<none>"));
    EXPECT_TRUE(empty.m_strFieldName.IsEmpty());
    EXPECT_TRUE(empty.m_strHeading.IsEmpty());
    EXPECT_TRUE(empty.m_strTableName.IsEmpty());
    EXPECT_EQ(empty.m_iIndex, -1);
    EXPECT_EQ(empty.m_bNumeric + empty.m_bTimestamp + empty.m_bHidden, 0);
    CFieldDefCriteria named("JBNAME", "Job name");
    EXPECT_EQ(named.m_strDescription, CString("Job name"));
    EXPECT_TRUE(named.GetSQL().IsEmpty());
    EXPECT_EQ(named.Validate(), 0);
}
}

TEST_F(InstallerCriteriaTest, ADefinitionFindsItsFieldsByNameAndReplacesASortColumnInPlace)
{
    CVantrelQueryDefinition definition("SELECT NAME, CODE FROM QGPL/KELWO");
    definition.AddFieldDef(CFieldDefCriteria("NAME", "Library name"));
    definition.AddFieldDef(CFieldDefCriteria("CODE", "Code"));
    EXPECT_EQ(definition.GetFieldDef(CString("code")).m_strDescription, CString("Code"));
    const CFieldDefCriteria unknown = definition.GetFieldDef(CString("OTHER"));
    EXPECT_TRUE(unknown.m_strFieldName.IsEmpty());
    EXPECT_EQ(unknown.m_strCaption, CString("<none>"));
    definition.ClearFieldDefs();
    EXPECT_EQ(definition.GetFieldDefCount(), 0);

    definition.AddSortCriteria(CSortCriteria("NAME", TRUE));
    definition.AddSortCriteria(CSortCriteria("CODE", TRUE));
    EXPECT_FALSE(definition.ReplaceSortCriteria("OTHER", CSortCriteria("OTHER", TRUE)));
    EXPECT_TRUE(definition.ReplaceSortCriteria("NAME", CSortCriteria("NAME", FALSE)));
    EXPECT_EQ(definition.GetSortedSQL(), CString("SELECT NAME, CODE FROM QGPL/KELWO ORDER BY NAME DESC, CODE ASC"));
    definition.ClearSortCriteria();
    EXPECT_EQ(definition.GetSortedSQL(), CString("SELECT NAME, CODE FROM QGPL/KELWO"));
}
