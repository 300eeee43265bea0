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
