// The end-subsystem dialog's delay check and the ENDSBS it builds from its choices.
#include "VantrelEndSubsystemDlg.h"

#include <gtest/gtest.h>

TEST(EndSubsystemCommand, TheDelayIsNoLimitExactlyOrANumberBelowOneHundredThousand)
{
    const struct
    {
        const char* delay;
        bool valid;
    } cases[] = {{"No limit", true}, {"no limit", false}, {"0", true}, {"99999", true}, {"100000", false},
                 {"-1", false},      {"12.7", true},      {"", false}, {"ten", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelEndSubsystemDlg::IsValidDelay(c.delay), c.valid) << c.delay;
}

TEST(EndSubsystemCommand, EachChoiceGivesItsEndOptions)
{
    constexpr int controlled = CVantrelEndSubsystemDlg::kControlled;
    constexpr int immediate = CVantrelEndSubsystemDlg::kImmediate;
    const struct
    {
        int option;
        const char* delay;
        BOOL jobLog, priority, timeSlice;
        const char* command;
    } cases[] = {
        {controlled, "No limit", TRUE, FALSE, FALSE,
         "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*CNTRLD) DELAY(*NOLIMIT) ENDSBSOPT(*DFT)"},
        {controlled, " no LIMIT", TRUE, FALSE, FALSE,
         "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*CNTRLD) DELAY(*NOLIMIT) ENDSBSOPT(*DFT)"},
        {controlled, "12.7", FALSE, FALSE, FALSE,
         "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*CNTRLD) DELAY(12.7) ENDSBSOPT(*NOJOBLOG )"},
        // The two lighter ends are the immediate end's only.
        {controlled, "30", TRUE, TRUE, FALSE, "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*CNTRLD) DELAY(30) ENDSBSOPT(*DFT)"},
        {immediate, "30", FALSE, TRUE, TRUE,
         "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*IMMED) DELAY(30) ENDSBSOPT(*NOJOBLOG *CHGPTY *CHGTSL )"},
        {immediate, "No limit", TRUE, FALSE, TRUE,
         "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*IMMED) DELAY(*NOLIMIT) ENDSBSOPT(*CHGTSL )"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelEndSubsystemDlg::BuildCommand(c.option, c.delay, c.jobLog, c.priority, c.timeSlice),
                  c.command)
            << c.command;
}

// Every combination of the boxes gives a list the host takes: its options, or *DFT.
TEST(EndSubsystemCommand, EveryBoxCombinationGivesOptionsOrTheDefaultNeverAnEmptyList)
{
    const struct
    {
        int option;
        BOOL jobLog, priority, timeSlice;
        const char* options;
    } cases[] = {
        {0, TRUE, FALSE, FALSE, "*DFT"},   {0, TRUE, TRUE, FALSE, "*DFT"},
        {0, TRUE, FALSE, TRUE, "*DFT"},    {0, TRUE, TRUE, TRUE, "*DFT"},
        {0, FALSE, FALSE, FALSE, "*NOJOBLOG "}, {0, FALSE, TRUE, FALSE, "*NOJOBLOG "},
        {0, FALSE, FALSE, TRUE, "*NOJOBLOG "},  {0, FALSE, TRUE, TRUE, "*NOJOBLOG "},
        {1, TRUE, FALSE, FALSE, "*DFT"},   {1, TRUE, TRUE, FALSE, "*CHGPTY "},
        {1, TRUE, FALSE, TRUE, "*CHGTSL "}, {1, TRUE, TRUE, TRUE, "*CHGPTY *CHGTSL "},
        {1, FALSE, FALSE, FALSE, "*NOJOBLOG "}, {1, FALSE, TRUE, FALSE, "*NOJOBLOG *CHGPTY "},
        {1, FALSE, FALSE, TRUE, "*NOJOBLOG *CHGTSL "}, {1, FALSE, TRUE, TRUE, "*NOJOBLOG *CHGPTY *CHGTSL "},
    };
    for (const auto& c : cases)
    {
        const CString command = CVantrelEndSubsystemDlg::BuildCommand(c.option, "10", c.jobLog, c.priority, c.timeSlice);
        EXPECT_EQ(command, CString(c.option == 1 ? "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*IMMED) DELAY(10) ENDSBSOPT("
                                                 : "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*CNTRLD) DELAY(10) ENDSBSOPT(") +
                               c.options + ")");
    }
}
