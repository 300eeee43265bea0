// The collection wizard's record: its add-definition, start and automatic-end commands as
// golden strings, the guided answers' collection types and the summary of each kind.
#include "PexWizCollectionData.h"
#include "PexWizCollectionTypeSelection.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<CPexWizCollectionData> WizRecord(const CString& name, int type, int release = 740)
{
    auto record = std::make_unique<CPexWizCollectionData>(nullptr, CString(), CString());
    record->m_strName = name;
    record->m_iDefinitionType = type;
    record->m_nHostRelease = release;
    return record;
}

CJobData WizJob(const char* name, const char* user, const char* number)
{
    CJobData job;
    job.m_strJobName = name;
    job.m_strJobUser = user;
    job.m_strJobNumber = number;
    return job;
}
} // namespace

TEST(PexWizCollectionDataTest, TheAddDefinitionTextsOfTheSuppliedTypes)
{
    struct Case
    {
        const char* name;
        int type;
        int release;
        const char* expected;
    };
    const Case cases[] = {
        {"*DB_OPEN", 0, 740,
         "QSYS/ADDPEXDFN DFN(QDB_OPEN) TEXT('Gavrex generated definition') TYPE(*TRACE) MAXSTG(4000000) "
         "TRCFULL(*STOPTRC) TRCTYPE(*SLTEVT) ADDTHDOPT(*ALL) LSTALLJOB(*YES) INTERVAL(200 *FIXED) JOB(*ALL) TASK(*ALL) "
         "SLTEVT(*YES) MCHINST(*NONE)  BASEVT((*PMCO *NONE *FORMAT2) ) OSEVT((*DBOPEN *NONE *FORMAT2) )"},
        {"*STATSFLAT", 2, 740,
         "QSYS/ADDPEXDFN DFN(QSTATSFLAT) TEXT('Gavrex generated definition') TYPE(*STATS) ADDTHDOPT(*ALL) "
         "LSTALLJOB(*NO) DTAORG(*FLAT) PGMBKTEVT(*MISTREND *JVA *MIENTRYEXIT ) JOB(*ALL) TASK(*ALL) SLTEVT(*NO) "},
        {"*STATSOPEN", 2, 740,
         "QSYS/ADDPEXDFN DFN(QSTATSOPEN) TYPE(*STATS) ADDTHDOPT(*ALL) LSTALLJOB(*YES) DTAORG(*FLAT) "
         "PGMBKTEVT(*MISTREND *JVA *MIENTRYEXIT ) JOB(*ALL) TASK(*NONE ) SLTEVT(*YES) OSEVT((*DBOPEN 1) ) "},
        {"*ILEACTGRP", 0, 700,
         "QSYS/ADDPEXDFN DFN(QILEACTGRP) TEXT('Gavrex generated definition') TYPE(*TRACE) MAXSTG(4000000) "
         "TRCFULL(*STOPTRC) TRCTYPE(*SLTEVT) ADDTHDOPT(*ALL) LSTALLJOB(*YES) INTERVAL(200 *FIXED) JOB(*ALL) TASK(*ALL) "
         "SLTEVT(*YES) MCHINST(*DEACTPG)  PGMEVT((*MISTR) (*MIEND) ) BASEVT((*PMCO *NONE *FORMAT2) (*ACTGRPDLT *NONE "
         "*FORMAT2) (*ACTGRPCRT *NONE *FORMAT2) (*ACTGRPACTPGM *NONE *FORMAT2) )"},
        {"*ILEACTGRP", 0, 720,
         "QSYS/ADDPEXDFN DFN(QILEACTGRP) TEXT('Gavrex generated definition') TYPE(*TRACE) MAXSTG(4000000) "
         "TRCFULL(*STOPTRC) TRCTYPE(*SLTEVT) ADDTHDOPT(*ALL) LSTALLJOB(*YES) INTERVAL(200 *FIXED) JOB(*ALL) TASK(*ALL) "
         "SLTEVT(*YES) MCHINST(*DEACTPG)  BASEVT((*PMCO *NONE *FORMAT2) (*ACTGRPDLT *NONE *FORMAT2) (*ACTGRPCRT *NONE "
         "*FORMAT2) (*ACTGRPACTPGM *NONE *FORMAT2) (*ACTDTA *NONE *FORMAT2) )"},
        {"PGMSTATS", 3, 740, ""},
        {"*CPU", 5, 740, ""},
    };
    for (const Case& c : cases)
    {
        auto record = WizRecord(c.name, c.type, c.release);
        EXPECT_EQ(record->BuildAddDefinitionCommand(), CString(c.expected)) << c.name << " " << c.release;
    }
}

