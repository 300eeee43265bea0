// The trace definition record: its event catalogue by release, its ADDPEXDFN command as
// golden strings and its summary, line by line.
#include "PexDfnData.h"
#include "PexDfnFixtures.h"

#include <gtest/gtest.h>

using PexDfnFixtures::Event;
using PexDfnFixtures::Job;
using PexDfnFixtures::Record;

namespace
{
std::unique_ptr<CPexDfnData> Catalogued(const CString& release)
{
    auto record = Record(release);
    record->FillEventTable();
    return record;
}

std::vector<CString> NumberedMIEvents(const CPexDfnData& record)
{
    std::vector<CString> numbered;
    for (const CEventInfo& event : record.m_arrEvents[36])
        if (event.m_strEvent.Left(5) == "*MIEV" && event.m_strEvent != "*MIEV8")
            numbered.push_back(event.m_strEvent);
    return numbered;
}

std::vector<CString> Lines(const CString& text)
{
    std::vector<CString> lines;
    const QStringList parts = text.Q().split(QStringLiteral("\r\n"));
    for (const QString& part : parts)
        lines.emplace_back(part);
    return lines;
}
} // namespace

TEST(PexDfnDataTest, TheCatalogueHoldsEachCategorysEventsForTheRelease)
{
    struct Case
    {
        const char* release;
        size_t slot;
        size_t count;
    };
    // BASEVT 27, STGEVT 29, DSKEVT 30, OSEVT 36, DBEVT 47, RSCAFNEVT 48, EXPCACHE 46.
    const Case cases[] = {
        {"720", 27, 34}, {"510", 27, 33}, {"", 27, 33}, {"720", 29, 16}, {"700", 29, 15}, {"710", 29, 16},
        {"720", 30, 16}, {"710", 30, 15}, {"720", 47, 9}, {"610", 47, 2}, {"", 47, 2},   {"720", 48, 10},
        {"720", 46, 4},  {"720", 36, 58}, {"510", 36, 62}, {"", 36, 62},
    };
    for (const Case& c : cases)
    {
        const auto record = Catalogued(c.release);
        EXPECT_EQ(record->m_arrEvents[c.slot].size(), c.count) << c.release << " slot " << c.slot;
    }
    const auto record = Catalogued("720");
    EXPECT_EQ(record->m_arrEvents[CPexDfnData::kSlotCategory].size(), 21u);
    for (const size_t spare : {25, 26, 39, 40, 50})
        EXPECT_TRUE(record->m_arrEvents[spare].empty()) << spare;
    EXPECT_EQ(record->m_arrEvents[47][2].m_strEvent, "*SEGMENTCACHE");
    EXPECT_EQ(record->m_arrEvents[27].back().m_strEvent, "*ACTDTA");
    for (const CEventInfo& event : record->m_arrEvents[28])
    {
        EXPECT_TRUE(event.m_strCounter.IsEmpty());
        EXPECT_EQ(event.m_iFormat, 0);
        EXPECT_EQ(event.m_strCategory, "PGMEVT");
    }
}

TEST(PexDfnDataTest, TheNumberedMIEventsSkip31To34FromRelease520)
{
    std::vector<CString> expected720;
    for (int n = 21; n <= 62; ++n)
        if (n < 31 || n > 34)
            expected720.push_back("*MIEV" + CString::Formatted("%d", n));
    EXPECT_EQ(NumberedMIEvents(*Catalogued("720")), expected720);
    std::vector<CString> expected510;
    for (int n = 21; n <= 62; ++n)
        expected510.push_back("*MIEV" + CString::Formatted("%d", n));
    EXPECT_EQ(NumberedMIEvents(*Catalogued("510")), expected510);
    EXPECT_EQ(NumberedMIEvents(*Catalogued("")), expected510);
    EXPECT_EQ(Catalogued("720")->GetEventDescription("OSEVT", "*MIEV40"), "MI event 40");
}

TEST(PexDfnDataTest, DescriptionsComeFromTheMapByGroupAndKeyword)
{
    const auto record = Catalogued("740");
    EXPECT_EQ(record->GetEventDescription("CATEGORY", "EXPCACHE"), "Expert cache events");
    EXPECT_EQ(record->GetEventDescription("CATEGORY", "EXPCCHEVT"), "");
    EXPECT_EQ(record->GetEventDescription("CATEGORY", "MIUSREVT"), "");
    EXPECT_EQ(record->GetEventDescription("OSEVT", "*DBSVRCNN"), "");
    EXPECT_EQ(record->GetEventDescription("BASEVT", "*PMCO"), "Performance Measurement Counter Overflow");
    EXPECT_EQ(record->GetEventDescription("FILSVREVT", "*LIC"), "IFSLIC");
    EXPECT_EQ(record->GetEventDescription("NOSUCH", "*PMCO"), "");
}

