// The parameter templates the analysis routines declare and the analysis entries they are
// filled for.
#include "AnalysisTemplate.h"

#include <gtest/gtest.h>

namespace
{
struct Declared
{
    const char* text;
    bool fillable;
    const char* parmList;
};

const Declared kDeclarations[] = {
    {"CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMJBSMCS (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) "
     "LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME 'QZKMGUI/QZKMJBSMCS'",
     true, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '<<VRM>>'"},
    // The standard parameters need no template.
    {"CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMQXSUM1 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) LANGUAGE C", true, ""},
    {"create procedure QZKMGUI.QZKMRUNDFU (in libname char(10), in colname char(10), in coltype char(10)) language c",
     true, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '<<COLTYPE>>'"},
    {"CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMSEARCH (IN STMT VARCHAR(32000), IN OUTLIB CHAR(10)) LANGUAGE C", false,
     ""},
    // A type's own comma parts no parameters: the second one is still unknown.
    {"CREATE PROCEDURE QZKMGUI/QZKMX (IN LIBNAME CHAR(10), IN LIMIT DECIMAL(15, 3)) LANGUAGE C", false, ""},
    {"CREATE OR REPLACE FUNCTION QZKMGUI/QZKMCNQXF (LIBNAME VARCHAR(10), COLNAME VARCHAR(10)) RETURNS VARCHAR(100)",
     false, ""},
};
} // namespace

TEST(AnalysisTemplateTest, TheTemplateIsTheRoutinesDeclaredParametersOrNoneForTheStandardOnes)
{
    for (const Declared& declared : kDeclarations)
    {
        SCOPED_TRACE(declared.text);
        CString parmList = "stale";
        EXPECT_EQ(AnalysisTemplate::FromRoutineText(declared.text, parmList), declared.fillable);
        if (declared.fillable)
        {
            EXPECT_EQ(parmList, declared.parmList);
        }
    }
}

TEST(AnalysisTemplateTest, LinesAreFilledWithLiteralSafeValuesAndEntriesSplitByPosition)
{
    const std::vector<CString> lines = AnalysisTemplate::Lines("'<<LIBRARYXYZ>>', '<<COLLECTION>>'  \r\n'<<COLTYPE>>'");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(AnalysisTemplate::FillLine(lines[0], "O'B", "Q001", "750", "CS"), "'O''B', 'Q001'");
    EXPECT_EQ(AnalysisTemplate::FillLine(lines[1], "L", "C", "750", "CS"), "'*CS'");
    EXPECT_EQ(AnalysisTemplate::FillLine("'<<VRM>>'", "L", "C", "740", "VK"), "'740'");

    CString library, collection, release;
    ASSERT_TRUE(AnalysisTemplate::SplitEntry("QPFRDATA  Q001000002750", library, collection, release));
    EXPECT_EQ(library, "QPFRDATA");
    EXPECT_EQ(collection, "Q001000002");
    EXPECT_EQ(release, "750");
    ASSERT_TRUE(AnalysisTemplate::SplitEntry("LIB       COL       ", library, collection, release));
    EXPECT_EQ(collection, "COL");
    EXPECT_EQ(release, "") << "an entry without its release";
    library = "KEPT";
    EXPECT_FALSE(AnalysisTemplate::SplitEntry("Q001000002", library, collection, release));
    EXPECT_EQ(library, "KEPT") << "a plain name leaves the folder's values";
}