TEST(PexWizCollectionDataTest, JobsTasksHeapsAndDataLimitsInTheDefinition)
{
    auto record = WizRecord("*HEAPALL", 0);
    record->m_vecEventGroups = {"*USRHEAP", "*MTXCLNUP"};
    record->m_strMaxDataGB = "0.5";
    record->m_iJobSelection = 1;
    record->m_vecJobs = {WizJob("*", "", "")};
    const CString text = record->BuildAddDefinitionCommand();
    EXPECT_NE(text.Find("MAXSTG(500000)"), -1) << text.GetString();
    EXPECT_NE(text.Find("JOB(*) TASK(MASOSERVICETASK ) "), -1) << text.GetString();
    EXPECT_EQ(text.Find("*USRHEAP *NONE *FORMAT2) (*USRHEAP"), -1) << text.GetString();
    EXPECT_NE(text.Find("(*USRHEAP *NONE *FORMAT2) )"), -1) << text.GetString();
    EXPECT_NE(text.Find(" SYNCEVT((*MTXCLEANUP *NONE *FORMAT2) )"), -1) << text.GetString();
    // The clean-up task joins the record's list once.
    record->BuildAddDefinitionCommand();
    ASSERT_EQ(record->m_vecTasks.size(), 1u);
    EXPECT_EQ(record->m_iTaskSelection, 1);

    auto hier = WizRecord("*STATSHIER", 2);
    hier->m_iJobSelection = 1;
    hier->m_vecJobs = {WizJob("*ALL", "QUSER", "*ALL"), WizJob("QZDASOINIT", "QUSER", "123456")};
    EXPECT_NE(hier->BuildAddDefinitionCommand().Find("JOB(*ALL/QUSER/*N 123456/QUSER/QZDASOINIT ) "), -1);

    std::vector<CString> elements = {"*TASKAVAIL *NONE *FORMAT1", "*CPUSWT *NONE *FORMAT1",
                                     "*TASKAVAIL *NONE *FORMAT1"};
    EXPECT_EQ(CPexWizCollectionData::BuildEventList("BASEVT", elements),
              CString(" BASEVT((*TASKAVAIL *NONE *FORMAT1) (*CPUSWT *NONE *FORMAT1) )"));
    EXPECT_TRUE(elements.empty());
}

TEST(PexWizCollectionDataTest, StartAndAutomaticEndCommands)
{
    auto record = WizRecord("*STATSFLAT", 2);
    record->m_strCollectionName = "C1";
    record->m_strLibrary = "L";
    record->m_strDescription = "Bob's run";
    record->m_strJobQueue = "QZKMJOBQ";
    record->m_strJobQueueLibrary = "QZKMGUI";
    EXPECT_EQ(record->BuildStartCommand(),
              CString("QZKMGV/STRGVCOL COLLECTION(C1) PROBLEM(QSTATSFLAT) DURATION(5) DATALIB(L) TEXT('Bob''s run')  "
                      "CVTPEX(Y)  ENDPEXPTY(51)  NBRTHD(*CALC)  PEXFTR(*NONE)  COLSTS(Y)  WRAPTRC(*STOPTRC)  "
                      "JOBQ(QZKMJOBQ)  JOBQLIB(QZKMGUI) "));
    EXPECT_EQ(record->m_strName, CString("*STATSFLATY"));
    record->m_bScheduled = TRUE;
    record->m_bStandby = TRUE;
    EXPECT_NE(record->BuildStartCommand().Find("COLLECTION(C1<<NN>>) "), -1);
    EXPECT_NE(record->BuildStartCommand().Find("STNDBY(Y) "), -1);
    record->m_strCollectionName = "COLLECT09";
    EXPECT_NE(record->BuildStartCommand().Find("COLLECTION(COLLECT09) "), -1);

    record->m_strCollectionName = "c1";
    record->m_strMaxEvents = "25";
    record->Option(CVantrelWizData::kJobDescription) = "RUZEDUD";
    record->Option(CVantrelWizData::kJobDescriptionLibrary) = "QZKMGUI";
    EXPECT_EQ(record->BuildAutoEndJobCommand(),
              CString("QSYS/SBMJOB CMD(CALL PGM(QZKMGV/ENDPEXBEVT) PARM('C1' '0000000025' 'QZKMGV/ENDGVCOL COLNAME(C1) "
                      "DATALIB(L) DATAOPT(*CRTDBFILES)' 0000000059.00000)) JOB(ENDPEXBEVT) JOBD(QZKMGUI/RUZEDUD) "
                      "JOBQ(QZKMGUI/QZKMJOBQ) INLLIBL(*CURRENT) RTGDTA(*JOBD) CNTRYID(US) CCSID(37) ALWMLTTHD(*NO)"));
}