TEST(PexDfnDataTest, ASecondBuildAppendsTheNamedEntriesAgainButNoNumberedOnes)
{
    auto record = Catalogued("720");
    const size_t keys = record->m_mapEventDesc.size();
    record->FillEventTable();
    EXPECT_EQ(record->m_arrEvents[CPexDfnData::kSlotCategory].size(), 42u);
    EXPECT_EQ(record->m_arrEvents[27].size(), 68u);
    EXPECT_EQ(record->m_arrEvents[36].size(), 58u + 20u) << "only the 20 named OSEVT entries again";
    EXPECT_EQ(record->m_mapEventDesc.size(), keys);
}

TEST(PexDfnDataTest, ANewRecordWritesTheDefaultCommand)
{
    auto record = Record("740");
    EXPECT_EQ(record->m_strText, "Gavrex generated definition");
    EXPECT_EQ(record->GetAddCommand(),
              "QSYS/ADDPEXDFN DFN(SAMPLE) TYPE(*STATS) TEXT('Gavrex generated definition') ADDTHDOPT(*ALL) "
              "LSTALLJOB(*NO) DTAORG(*FLAT) PGMBKTEVT(*DFT ) JOB(*) TASK() SLTEVT(*NO) ");
    record->m_strHostVRM = "520";
    EXPECT_EQ(record->GetAddCommand(), "QSYS/ADDPEXDFN DFN(SAMPLE) TYPE(*STATS) TEXT('Gavrex generated definition') "
                                       "DTAORG(*FLAT) PGMBKTEVT(*DFT ) JOB(*) TASK() SLTEVT(*NO) ");
    record->m_strHostVRM = "740";
    record->m_iType = CPexDfnData::kTypeTrace;
    EXPECT_EQ(record->GetAddCommand(),
              "QSYS/ADDPEXDFN DFN(SAMPLE) TYPE(*TRACE) TEXT('Gavrex generated definition') ADDTHDOPT(*ALL) "
              "LSTALLJOB(*NO) INTERVAL(200 *FIXED) MAXSTG(500000) TRCFULL(*STOPTRC) TRCTYPE(*CALLRTN) JOB(*) TASK() "
              "SLTEVT(*NO) ");
}

TEST(PexDfnDataTest, TheCommandWritesEachOptionAsHeld)
{
    struct Case
    {
        const char* what;
        std::function<void(CPexDfnData&)> change;
        const char* present;
        const char* absent;
    };
    const Case cases[] = {
        {"interval 0", [](CPexDfnData& r) { r.m_strInterval = "0"; }, "INTERVAL(*NONE) ", "*FIXED"},
        {"interval 0.0", [](CPexDfnData& r) { r.m_strInterval = "0.0"; }, "INTERVAL(*NONE) ", "*FIXED"},
        {"interval 0.5", [](CPexDfnData& r) { r.m_strInterval = "0.5"; }, "INTERVAL(0.5 *FIXED) ", "*NONE"},
        {"interval varies", [](CPexDfnData& r) { r.m_bIntervalVary = TRUE; }, "INTERVAL(200 *VARY) ", "*FIXED"},
        {"apostrophes", [](CPexDfnData& r) { r.m_strText = "It's done"; }, "TEXT('It''s done') ", "Its"},
        {"blank text", [](CPexDfnData& r) { r.m_strText = "*BLANK"; }, "TEXT(*BLANK) ", "'*BLANK'"},
        {"no text", [](CPexDfnData& r) { r.m_strText.Empty(); }, "TYPE(*TRACE) ADDTHDOPT", "TEXT("},
        {"12-character threads",
         [](CPexDfnData& r) { r.m_arrJobs = {Job("123456", "QUSER", "QZDASOINIT", "0000000A1234", "QUSRWRK")}; },
         "JOB((123456/QUSER/QZDASOINIT (0000000A ) QUSRWRK) ) ", "1234 "},
        {"7-character threads", [](CPexDfnData& r) { r.m_arrJobs = {Job("", "QUSER", "QZDASOINIT", "0000000")}; },
         "JOB((QUSER/QZDASOINIT *ALL) ) ", "0000000"},
        {"the job option *", [](CPexDfnData& r) { r.m_arrJobs = {Job("1", "U", "N")}, r.m_iJobOption = 2; },
         "JOB(*) ", "U/N"},
        {"wrap and size", [](CPexDfnData& r) { r.m_bTrcFullWrap = TRUE, r.m_strMaxStg.Empty(); },
         "MAXSTG() TRCFULL(*WRAP) ", "*STOPTRC"},
        {"tasks", [](CPexDfnData& r) { r.m_arrTasks = {CTaskData{"SMPOL001  ", ""}, CTaskData{"DBL3", ""}}; },
         "TASK(SMPOL001 DBL3 ) ", "TASK() "},
        {"new threads", [](CPexDfnData& r) { r.m_iAddThdOpt = 1, r.m_bLstAllJob = TRUE; },
         "ADDTHDOPT(*NEW) LSTALLJOB(*YES) ", "*ALL"},
        {"current threads", [](CPexDfnData& r) { r.m_iAddThdOpt = 7; }, "ADDTHDOPT(*CURRENT) ", "*NEW"},
        {"MI instructions",
         [](CPexDfnData& r)
         {
             r.m_bSltEvt = TRUE, r.m_iMchInst = 2;
             r.m_arrEvents[CPexDfnData::kSlotMchInst] = {Event("CRTS"), Event("MATPRATR")};
         },
         "SLTEVT(*YES) MCHINST(*CRTS *MATPRATR ) ", "*NONE"},
        {"all MI instructions", [](CPexDfnData& r) { r.m_bSltEvt = TRUE, r.m_iMchInst = 0; },
         "SLTEVT(*YES) MCHINST(*ALL) ", "SLTEVT(*NO)"},
    };
    for (const Case& c : cases)
    {
        auto record = Record("740");
        record->m_iType = CPexDfnData::kTypeTrace;
        c.change(*record);
        const CString command = record->GetAddCommand();
        EXPECT_GE(command.Find(c.present), 0) << c.what << ": " << command;
        EXPECT_LT(command.Find(c.absent), 0) << c.what << ": " << command;
    }
}

