// The member sheets' texts without a host: the qualification of CL lines with "QSYS/", the
// source cut into lines, the statements that write it back, the member's path and CHGPFM
// command, and the General page's rows from a member description.
#include "HostReceivers.h"
#include "VantrelMbrPageEdit.h"
#include "VantrelMemberPageGen.h"
#include "VantrelMemberPropertiesSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
const CString kLongCall = "CALL PGM(MYLIB/LONGPROGRAM) PARM('a first long parameter' 'and a second one')";
} // namespace

// Each case starts from the previous line given; the line becomes the result, and a long
// line that stays unqualified is listed.
TEST(MemberSourceTexts, ClLinesAreQualifiedByTheRulesOfTheirKind)
{
    struct Case
    {
        const char* name;
        CString previous;
        CString line;
        CString qualified;
        CString problem;
    };
    const Case cases[] = {
        {"indent of 3, no padding", "", "   CALL PGM(X)", "QSYS/CALL PGM(X)", ""},
        {"indent of 8, right-aligned prefix", "", "        CALL PGM(X)", "   QSYS/CALL PGM(X)", ""},
        {"label", "", "LOOP: CHGVAR VAR(&A) VALUE(1)", "LOOP: CHGVAR VAR(&A) VALUE(1)", ""},
        {"label loses its indent", "", "  LOOP: CHGVAR VAR(&A)", "LOOP: CHGVAR VAR(&A)", ""},
        {"library-qualified", "", "  MYLIB/MYCMD PARM(1)", "MYLIB/MYCMD PARM(1)", ""},
        {"already QSYS", "", "   QSYS/CALL PGM(X)", "   QSYS/CALL PGM(X)", ""},
        {"comment", "", "/* start */", "/* start */", ""},
        {"empty", "", "", "", ""},
        {"continued by +", "CHGVAR VAR(&A) +", "  VALUE(1)", "  VALUE(1)", ""},
        {"continued by -", "SNDPGMMSG MSG('a -", "  b')", "  b')", ""},
        {"long command listed", "", "  " + kLongCall, kLongCall, "4 - " + kLongCall + "\r\n"},
        {"long line already qualified", "", "QSYS/" + kLongCall, "QSYS/" + kLongCall, ""},
        {"long line whose comment shrinks below 75", "",
         "CHGVAR VAR(&A) VALUE(1) /*  a  comment  with  many  doubled  blanks  in  it */",
         "QSYS/CHGVAR VAR(&A) VALUE(1) /*acommentwithmanydoubledblanksinit */", ""},
        // A label stays first: the shrunk line is not prefixed.
        {"long labelled line with a comment", "",
         "LOOP: CHGVAR VAR(&A) VALUE(1) /*  a  comment  with  many  doubled  blanks */",
         "LOOP: CHGVAR VAR(&A) VALUE(1) /*acommentwithmanydoubledblanks */", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CString previous = c.previous;
        CString problems;
        EXPECT_EQ(CVantrelMbrPageEdit::QualifyLine(c.line, 4, previous, problems), c.qualified);
        EXPECT_EQ(problems, c.problem);
    }
}

TEST(MemberSourceTexts, AQualifiedLineEndingInPlusLeavesItsContinuationAsItIs)
{
    CString previous;
    CString problems;
    EXPECT_EQ(CVantrelMbrPageEdit::QualifyLine("   CHGVAR VAR(&A) +", 1, previous, problems),
              "QSYS/CHGVAR VAR(&A) +");
    EXPECT_EQ(CVantrelMbrPageEdit::QualifyLine("      VALUE(1)", 2, previous, problems), "      VALUE(1)");
    EXPECT_EQ(CVantrelMbrPageEdit::QualifyLine("   RETURN", 3, previous, problems), "QSYS/RETURN");
}

TEST(MemberSourceTexts, SourceLinesDatesAndWriteStatements)
{
    using Lines = std::vector<CString>;
    EXPECT_EQ(CVantrelMbrPageEdit::SplitLines("a\r\nb"), Lines({"a", "b"}));
    EXPECT_EQ(CVantrelMbrPageEdit::SplitLines("a\r\nb\r\n"), Lines({"a", "b"}));
    EXPECT_EQ(CVantrelMbrPageEdit::SplitLines("a\r\n\r\nb\r\n"), Lines({"a", "", "b"}));
    EXPECT_EQ(CVantrelMbrPageEdit::SplitLines(""), Lines());

    EXPECT_EQ(CVantrelMbrPageEdit::DateOfTimestamp("2027-01-02-10.20.30.123"), 270102);
    EXPECT_EQ(CVantrelMbrPageEdit::DateOfTimestamp("2027-01-02-10.20.30"), 240216);

    EXPECT_EQ(CVantrelMbrPageEdit::InsertStatement("L_F_M", {3, 270102, "it's 'x'", 1}),
              "INSERT INTO QTEMP/L_F_M VALUES(3, 270102, 'it''s ''x''')");
    EXPECT_EQ(CVantrelMbrPageEdit::AliasStatement("L_F_M", "L", "F", "M"),
              "CREATE OR REPLACE ALIAS QTEMP/L_F_M for L/F(M)");
    EXPECT_EQ(CVantrelMbrPageEdit::SourceQuery("A", "SQLRPGLE"),
              "SELECT SRCSEQ, SRCDAT, SUBSTR(SRCDTA, 6) AS SRCDTA FROM QTEMP/A");
    EXPECT_EQ(CVantrelMbrPageEdit::SourceQuery("A", "CLLE"), "SELECT * FROM QTEMP/A");
}

TEST(MemberSourceTexts, PathsAndTheChangeMemberCommand)
{
    EXPECT_EQ(CVantrelMbrPage::MemberPath("userlib", "qclsrc", "startapp"),
              "/QSYS.LIB/USERLIB.LIB/QCLSRC.FILE/STARTAPP.MBR");
    EXPECT_EQ(CVantrelMbrPage::MemberPath("QSYS", "QCLSRC", "M"), "/QSYS.LIB/QCLSRC.FILE/M.MBR");
    EXPECT_EQ(CVantrelMemberPropertiesSheet::WindowText("SYS", "L", "F", "M", FALSE), "SYS: L/F/M.MBR Properties");
    EXPECT_EQ(CVantrelMemberPropertiesSheet::WindowText("SYS", "L", "F", "M", TRUE), "L/F/M.MBR Properties");
    EXPECT_EQ(CVantrelMemberPageGen::ChangeCommand("L", "F", "M", "", "Ops' text"),
              "QSYS/CHGPFM FILE(L/F) MBR(M) TEXT('Ops text') ");
    EXPECT_EQ(CVantrelMemberPageGen::ChangeCommand("L", "F", "M", "CLLE", CString('x', 60)),
              "QSYS/CHGPFM FILE(L/F) MBR(M) SRCTYPE(CLLE) TEXT('" + CString('x', 50) + "') ");
    EXPECT_EQ(CVantrelMemberPageGen::ChangeCommand("Mylib", "F", "M", "", "t"),
              "QSYS/CHGPFM FILE(MYLIB/F) MBR(M) TEXT('t') ");
    // A typed type stays one value of SRCTYPE.
    EXPECT_EQ(CVantrelMemberPageGen::ChangeCommand("L", "F", "M", "CLLE) MBR(X", "t"),
              "QSYS/CHGPFM FILE(L/F) MBR(M) SRCTYPE('CLLE) MBR(X') TEXT('t') ");
}

// A logical file's description: no physical-only rows, a stored -1 reads 0, and the rebuild
// time's own texts.
TEST(MemberSourceTexts, TheGeneralPageRowsOfALogicalFileMember)
{
    std::vector<BYTE> text(1200, ' ');
    std::vector<BYTE> raw(1200, 0);
    const auto put4 = [&raw](int offset, int value) { WriteBinary4(raw.data() + offset, value); };
    const int b = 400;
    put4(244, b);
    text[136] = '1';
    std::memcpy(text.data() + 84, "Order view", 10);
    put4(140, -1);
    text[267] = 'Y';
    for (const auto& [rebuild, shown] : {std::pair<int, const char*>{-1, "Access path currently being rebuilt"},
                                         {0, "Encoded vector index being updated"},
                                         {-2, "Delayed maintenace index being updated"},
                                         {42, "42"}})
    {
        put4(b + 256, rebuild);
        const auto rows = CVantrelMemberPageGen::BuildRows(text.data(), raw.data());
        const auto value = [&rows](const char* label)
        {
            const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.label == label; });
            return found == rows.end() ? CString("<missing>") : found->value;
        };
        EXPECT_EQ(value("  Estimated rebuild time (seconds)"), shown);
        EXPECT_EQ(value("  File type"), "Logical");
        EXPECT_EQ(value("  Valid "), "<missing>");
        EXPECT_EQ(value("  Journaled"), "<missing>");
        EXPECT_EQ(value("  Access path maintenance "), "*YES");
        EXPECT_EQ(value("  Current number of records "), "0");
        EXPECT_EQ(value("  Records to force a write "), "None");
        EXPECT_EQ(value("  Member text description "), "Order view");
        EXPECT_EQ(rows.front().label, "------General information------");
        EXPECT_TRUE(rows.front().always);
    }
}