TEST(PexWizCollectionDataTest, TheExplorersJobsBecomeTheJobListAndName)
{
    auto record = WizRecord("*CPU", 0);
    record->SetJobList("NOSLASH, qzdasoinit / quser / 123456, QPADEV0001 / BOB / 000042, TRAILING / X");
    EXPECT_EQ(record->m_iJobSelection, 1);
    EXPECT_EQ(record->m_strCollectionName, CString("JBQZDASOIN"));
    ASSERT_EQ(record->m_vecJobs.size(), 2u);
    EXPECT_EQ(record->m_vecJobs[0], WizJob("QZDASOINIT", "QUSER", "123456"));
    EXPECT_EQ(record->m_vecJobs[1], WizJob("QPADEV0001", "BOB", "000042"));
}

TEST(PexWizCollectionDataTest, TheGuidedAnswersChooseTypeDefinitionAndDurationAndTheSummaryNamesTheKind)
{
    struct Case
    {
        int area, cpu, hotspot, disk;
        int type;
        const char* definition;
        const char* duration;
        const char* kind;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 2, "*STATSFLAT", "10", "Statistical"},
        {0, 1, 1, 0, 2, "*STATSHIER", "10", "Statistical"},
        {0, 2, 1, 0, 0, "*CPU", "10", "Trace"},
        {0, 2, 0, 0, 1, "*PROFILE", "10", "Profile"},
        {1, 0, 1, 0, 0, "*DISK", "10", "Trace"},
        {1, 0, 1, 1, 2, "*STATSFLAT", "10", "Statistical"},
        {1, 0, 1, 2, 2, "*STATSHIER", "10", "Statistical"},
        {2, 0, 1, 0, 0, "*DB_OPEN", "30", "Trace"},
        {3, 0, 1, 0, 0, "*ASM", "240", "Trace"},
        {4, 0, 1, 0, 0, "*HEAPALL", "5", "Trace"},
        {5, 0, 1, 0, 0, "*ILEACTGRP", "30", "Trace"},
        {6, 0, 1, 0, 0, "*DTAQ", "30", "Trace"},
        {7, 0, 1, 0, 0, "*DTAARA", "30", "Trace"},
        {8, 0, 1, 0, 0, "*DB_LDIO", "10", "Trace"},
        {9, 0, 1, 0, 0, "*TESKVAR", "10", "Trace"},
    };
    for (const Case& c : cases)
    {
        const PexCollectionChoice choice = CPexWizCollectionTypeSelection::Choose(c.area, c.cpu, c.hotspot, c.disk);
        EXPECT_EQ(choice.type, c.type) << c.area;
        EXPECT_STREQ(choice.definition, c.definition) << c.area;
        EXPECT_STREQ(choice.duration, c.duration) << c.area;
        auto record = WizRecord(choice.definition, choice.type);
        const CString first = "You have selected to create a PEX " + CString(c.kind) +
                              " collection using the Gavrex-supplied definition " + choice.definition + ".\r\n\r\n";
        EXPECT_EQ(record->BuildSummary().Left(first.GetLength()), first) << c.area;
    }
    auto user = WizRecord("PGMSTATS ", 3);
    user->m_bUseExistingDefinition = TRUE;
    user->m_strCollectionName = "C1";
    EXPECT_EQ(user->BuildSummary(),
              CString("You have selected to create a PEX collection using the PEX definition PGMSTATS .\r\n\r\n"
                      "Selected Options:\r\n  Collection:  C1\r\n  Library:  QGVDATA\r\n  Duration:  5 minute(s)\r\n"
                      "  Output format: PEX DB files (QAYPE*)\r\n  Wrap trace: No\r\n  ENDPEX priority: 51\r\n"
                      "  Number of threads for ENDPEX: *CALC\r\n  Collect system information: Yes\r\n\r\n"));
    EXPECT_EQ(user->m_strName, CString("PGMSTATS"));
}
