// The ADDPEXDFN command read back into a record: its keywords, element lists and event
// groups, and twenty records written, read and written again unchanged.
#include "PexDfnData.h"
#include "PexDfnFixtures.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<CPexDfnData> Parsed(const CString& command)
{
    auto record = std::make_unique<CPexDfnData>(nullptr, CString());
    EXPECT_TRUE(record->ParseDefinitionCommand(CString(), command));
    return record;
}

CString JobText(const CJobData& job)
{
    return job.m_strJobNumber + "|" + job.m_strJobUser + "|" + job.m_strJobName + "|" + job.m_strThreadIDs + "|" +
           job.m_strSubsystem;
}

CString EventText(const CEventInfo& event)
{
    return event.m_strEvent + "|" + event.m_strCounter + "|" + CString::Formatted("%d", event.m_iFormat);
}
} // namespace

TEST(PexDfnParserTest, SimpleKeywordsSetTheirFields)
{
    const auto record = Parsed("QSYS/ADDPEXDFN DFN(MYDFN) TYPE(*TRACE) TEXT('It''s mine') LEVEL(*HIGH) "
                               "TRCTYPE(*BASIC *HEAP *DSKIO2) TRCFULL(*WRAP) ADDTHDOPT(*CURRENT) LSTALLJOB(*YES) "
                               "SLTEVT(*YES) MAXSTG(9000) INTERVAL(100 *VARY) JOB(*) TASK(*ALL) ");
    EXPECT_EQ(record->m_strName, "MYDFN");
    EXPECT_EQ(record->m_iType, CPexDfnData::kTypeTrace);
    EXPECT_EQ(record->m_strText, "It's mine") << "the quoted text as CL reads it";
    EXPECT_EQ(record->m_strLevel, "*HIGH");
    EXPECT_EQ(record->m_strTrcType, "*BASIC *HEAP *DSKIO2");
    EXPECT_FALSE(record->m_bTrcCallRtn);
    EXPECT_TRUE(record->m_bTrcBasic && record->m_bTrcHeap && record->m_bTrcDskIO2);
    EXPECT_FALSE(record->m_bTrcDskIO1);
    EXPECT_TRUE(record->m_bTrcFullWrap);
    EXPECT_TRUE(record->m_strTrcFull.IsEmpty());
    EXPECT_EQ(record->m_iAddThdOpt, 2);
    EXPECT_TRUE(record->m_bLstAllJob);
    EXPECT_TRUE(record->m_bSltEvt);
    EXPECT_EQ(record->m_strMaxStg, "9000");
    EXPECT_EQ(record->m_strInterval, "100");
    EXPECT_TRUE(record->m_bIntervalVary);
    EXPECT_EQ(record->m_iJobOption, 2);
    EXPECT_EQ(record->m_iTaskOption, 0);
    ASSERT_EQ(record->m_arrTasks.size(), 1u);
    EXPECT_EQ(record->m_arrTasks[0].m_strTaskName, "*ALL");

    struct Case
    {
        const char* command;
        int type;
        int dataOrganisation;
        int bracketing;
        const char* interval;
    };
    const Case cases[] = {
        {" TYPE(*STATS) DTAORG(*HIER) PGMBKTEVT(*MISTREND )", 0, 1, 1, "200"},
        {" TYPE(*STATS) DTAORG(*FLAT) PGMBKTEVT(*MIENTRYEXIT )", 0, 0, 2, "200"},
        {" TYPE(*STATS) DTAORG(*ODD) PGMBKTEVT(*DFT)", 0, 0, 0, "200"},
        {" TYPE(*PROFILE) INTERVAL(abc)", 1, 0, 0, "abc"},
        {" TYPE(*OTHER) INTERVAL(0.5 *ODD)", 0, 0, 0, "0.5"},
        {" type(*TRACE)  INTERVAL(7)", 0, 0, 0, "7"},
    };
    for (const Case& c : cases)
    {
        const auto parsed = Parsed(c.command);
        EXPECT_EQ(parsed->m_iType, c.type) << c.command;
        EXPECT_EQ(parsed->m_iDtaOrg, c.dataOrganisation) << c.command;
        EXPECT_EQ(parsed->m_iPgmBktEvt, c.bracketing) << c.command;
        EXPECT_EQ(parsed->m_strInterval, c.interval) << c.command;
        EXPECT_FALSE(parsed->m_bIntervalVary) << c.command;
    }

    // Parentheses that never balance: a value runs to the last ")" of the text, and a
    // keyword with no ")" after it has no value.
    const auto unbalanced = Parsed(" DFN(OPEN TYPE(*TRACE) MAXSTG(100");
    EXPECT_EQ(unbalanced->m_strName, "OPEN TYPE(*TRACE");
    EXPECT_EQ(unbalanced->m_iType, CPexDfnData::kTypeTrace);
    EXPECT_EQ(unbalanced->m_strMaxStg, "500000");
    const auto unclosedText = Parsed(" TEXT('No end) TYPE(*PROFILE");
    EXPECT_EQ(unclosedText->m_strText, "") << "the quote runs to the end, so no \")\" closes TEXT";
    EXPECT_EQ(unclosedText->m_iType, CPexDfnData::kTypeStats);
}

