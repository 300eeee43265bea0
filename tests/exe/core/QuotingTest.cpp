#include "Quoting.h"
#include "SqlTokenizer.h"

#include <QtCore/QProcess>

#include <gtest/gtest.h>

TEST(Quoting, SqlClAndShellForms)
{
    struct Case
    {
        const char* value;
        const char* sql;
        const char* cl;
        const char* shell;
    } cases[] = {
        {"O'Brien", "'O''Brien'", "'O''Brien'", "'O'\\''Brien'"},
        {"''", "''''''", "''''''", "''\\'''\\'''"},
        {"QAPM*", "'QAPM*'", "'QAPM*'", "'QAPM*'"},
        {"100%_done", "'100%_done'", "'100%_done'", "'100%_done'"},
        {"my file name", "'my file name'", "'my file name'", "'my file name'"},
        {"/tmp/a b/c'd*", "'/tmp/a b/c''d*'", "'/tmp/a b/c''d*'", "'/tmp/a b/c'\\''d*'"},
        {"", "''", "''", "''"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SqlLiteral(c.value), c.sql);
        EXPECT_EQ(ClQuotedValue(c.value), c.cl);
        EXPECT_EQ(ShellWord(c.value), c.shell);
    }
}

TEST(Quoting, ClWordsStandAndEverythingElseIsQuoted)
{
    const std::pair<const char*, const char*> cases[] = {
        {"QGPL", "QGPL"},
        {"SMDB123456", "SMDB123456"},
        {"123456", "123456"},
        {"*LAST", "*LAST"},
        {"my.file_$#@", "my.file_$#@"},
        {"O'FILE", "'O''FILE'"},
        {"LIB/FILE", "'LIB/FILE'"},
        {"F) MBR(X", "'F) MBR(X'"},
        {"A B", "'A B'"},
        {"", "''"},
    };
    for (const auto& [value, word] : cases)
        EXPECT_EQ(ClWord(value), word) << value;
}

TEST(Quoting, ShellReadsTheWordBackExactly)
{
    for (const char* value : {"O'Brien", "a b*c?", "$HOME `id` $(id)", "100%_x;rm -rf x", "\\n'\"'"})
    {
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("printf %s ") + ShellWord(value).Q()});
        ASSERT_TRUE(shell.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()), QString::fromUtf8(value));
    }
}

namespace
{
using Kind = CSqlTokenizer::Kind;

std::vector<std::pair<Kind, CString>> Pieces(const CString& sql)
{
    std::vector<std::pair<Kind, CString>> pieces;
    for (const auto& span : CSqlTokenizer::Split(sql))
        pieces.emplace_back(span.kind, sql.Mid(span.start, span.length));
    return pieces;
}
} // namespace

TEST(SqlTokenizer, LiteralsHideCommentMarkersAndCommentsHideQuotes)
{
    const CString sql("SELECT '--not a comment', \"a\"\"b\" -- it's a comment\nFROM t /* 'x' */ WHERE c = 'it''s'");
    const std::vector<std::pair<Kind, CString>> expected = {
        {Kind::Code, "SELECT "},     {Kind::StringLiteral, "'--not a comment'"},
        {Kind::Code, ", "},          {Kind::QuotedIdentifier, "\"a\"\"b\""},
        {Kind::Code, " "},           {Kind::LineComment, "-- it's a comment"},
        {Kind::Code, "\nFROM t "},   {Kind::BlockComment, "/* 'x' */"},
        {Kind::Code, " WHERE c = "}, {Kind::StringLiteral, "'it''s'"},
    };
    EXPECT_EQ(Pieces(sql), expected);
    EXPECT_EQ(CSqlTokenizer::RemoveComments(sql), "SELECT '--not a comment', \"a\"\"b\" \nFROM t  WHERE c = 'it''s'");
}

TEST(SqlTokenizer, UnterminatedPiecesRunToTheEnd)
{
    for (const char* sql : {"SELECT 'open", "SELECT \"open", "SELECT /* open", "SELECT -- to the end"})
    {
        const auto spans = CSqlTokenizer::Split(sql);
        ASSERT_EQ(spans.size(), 2u) << sql;
        EXPECT_EQ(spans[1].start + spans[1].length, CString(sql).GetLength());
        EXPECT_EQ(spans[1].terminated, spans[1].kind == Kind::LineComment) << sql;
    }
    EXPECT_TRUE(CSqlTokenizer::Split("").empty());
    EXPECT_EQ(CSqlTokenizer::RemoveComments("a -- x\r\nb"), "a \nb");
    EXPECT_EQ(CSqlTokenizer::RemoveComments("a - b / c"), "a - b / c");
}

TEST(SqlTokenizer, StatementsSplitOnlyAtCodeSemicolons)
{
    const struct
    {
        const char* batch;
        std::vector<CString> statements;
    } cases[] = {
        {"S1;S2", {"S1", "S2"}},
        {"UPDATE t SET c='a;b'", {"UPDATE t SET c='a;b'"}},
        {"INSERT INTO t VALUES('a;b');\n ; INSERT INTO t VALUES ", {"INSERT INTO t VALUES('a;b')", "INSERT INTO t VALUES"}},
        {"SELECT \"x;y\" FROM t -- a; b\n;/* c;d */ DELETE FROM u;", {"SELECT \"x;y\" FROM t -- a; b", "/* c;d */ DELETE FROM u"}},
        {"SELECT 'open;", {"SELECT 'open;"}},
        {" ;; ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSqlTokenizer::SplitStatements(c.batch), c.statements) << c.batch;
}
