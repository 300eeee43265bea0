// The collector definition sheet's decisions and texts, without a window or host.
#include "ShowDfnRules.h"

#include <gtest/gtest.h>

TEST(ShowDfnRules, OnlyTheAnalystsOwnJobWaitAndDiskDefinitionsFromALiveNonWizardWindowAreEditable)
{
    const struct
    {
        int type;
        const char* name;
        bool live, wizard, editable;
    } cases[] = {
        {1, "MYDFN", true, false, true},   {7, "MYDFN", true, false, true},
        {0, "MYDFN", true, false, false},                                     // trace definitions are read-only
        {1, "Q10SEC", true, false, false},                                    // supplied with the host
        {7, "QXDFT", true, false, false},  {1, "MYDFN", false, false, false}, // no live parent
        {1, "MYDFN", true, true, false},                                      // opened from a wizard page
        {7, "MYDFN", true, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowDfnRules::IsEditable(c.type, c.name, c.live, c.wizard), c.editable)
            << c.type << " " << c.name << " live " << c.live << " wizard " << c.wizard;
}

TEST(ShowDfnRules, OnlyBlanksAtTheEndsDoNotMakeAChange)
{
    EXPECT_TRUE(ShowDfnRules::IsUnchanged("QSYS/ADDVKDFN DFN(A) COLITV(15)", "  QSYS/ADDVKDFN DFN(A) COLITV(15)  "));
    EXPECT_FALSE(ShowDfnRules::IsUnchanged("QSYS/ADDVKDFN DFN(A) COLITV(15)", "QSYS/ADDVKDFN DFN(A)  COLITV(15)"));
    EXPECT_FALSE(ShowDfnRules::IsUnchanged("QSYS/ADDVKDFN DFN(A) COLITV(15)", "qsys/addvkdfn dfn(a) colitv(15)"));
}

// Only the definition's own add command of its kind replaces it; any other text would run
// as a command of its own after the removal.
TEST(ShowDfnRules, OnlyTheDefinitionsOwnAddCommandOnOneLineMayReplaceIt)
{
    const struct
    {
        int type;
        const char* name;
        const char* command;
        bool accepted;
    } cases[] = {
        {1, "VKDFT", "QSYS/ADDVKDFN DFN(VKDFT) TEXT('x') COLITV(30)", true},
        {1, "VKDFT", "  qsys/addvkdfn dfn(vkdft) colitv(30)  ", true},
        {1, "VKDFT", "QSYS/ADDVKDFN DFN(VKDFT)", true},
        {7, "DISKRESP", "QSYS/ADDQXDFN DFN(DISKRESP) TEXT('y')", true},
        {1, "VKDFT", "QSYS/ADDQXDFN DFN(OTHER) TEXT('x')", false},
        {1, "VKDFT", "QSYS/ADDQXDFN DFN(VKDFT) TEXT('x')", false},
        {1, "VKDFT", "QSYS/ADDVKDFN DFN(OTHER) COLITV(30)", false},
        {1, "VKDFT", "QSYS/ADDVKDFN DFN(VKDFTX) COLITV(30)", false},
        {1, "VKDFT", "QSYS/ADDVKDFN DFN(VKDFT)X COLITV(30)", false},
        {1, "VKDFT", "QSYS/ADDVKDFN DFN(VKDFT) COLITV(30)\r\nQSYS/DLTLIB LIB(QGPL)", false},
        {1, "VKDFT", "QSYS/ADDVKDFN DFN(VKDFT) COLITV(30)\nQSYS/DLTLIB LIB(QGPL)", false},
        {1, "VKDFT", "QSYS/DLTLIB LIB(QGPL)", false},
        {1, "VKDFT", "ADDVKDFN DFN(VKDFT) COLITV(30)", false},
        {1, "A B", "QSYS/ADDVKDFN DFN('A B') COLITV(30)", true},
        {1, "A B", "QSYS/ADDVKDFN DFN(A B) COLITV(30)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowDfnRules::IsAddCommandFor(c.type, c.name, c.command), c.accepted) << c.command;
    EXPECT_EQ(ShowDfnRules::NotTheAddCommandText(1, "VKDFT"),
              "The command must be the one add command of this definition: QSYS/ADDVKDFN DFN(VKDFT) with its "
              "parameters, on one line.");
}

TEST(ShowDfnRules, RemovalTitleAndBookmarkNameTheKindAndDefinition)
{
    EXPECT_EQ(ShowDfnRules::RemoveCommand(7, "MYDFN"), "QSYS/RMVQXDFN DFN(MYDFN)");
    EXPECT_EQ(ShowDfnRules::RemoveCommand(1, "MYDFN"), "QSYS/RMVVKDFN DFN(MYDFN)");
    // A name that is no single word stays one value of DFN.
    EXPECT_EQ(ShowDfnRules::RemoveCommand(1, "A) JOB(X"), "QSYS/RMVVKDFN DFN('A) JOB(X')");
    EXPECT_EQ(ShowDfnRules::Title(1, "MYDFN"), "Vorsker Definition 'MYDFN' Properties");
    EXPECT_EQ(ShowDfnRules::Title(7, "D1"), "Quexil Definition 'D1' Properties");
    EXPECT_EQ(ShowDfnRules::Title(0, "T1"), "Gavrex Definition 'T1' Properties");
    EXPECT_EQ(ShowDfnRules::BookmarkText(1, "SYS1", "MYDFN"),
              "vantrel:///viewinfo1[type=CVantrelShowDfnSheet,comp=VK,sys=SYS1,dfn=MYDFN]");
    EXPECT_EQ(ShowDfnRules::BookmarkText(0, "SYS1", "T1"),
              "vantrel:///viewinfo1[type=CVantrelShowDfnSheet,comp=GV,sys=SYS1,dfn=T1]");
}
