// The job actions' texts, and the end-job command that a row's text can never extend.
#include "JobActionText.h"

#include <gtest/gtest.h>

TEST(JobActionText, NamesTheJobInEachForm)
{
    EXPECT_EQ(QualifiedJobName("QZDASOINIT", "QUSER", "123456"), "123456/QUSER/QZDASOINIT");
    EXPECT_EQ(ActiveJobText("QZDASOINIT", "QUSER", "123456"), "QZDASOINIT/QUSER/123456");
    EXPECT_EQ(JobKey("QZDASOINIT", "QUSER", "123456"), "QZDASOINITQUSER123456");
}

TEST(JobActionText, EndJobCommandOnlyForAValidJob)
{
    struct Case
    {
        const char* name;
        const char* user;
        const char* number;
        bool immediate;
        const char* command;
    };
    const Case cases[] = {
        {"NIGHTLY", "QPGMR", "004711", false, "QSYS/ENDJOB JOB(004711/QPGMR/NIGHTLY) "},
        {"NIGHTLY", "QPGMR", "004711", true, "QSYS/ENDJOB JOB(004711/QPGMR/NIGHTLY) OPTION(*IMMED) "},
        {"#SYS_1.X", "$USR@", "000001", true, "QSYS/ENDJOB JOB(000001/$USR@/#SYS_1.X) OPTION(*IMMED) "},
        // What the least form let into the command.
        {"X) OPTION(*IMMED", "QPGMR", "004711", false, ""},
        {"NIGHT'S", "QPGMR", "004711", false, ""},
        {"NIGHTLY", "QPGMR)", "004711", false, ""},
        {"NIGHTLY", "QPGMR", "4711", false, ""},
        {"NIGHTLY", "QPGMR", "0047110", false, ""},
        {"NIGHTLY", "QPGMR", "00471A", false, ""},
        {"nightly", "QPGMR", "004711", false, ""},
        {"", "QPGMR", "004711", false, ""},
        {"NIGHTLY", "", "004711", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EndJobCommand(c.name, c.user, c.number, c.immediate), c.command)
            << c.name << " " << c.user << " " << c.number;
}