TEST(PexDfnDataTest, ProgramsEndAProfileCommand)
{
    auto record = Record("740");
    record->m_iType = CPexDfnData::kTypeProfile;
    EXPECT_EQ(record->GetAddCommand(), "QSYS/ADDPEXDFN DFN(SAMPLE) TYPE(*PROFILE) TEXT('Gavrex generated definition') "
                                       "ADDTHDOPT(*ALL) LSTALLJOB(*NO) INTERVAL(200 *FIXED) JOB(*) TASK() PGM() ");
    record->m_arrPrograms = {CProgramData{"P1", "L1", "*PGM", "M1", "'main'", "4"},
                             CProgramData{"P2", "L2", "*SRVPGM", "*ALL", "*ALL", "8"},
                             CProgramData{"P3", "L3", "*PGM", "M3", "''", "4"},
                             CProgramData{"P4", "L4", "*PGM", "M4", "calc", "4"}};
    const CString command = record->GetAddCommand();
    EXPECT_EQ(command.Mid(command.Find("PGM(")), "PGM((L1/P1 M1 'main' *PGM 4)(L2/P2 *ALL  *ALL  *SRVPGM 8)"
                                                 "(L3/P3 M3 '''' *PGM 4)(L4/P4 M4 'calc' *PGM 4)) ");
    EXPECT_LT(command.Find("SLTEVT"), 0);
}