TEST(PexDfnParserTest, JobElementsGiveTheirJobsAndTheJobChoice)
{
    struct Case
    {
        const char* value;
        int option;
        std::vector<const char*> jobs;
    };
    const Case cases[] = {
        {"*", 2, {}},
        {"(*NONE)", 2, {}},
        {"*NONE", 2, {}},
        {"(*ALL/*ALL/*ALL *ALL *ALLSBS)", 0, {"*ALL|*ALL|*ALL||*ALLSBS"}},
        {"(123456/QUSER/QZDASOINIT (0000000A 0000000B ) *ALLSBS)", 1, {"123456|QUSER|QZDASOINIT|0000000A0000000B|*ALLSBS"}},
        {"(100/U/N (0000000A ))", 1, {"100|U|N|0000000A|"}},
        {"(MYJOB)", 1, {"*ALL||MYJOB||"}},
        {"(MYJOB *ALL)", 1, {"*ALL|*ALL|MYJOB||"}},
        {"(QUSER/QZDASOINIT *ALL) (OTHER)", 1, {"*ALL|QUSER|QZDASOINIT||", "*ALL||OTHER||"}},
        {"(A *ALL) (B)", 1, {"*ALL|*ALL|A||", "*ALL|*ALL|B||"}},
        {"BAREJOB", 1, {"*ALL||BAREJOB||"}},
        {"(1/U/A *ALL) (*NONE) (2/U/B *ALL)", 2, {"1|U|A||"}},
    };
    for (const Case& c : cases)
    {
        auto record = std::make_unique<CPexDfnData>(nullptr, CString());
        record->m_arrJobs = {PexDfnFixtures::Job("9", "OLD", "OLDJOB")};
        record->ParseDefinitionCommand(CString(), CString(" JOB(") + c.value + ")");
        std::vector<CString> expected(c.jobs.begin(), c.jobs.end());
        std::vector<CString> jobs;
        for (const CJobData& job : record->m_arrJobs)
            jobs.push_back(JobText(job));
        if (CString(c.value) != "*")
            expected.insert(expected.begin(), "9|OLD|OLDJOB||");
        EXPECT_EQ(jobs, expected) << c.value;
        EXPECT_EQ(record->m_iJobOption, c.option) << c.value;
    }
}

TEST(PexDfnParserTest, ProgramElementsGiveTheirPrograms)
{
    struct Case
    {
        const char* value;
        std::vector<const char*> programs; // library/program module procedure type pane
    };
    const Case cases[] = {
        {"(LIB/PGM MOD PROC *SRVPGM 8)", {"LIB|PGM|MOD|PROC|*SRVPGM|8"}},
        {"(LIB/PGM MOD PROC *SRVPGM 2)", {"LIB|PGM|MOD|PROC|*SRVPGM|4"}},
        {"(LIB/PGM MOD PROC)", {"LIB|PGM|MOD|*ALL|*PGM|4"}},
        {"(PGM MOD 'main' *PGM 16)(L2/P2  *ALL  *ALL  *PGM 4)", {"|PGM|MOD|'main'|*PGM|16", "L2|P2|*ALL|*ALL|*PGM|4"}},
        {"(LIB/PGM)", {"LIB|PGM|*ALL|*ALL|*PGM|4"}},
        {"LIB/PGM", {"LIB|PGM|*ALL|*ALL|*PGM|4"}},
        {"(PGM)", {"|PGM|*ALL|*ALL|*PGM|4"}},
    };
    for (const Case& c : cases)
    {
        const auto record = Parsed(CString(" PGM(") + c.value + ")");
        std::vector<CString> programs;
        for (const CProgramData& p : record->m_arrPrograms)
            programs.push_back(p.m_strLibrary + "|" + p.m_strProgram + "|" + p.m_strModule + "|" + p.m_strProcedure +
                               "|" + p.m_strType + "|" + p.m_strPaneSize);
        EXPECT_EQ(programs, std::vector<CString>(c.programs.begin(), c.programs.end())) << c.value;
    }
}

