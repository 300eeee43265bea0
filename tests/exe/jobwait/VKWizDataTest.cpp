// The job-wait wizard's data without a host: its defaults and summaries, the add-definition
// and start commands it builds, stored commands read back, the job list the explorer hands
// it, and the limits its pages check.
#include "VKWizAdvancedOptions.h"
#include "VKWizBasicOptions.h"
#include "VKWizStartOptions.h"
#include "VKWizTermOptions.h"
#include "VKWizEveryOption.h"
#include "VKWizV6Data.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

void PrintTo(const vkWizJobSelection& entry, std::ostream* out)
{
    *out << entry.m_iType << " " << entry.m_strType.GetString() << ": " << entry.m_strValue.GetString();
}

namespace
{
std::unique_ptr<CVKWizV6Data> AddData(const CString& name = "MYDEF")
{
    auto data = std::make_unique<CVKWizV6Data>(nullptr, CString(), CString(), CString(), TRUE);
    data->m_strName = name;
    return data;
}

std::unique_ptr<CVKWizV6Data> StartData()
{
    auto data = std::make_unique<CVKWizV6Data>(nullptr, CString(), CString(), CString(), FALSE);
    data->m_strSystem = "SYSA";
    data->m_strJobQueueLibrary = "QZKMGUI";
    data->m_strJobQueue = "QZKMJOBQ";
    return data;
}

} // namespace

TEST(VKWizCommandTest, TheDefaultsOfANewDefinitionGiveTheCollectorsAddCommand)
{
    auto data = AddData(" mydef ");
    EXPECT_EQ(data->BuildCommand(), "QSYS/ADDVKDFN DFN(MYDEF) COLITV(10) ADDDTACGY((*CALLSTACK *ALWAYS) ) "
                                    "WAITSTK((*CONFLICT 1) (*ABNWAIT 1) ) JOB((*ALL)) TASKNAME(*ALL) FRCRCD(*ITVEND) ");
    EXPECT_EQ(data->m_strName, "MYDEF") << "the name is trimmed and upper-cased in place";
}

TEST(VKWizCommandTest, EveryOptionGoesIntoTheAddCommandAndReadsBackFieldByField)
{
    auto data = AddData();
    SetEveryOption(*data);
    const CString command = data->BuildCommand();
    EXPECT_EQ(command, kEveryOptionCommand);

    auto back = AddData(CString());
    ASSERT_TRUE(back->LoadDefinition(command, TRUE));
    EXPECT_TRUE(back->m_bParsed);
    EXPECT_EQ(back->m_strName, "ALLOPT");
    EXPECT_EQ(back->m_strDescription, "Every option's");
    EXPECT_EQ(back->m_strInterval, "2.5");
    EXPECT_EQ(back->m_iCallStack, 2);
    EXPECT_EQ(back->m_strCallStackEveryN, "3");
    EXPECT_EQ(back->m_iSQLLevel, 3);
    EXPECT_TRUE(back->m_bSQLEveryN);
    EXPECT_EQ(back->m_strSQLEveryN, "4");
    EXPECT_EQ(back->m_iActGrpLevel, 2);
    EXPECT_EQ(back->m_strActGrpEveryN, "6");
    EXPECT_EQ(back->m_iSockets, 2);
    EXPECT_EQ(back->m_strSocketsEveryN, "7");
    EXPECT_EQ(back->m_iJavaLevel, 2);
    EXPECT_TRUE(back->m_bJavaEveryN);
    EXPECT_EQ(back->m_strJavaEveryN, "8") << "the JVM's N, not another category's";
    EXPECT_EQ(back->m_strConflictMicroseconds, "25");
    EXPECT_EQ(back->m_strBadWaitMicroseconds, "50");
    EXPECT_EQ(back->m_iJobOption, 3);
    EXPECT_EQ(back->m_arrJobSelections, data->m_arrJobSelections);
    EXPECT_EQ(back->m_iForceRecords, 0);
    EXPECT_TRUE(back->m_bIdleJobs);
    EXPECT_EQ(back->m_strCollectionASPThreshold, "80");
    EXPECT_EQ(back->m_strSystemASPThreshold, "90");
    EXPECT_TRUE(back->m_bUseConditions);
    EXPECT_EQ(back->m_strConditionsLibrary, "RULELIB");
    EXPECT_EQ(back->m_strConditionsMember, "RULES1");
    EXPECT_EQ(back->m_iConditionType, 1);
    EXPECT_EQ(back->m_iTimeoutKind, 1);
    EXPECT_EQ(back->m_strTimeout, "30");
    EXPECT_EQ(back->m_strOccurrences, "2");
    EXPECT_EQ(back->m_strHistorySize, "5");
    EXPECT_TRUE(back->m_bExitProgram);
    EXPECT_EQ(back->m_strExitProgram, "EXITLIB/EXITPGM");
    EXPECT_EQ(back->m_strExitProgramData, "RUN");
    EXPECT_EQ(back->BuildCommand(), command) << "read back, it builds the same command";
}