TEST(PexDfnDataTest, EventParametersFollowTheReleaseAndTheFormats)
{
    auto trace = [](const CString& release)
    {
        auto record = Record(release);
        record->m_iType = CPexDfnData::kTypeTrace;
        record->m_bSltEvt = TRUE;
        record->m_arrEvents[CPexDfnData::kSlotBasEvt] = {Event("*PMCO", 2), Event("*TASKCRT"), Event("*TASKSWTIN", 3),
                                                         Event("TASKSWTOUTQ", 1)};
        record->m_arrEvents[CPexDfnData::kSlotPgmEvt] = {Event("*MIENTRY", 1)};
        record->m_arrEvents[CPexDfnData::kSlotAppEvt] = {Event("*APPEVT1")};
        record->m_arrEvents[CPexDfnData::kSlotRscAfnEvt] = {Event("*CHGTASK")};
        record->m_arrEvents[CPexDfnData::kSlotDbEvt] = {Event("*IO")};
        record->m_arrEvents[CPexDfnData::kSlotVrtIoEvt] = {Event("*ISCSI")};
        record->m_arrEvents[CPexDfnData::kSlotMiUsrEvt] = {Event("*MIUSR1")};
        return record->GetAddCommand();
    };
    const CString on530 = trace("530");
    EXPECT_GE(on530.Find("BASEVT((*PMCO *NONE *FORMAT2) *TASKCRT *TASKSWTIN (*TASKSWTOUTQ *NONE *FORMAT1) ) "), 0)
        << on530;
    EXPECT_GE(on530.Find("PGMEVT(*MIENTRY ) "), 0) << on530;
    const CString on540 = trace("540");
    EXPECT_GE(on540.Find("BASEVT((*PMCO *NONE *FORMAT2) *TASKCRT (*TASKSWTIN *NONE *FORMAT3) "
                         "(*TASKSWTOUTQ *NONE *FORMAT1) ) PGMEVT((*MIENTRY *FORMAT1) ) "),
              0)
        << on540;
    const CString on520 = trace("520");
    EXPECT_GE(on520.Find("BASEVT(*PMCO *TASKCRT *TASKSWTIN *TASKSWTOUTQ ) PGMEVT(*MIENTRY ) APPEVT(*APPEVT1 ) "), 0)
        << on520;
    EXPECT_LT(on520.Find("DBEVT"), 0);
    EXPECT_LT(trace("510").Find("APPEVT"), 0);
    const CString on740 = trace("740");
    EXPECT_LT(on740.Find("DBEVT("), on740.Find("RSCAFNEVT(")) << "DBEVT first";
    EXPECT_GE(on740.Find("VRTIOEVT("), 0);
    EXPECT_LT(trace("540").Find("VRTIOEVT("), 0);
    EXPECT_LT(on740.Find("MIUSR"), 0) << "MIUSREVT is never written";

    auto stats = Record("510");
    stats->m_bSltEvt = TRUE;
    stats->m_arrEvents[CPexDfnData::kSlotBasEvt] = {Event("*PMCO", 0, "1"), Event("*TASKSWTIN", 0, "2")};
    stats->m_arrEvents[CPexDfnData::kSlotPgmEvt] = {Event("*MIENTRY", 0, "1")};
    stats->m_arrEvents[CPexDfnData::kSlotAppEvt] = {Event("*APPEVT1", 0, "1")};
    EXPECT_EQ(stats->GetAddCommand().Mid(stats->GetAddCommand().Find("SLTEVT")),
              "SLTEVT(*YES) BASEVT((*PMCO 1) (*TASKSWTIN 2) ) PGMEVT(*MIENTRY ) ");
}

TEST(PexDfnDataTest, TheSummaryOfANewRecordIsGolden)
{
    auto record = Record("740");
    const CString command = record->GetAddCommand();
    const std::vector<CString> expected = {
        "Library: QUSRSYS", "Member: SAMPLE", "Description: Gavrex generated definition", "", "Type: *STATS",
        "Definition Name: SAMPLE", "Data Organization: ", "List All Jobs/Tasks: *NO", "Add Threads/Tasks Option: *ALL",
        "", "Selected Jobs:", "    *", "", "Selected Task Names:", "    *NONE", "",
        "Selected Program Bracketing Events:", "    *MISTREND", "    *MIENTRYEXIT", "", "", "Remote Command String:", "",
        command};
    EXPECT_EQ(Lines(record->GetSummary()), expected);
}