TEST(PexDfnParserTest, EventGroupsGiveTheirEntries)
{
    struct Case
    {
        const char* type;
        const char* keyword;
        const char* value;
        std::vector<const char*> events; // event|qualifier|format
    };
    const Case cases[] = {
        {"*TRACE", "BASEVT", "(*PMCO *FORMAT2)", {"*PMCO|*NONE|2"}},
        {"*STATS", "BASEVT", "(*PMCO *FORMAT2)", {"*PMCO|*NONE|1"}},
        {"*TRACE", "BASEVT", "(*PMCO *ENTRY *FORMAT 3)", {"*PMCO|*ENTRY|3"}},
        {"*STATS", "BASEVT", "(*PMCO 1) (*TASKSWTIN 2)", {"*PMCO|1|1", "*TASKSWTIN|2|1"}},
        {"*TRACE", "PGMEVT", "(*MIENTRY *FORMAT1) (*MIEXIT *FORMAT2)", {"*MIENTRY||1", "*MIEXIT||2"}},
        {"*TRACE", "BASEVT", "(*PMCO *NONE *FORMAT2) *TASKCRT (*TASKSWTIN *NONE *FORMAT3) *CPUAVAIL *SETPRF",
         {"*PMCO|*NONE|2", "*TASKCRT|*NONE|0", "*TASKSWTIN|*NONE|3", "*CPUAVAIL|*NONE|0", "*SETPRF|*NONE|0"}},
        {"*TRACE", "OSEVT", "*DBIO  *DBOPEN", {"*DBIO|*NONE|0", "*DBOPEN|*NONE|0"}},
        {"*TRACE", "EXPCCHEVT", "(*tune *NONE *FORMAT1)", {"*TUNE|*NONE|1"}},
        {"*TRACE", "BASEVT", "", {}},
    };
    for (const Case& c : cases)
    {
        const auto record = Parsed(CString(" TYPE(") + c.type + ") " + c.keyword + "(" + c.value + ")");
        const CPexDfnData::Category* category = CPexDfnData::FindCategory(c.keyword);
        ASSERT_NE(category, nullptr);
        std::vector<CString> events;
        for (const CEventInfo& event : record->m_arrEvents[static_cast<size_t>(category->slot)])
        {
            events.push_back(EventText(event));
            EXPECT_EQ(event.m_strCategory, category->description);
        }
        EXPECT_EQ(events, std::vector<CString>(c.events.begin(), c.events.end())) << c.value;
    }
    CEventInfoArray list;
    const auto record = Parsed(" TYPE(*TRACE) ");
    record->AddCategoryEvents("Base events", "BASEVT", nullptr, "(*PMCO)");
    record->AddCategoryEvents("Base events", "BASEVT", &list, "(*PMCO *NONE *FORMAT4) (*TASKCRT");
    ASSERT_EQ(list.size(), 1u) << "an unclosed group is left out";
    EXPECT_EQ(EventText(list[0]), "*PMCO|*NONE|4");
    const auto mi = Parsed(" TYPE(*TRACE) MCHINST(*CRTS *MATPRATR)");
    EXPECT_EQ(mi->m_iMchInst, 2);
    EXPECT_EQ(mi->m_arrEvents[CPexDfnData::kSlotMchInst].size(), 2u);
    EXPECT_EQ(Parsed(" TYPE(*TRACE) MCHINST(*ALL)")->m_iMchInst, 0);
    EXPECT_TRUE(Parsed(" TYPE(*STATS) MCHINST(*CRTS)")->m_arrEvents[CPexDfnData::kSlotMchInst].empty());
    EXPECT_EQ(Parsed(" TASK()")->m_iTaskOption, 2);
    EXPECT_EQ(Parsed(" TASK(A B)")->m_arrTasks.size(), 2u);
}

TEST(PexDfnParserTest, TwentyRecordsSurviveWritingReadingAndWritingAgain)
{
    for (const auto& record : PexDfnFixtures::Twenty())
    {
        const CString command = record->GetAddCommand();
        auto parsed = std::make_unique<CPexDfnData>(nullptr, CString());
        ASSERT_TRUE(parsed->ParseDefinitionCommand(CString(), command));
        parsed->m_strHostVRM = record->m_strHostVRM;
        CString expected = command;
        // An empty task list reads back as the single entry *NONE.
        if (record->m_arrTasks.empty())
            expected.Replace("TASK() ", "TASK(*NONE ) ");
        EXPECT_EQ(parsed->GetAddCommand(), expected) << record->m_strHostVRM;
        EXPECT_EQ(parsed->m_arrJobs.size(), record->m_arrJobs.size());
        EXPECT_EQ(parsed->m_arrPrograms.size(), record->m_arrPrograms.size());
        for (const CPexDfnData::Category& category : CPexDfnData::Categories())
        {
            if (command.Find(CString(" ") + category.keyword + "(") < 0)
                continue;
            EXPECT_EQ(parsed->m_arrEvents[static_cast<size_t>(category.slot)].size(),
                      record->m_arrEvents[static_cast<size_t>(category.slot)].size())
                << category.keyword;
        }
    }
}