TEST(VKWizCommandTest, ThePlainJobOptionsReadBackAsTheHostKeepsThem)
{
    // The host keeps JOB((*ALL)) as given: its inner parentheses must not make a job list.
    for (int option = 0; option < 3; ++option)
    {
        auto data = AddData();
        data->m_iJobOption = option;
        auto back = AddData(CString());
        back->LoadDefinition(data->BuildCommand(), TRUE);
        EXPECT_EQ(back->m_iJobOption, option) << data->BuildCommand().GetString();
        EXPECT_TRUE(back->m_arrJobSelections.empty());
    }
}

TEST(VKWizCommandTest, ExitProgramDataKeepsItsApostrophesInsideTheQuotedValue)
{
    auto data = AddData();
    data->m_bUseConditions = TRUE;
    data->m_bExitProgram = TRUE;
    data->m_strExitProgramData = "it's";
    EXPECT_GE(data->BuildCommand().Find("EXITPGMDTA('it''s') "), 0);
}

TEST(VKWizCommandTest, StoredCommandsOfOddShapesReadWithoutHarm)
{
    struct Case
    {
        const char* command;
        int jobOption;
        size_t entries;
        const char* interval;
    };
    const Case cases[] = {
        // Cut off inside a keyword: read up to the end.
        {"QSYS/ADDVKDFN DFN(CUT) COLITV(0030) JOB(A/B C", 3, 3, "30"},
        // Nested parentheses and keywords this wizard does not know.
        {"QSYS/ADDVKDFN DFN(ODD) NEWKWD((X (Y Z)) W) COLITV(5) JOB(*ALL) TASKNAME(*NONE)", 1, 0, "5"},
        // Empty values: the defaults of an add command.
        {"QSYS/ADDVKDFN DFN(EMPTY) COLITV() JOB() TASKNAME()", 0, 0, "10"},
        {"", 0, 0, ""},
        {"DFN(", 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        auto data = AddData(CString());
        EXPECT_TRUE(data->LoadDefinition(c.command, TRUE));
        EXPECT_EQ(data->m_iJobOption, c.jobOption) << c.command;
        EXPECT_EQ(data->m_arrJobSelections.size(), c.entries) << c.command;
        EXPECT_EQ(data->m_strInterval, c.interval) << c.command;
    }
    auto specific = AddData(CString());
    specific->LoadDefinition("QSYS/ADDVKDFN DFN(T) JOB(PAYROLL) TASKNAME(*NONE)", TRUE);
    ASSERT_EQ(specific->m_arrJobSelections.size(), 2u);
    EXPECT_EQ(specific->m_arrJobSelections[1].m_strValue, "*NONE") << "a specific selection's *NONE is one task entry";
}

TEST(VKWizCommandTest, TheStartCommandCarriesTheSubmitOptionsAndTheSystemsASPGroup)
{
    auto data = StartData();
    data->m_strName = "Q10SEC";
    data->m_iCollectionNameKind = 1;
    data->m_strCollectionName = "MYCOL";
    data->m_strLibrary = "VKLIB";
    data->m_strDescription = "Peak's";
    const CString expected =
        "QSYS/SBMJOB CMD(QSYS/STRVK DFN(Q10SEC) COL(MYCOL) LIB(VKLIB) TEXT('Peak''s') RPLDTA(*YES) COLITV(10) "
        "ENDCOL((*DASDMB 1000) (*NBRSEC 3600) )  ) JOB(QPYVKCOL) JOBD(QZKMGUI/RUZEDUD) JOBQ(QZKMGUI/QZKMJOBQ) "
        "RTGDTA(*JOBD) CNTRYID(US) CCSID(37)  USER(*CURRENT) SYSLIBL(*CURRENT) CURLIB(*CURRENT) INLLIBL(*CURRENT) "
        "ALWMLTTHD(*JOBD) SPLFACN(*CURRENT)";
    EXPECT_EQ(data->BuildCommand(), expected);
    EXPECT_EQ(data->Option(CVantrelWizData::kJob), "QPYVKCOL");

    CVantrelPreferences::SetConnectionString("SYSA", "ASPGroup", " iasp1 ", FALSE);
    EXPECT_EQ(data->BuildCommand(), expected + " INLASPGRP(IASP1) ");
    CVantrelPreferences::SetConnectionString("SYSA", "ASPGroup", "", FALSE);

    // A scheduled start marks a name that leaves room for the schedule's number; a longer one not.
    data->m_bScheduled = TRUE;
    EXPECT_GE(data->BuildCommand().Find("COL(MYCOL<<NN>>) "), 0);
    data->m_strCollectionName = "LONGNAME9";
    EXPECT_GE(data->BuildCommand().Find("COL(LONGNAME9) "), 0);
    data->m_iCollectionNameKind = 0;
    EXPECT_GE(data->BuildCommand().Find("COL(*GEN) "), 0);
}

TEST(VKWizCommandTest, AStartCommandReadsBackItsNameLibraryAndEndConditions)
{
    auto data = StartData();
    data->LoadDefinition("QSYS/STRVK DFN(MYDEF) COL(C1) LIB(VKLIB) ENDCOL((*DASDMB 1000) (*NBRSEC 3600) )", TRUE);
    EXPECT_EQ(data->m_strName, "MYDEF");
    EXPECT_EQ(data->m_iCollectionNameKind, 1);
    EXPECT_EQ(data->m_strCollectionName, "C1");
    EXPECT_EQ(data->m_strLibrary, "VKLIB");
    EXPECT_TRUE(data->m_bEndOnDiskSpace);
    EXPECT_EQ(data->m_iDiskSpaceUnit, 0);
    EXPECT_EQ(data->m_strMaxDiskSpace, "1000");
    EXPECT_TRUE(data->m_bEndOnTime);
    EXPECT_EQ(data->m_iTimeUnit, 0);
    EXPECT_EQ(data->m_strMaxTime, "3600");
    EXPECT_FALSE(data->m_bEndOnIntervals);
    EXPECT_EQ(data->m_strInterval, "") << "a start command without COLITV leaves the interval empty";
}

TEST(VKWizDataTest, TheEndConditionHoldsEachLimitThatIsOn)
{
    struct Case
    {
        BOOL disk;
        int diskUnit;
        const char* maxDisk;
        BOOL intervals;
        BOOL time;
        int timeUnit;
        const char* maxTime;
        const char* value;
    };
    const Case cases[] = {
        {FALSE, 1, "1", FALSE, FALSE, 2, "1", ""},
        {TRUE, 1, "2", FALSE, FALSE, 2, "1", "(*DASDMB 2000) "},
        {TRUE, 0, "abc", FALSE, FALSE, 2, "1", "(*DASDMB 0) "},
        {FALSE, 1, "1", FALSE, TRUE, 2, "1.5", "(*NBRSEC 3600) "},
        {FALSE, 1, "1", FALSE, TRUE, 1, "3", "(*NBRSEC 180) "},
        {TRUE, 1, "1", TRUE, TRUE, 0, "90", "(*DASDMB 1000) (*NBRITV 100) (*NBRSEC 90) "},
    };
    for (const Case& c : cases)
    {
        auto data = StartData();
        data->m_bEndOnDiskSpace = c.disk;
        data->m_iDiskSpaceUnit = c.diskUnit;
        data->m_strMaxDiskSpace = c.maxDisk;
        data->m_bEndOnIntervals = c.intervals;
        data->m_bEndOnTime = c.time;
        data->m_iTimeUnit = c.timeUnit;
        data->m_strMaxTime = c.maxTime;
        EXPECT_EQ(data->GetEndCollectionValue(), c.value);
    }
}

TEST(VKWizDataTest, TheSelectedJobsBecomeTheSelectionAndNameTheDefinition)
{
    auto data = AddData(CString());
    data->AddJobsFromList("QZDASOINIT, QPADEV0001, ");
    EXPECT_EQ(data->m_iJobOption, 3);
    ASSERT_EQ(data->m_arrJobSelections.size(), 2u);
    EXPECT_EQ(data->m_arrJobSelections[1].m_strValue, "QPADEV0001");
    EXPECT_EQ(data->m_strName, "JBQZDASOIN");

    // A last job without its comma is kept; a qualified job names the definition before its "/".
    auto qualified = AddData(CString());
    qualified->AddJobsFromList("PAY / JOE / 000123, LAST");
    ASSERT_EQ(qualified->m_arrJobSelections.size(), 2u);
    EXPECT_EQ(qualified->m_arrJobSelections[1].m_strValue, "LAST");
    EXPECT_EQ(qualified->m_strName, "JBPAY");
}

TEST(VKWizDataTest, SummariesDescribeTheDefinitionAndTheStart)
{
    auto data = AddData();
    data->m_strDescription = "Mine";
    EXPECT_EQ(data->GetSummary(), "Definition name:  MYDEF\r\nDescription:  Mine\r\nInterval duration:  10 seconds \r\n"
                                  "\r\nJob and task selection:\r\n  All jobs and tasks\r\n\r\n"
                                  "Data collection options:\r\n Call stacks:  Every interval\r\n"
                                  "    Collect for jobs in conflict for at least 1 microseconds\r\n"
                                  "    Collect for jobs in bad waits for at least 1 microseconds\r\n\r\n"
                                  "\r\nNo rule definition defined for this collection.\r\n");
    auto start = StartData();
    start->m_strLibrary = "VKLIB";
    EXPECT_EQ(start->GetSummary(), "Definition name:  Q10SEC\r\nCollection name:  Automatically generate\r\n"
                                   "Library name:  VKLIB\r\nInterval duration:  10 seconds \r\n\r\n"
                                   "Termination options:  \r\n  Maximum disk space:  1 gigabytes\r\n"
                                   "  Maximum time:  1 hours\r\n");
}

TEST(VKWizPageRulesTest, IntervalsNamesLimitsAndPercentagesAreCheckedAsThePagesCheckThem)
{
    const std::pair<const char*, bool> intervals[] = {{"0.1", true},  {"3600", true},  {"0.09", false},
                                                      {"3600.5", false}, {"abc", false}, {"1,5", false}, {"", false}};
    for (const auto& [text, valid] : intervals)
        EXPECT_EQ(CVKWizStartOptions::IsValidInterval(text), valid) << text;
    const std::pair<const char*, bool> names[] = {
        {"QTEST", false}, {"TESTQ", true}, {"q1", false}, {"ABCDEFGHIJK", false}, {"", false}, {"MY_DEF", true}};
    for (const auto& [text, valid] : names)
        EXPECT_EQ(CVKWizBasicOptions::IsValidUserDefinitionName(text), valid) << text;
    const std::pair<const char*, bool> percentages[] = {{"1", true},    {"99", true},  {"0", false},
                                                        {"100", false}, {"99.5", false}, {"5%", false}};
    for (const auto& [text, valid] : percentages)
        EXPECT_EQ(CVKWizAdvancedOptions::IsValidPercentage(text), valid) << text;

    struct Limit
    {
        BOOL disk;
        int diskUnit;
        const char* maxDisk;
        BOOL intervals;
        const char* maxIntervals;
        BOOL time;
        int timeUnit;
        const char* maxTime;
        bool passes;
    };
    const Limit limits[] = {
        {FALSE, 1, "1", TRUE, "1", FALSE, 2, "1", true},
        {FALSE, 1, "1", FALSE, "1", FALSE, 2, "1", false},
        {TRUE, 1, "999999", FALSE, "1", FALSE, 2, "1", true},
        {TRUE, 1, "1000000", FALSE, "1", FALSE, 2, "1", false},
        {TRUE, 0, "999999999", FALSE, "1", FALSE, 2, "1", true},
        {FALSE, 1, "1", FALSE, "1", TRUE, 2, "277777", true},
        {FALSE, 1, "1", FALSE, "1", TRUE, 2, "277778", false},
        {FALSE, 1, "1", FALSE, "1", TRUE, 1, "16666666", true},
        {FALSE, 1, "1", FALSE, "1", TRUE, 0, "12abc", true},
        {FALSE, 1, "1", FALSE, "1", TRUE, 0, "abc", false},
        {FALSE, 1, "1", TRUE, "0", TRUE, 0, "5", false},
    };
    for (const Limit& l : limits)
        EXPECT_EQ(CVKWizTermOptions::CheckLimits(l.disk, l.diskUnit, l.maxDisk, l.intervals, l.maxIntervals, l.time,
                                                 l.timeUnit, l.maxTime)
                      .message.IsEmpty(),
                  l.passes)
            << l.maxDisk << " " << l.maxIntervals << " " << l.maxTime;
}