TEST(PexDfnDataTest, TheSummaryShowsWhatTheRecordHolds)
{
    struct Case
    {
        const char* what;
        std::function<void(CPexDfnData&)> change;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"from a collection", [](CPexDfnData& r) { r.m_bFromCollection = TRUE; }, {}, {"Library: ", "Member: "}},
        {"a *NONE entry",
         [](CPexDfnData& r)
         {
             r.m_bSltEvt = TRUE;
             r.m_arrEvents[CPexDfnData::kSlotBasEvt] = {Event("*PMCO", 0, "1"), Event("*NONE")};
             r.m_arrEvents[CPexDfnData::kSlotDskEvt] = {Event("*READSTR", 0, "2")};
         },
         {"Counter\r\n", "   Category: DSKEVT          - Direct Access Storage Device Events  \r\n#2   *READSTR"},
         {"BASEVT", "*PMCO"}},
        {"counters",
         [](CPexDfnData& r)
         {
             r.m_bSltEvt = TRUE;
             r.m_arrEvents[CPexDfnData::kSlotBasEvt] = {Event("*PMCO", 0, "1"), Event("*TASKCRT")};
             r.m_arrEvents[CPexDfnData::kSlotPgmEvt] = {Event("*MIENTRY", 0, "1")};
         },
         {"#1   *PMCO                  \r\n", "     *TASKCRT               \r\n", "     *MIENTRY               \r\n"},
         {"#1   *MIENTRY"}},
        {"no selected events", [](CPexDfnData& r) { r.m_bSltEvt = FALSE; }, {}, {"Selected Events:", "Counter"}},
        {"a long keyword",
         [](CPexDfnData& r)
         {
             r.m_bSltEvt = TRUE;
             r.m_arrEvents[CPexDfnData::kSlotOsEvt] = {Event("*ABCDEFGHIJKLMNOPQRSTUVWXYZ")};
         },
         {"     *ABCDEFGHIJKLMNOPQRSTUV\r\n"},
         {"*ABCDEFGHIJKLMNOPQRSTUVW"}},
        {"jobs and threads",
         [](CPexDfnData& r)
         {
             r.m_arrJobs = {Job("1", "U", "A", "0000000A0000000B", "SBS"), Job("2", "U", "B", "00000000000000FF"),
                            Job("3", "U", "C", "0000000C00000000000000DD"), Job("4", "U", "D", "", "SBS2")};
         },
         {"  A/U/1: 0000000A    Subsystem: SBS\r\n  A/U/1: 0000000B\r\n", "  B/U/2\r\n  C/U/3",
          "  C/U/3: 0000000C\r\n  C/U/3\r\n  D/U/4    Subsystem: SBS2\r\n\r\n"},
         {"000000FF", "000000DD"}},
    };
    for (const Case& c : cases)
    {
        auto record = Record("740");
        c.change(*record);
        // The command at the end names the events too; only the lines above it count here.
        const CString full = record->GetSummary();
        const CString summary = full.Left(full.Find("Remote Command String:"));
        for (const char* text : c.present)
            EXPECT_GE(summary.Find(text), 0) << c.what << ": " << text << "\n" << summary;
        for (const char* text : c.absent)
            EXPECT_LT(summary.Find(text), 0) << c.what << ": " << text << "\n" << summary;
    }
    auto collection = Record("740");
    collection->m_bFromCollection = TRUE;
    EXPECT_EQ(collection->GetSummary().Left(6), "Type: ");
}

TEST(PexDfnDataTest, TraceAndProfileSummariesShowTheirOptions)
{
    auto trace = PexDfnFixtures::Trace("740");
    trace->m_strTrcFull = "stale";
    const CString summary = trace->GetSummary();
    EXPECT_EQ(trace->m_strTrcFull, "WRAP");
    EXPECT_GE(summary.Find("Trace Full Option: WRAP\r\nTrace Size (KB): 2000000\r\n"), 0);
    EXPECT_GE(summary.Find("\r\nSampling Interval:\r\n  Milliseconds: 0.5\r\n  Randomize: *VARY\r\n"), 0);
    EXPECT_GE(summary.Find("Selected Events:  \r\n\r\n   MI Complex Instructions: \r\n     *CRTS\r\n     *MATPRATR\r\n"
                           "\r\n"),
              0)
        << summary;
    trace->m_arrEvents[CPexDfnData::kSlotBasEvt][0].m_strDescription = "Counter overflow";
    EXPECT_GE(trace->GetSummary().Find("     *PMCO                  Counter overflow - Format 2\r\n"), 0);
    EXPECT_LT(trace->GetSummary().Find("Counter\r\n"), 0);
    EXPECT_LT(trace->GetSummary().Find("   Category: PGMEVT"), trace->GetSummary().Find("   Category: BASEVT"));
    trace->m_strType = "TRACE";
    EXPECT_LT(trace->GetSummary().Find(" - Format "), 0);
    trace->m_bTrcFullWrap = FALSE;
    trace->GetSummary();
    EXPECT_EQ(trace->m_strTrcFull, "STOPTRC");

    auto profile = PexDfnFixtures::Profile("740");
    profile->m_arrPrograms.push_back(CProgramData{"P", "LIBRARY12345", "*PGM", "M", "proc", "4"});
    const CString lines = profile->GetSummary();
    EXPECT_GE(lines.Find("Selected Programs:\r\n    Pane Size  Library    Program    Type       Module     Procedure\r\n"
                         "    8          APPLIB     ORDENTRY   *PGM       ORDMOD     'main'\r\n"),
              0)
        << lines;
    EXPECT_GE(lines.Find("    4          LIBRARY1234P          *PGM       M          proc\r\n"), 0) << lines;
    EXPECT_LT(lines.Find("Bracketing"), 0);
}
