// A disk collection folder filled from a row of the collections list, without a host: its
// status, end reason, list values, report versions and warnings, and the commands it queues.
#include "FolderQuexilCol.h"
#include "FolderQuexilLib.h"
#include "FolderSection.h"
#include "LibraryLists.h"
#include "QXStrWizData.h"
#include "QuexilDataDefinition.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{
using Row = std::map<std::string, CString>;

// The library whose list columns the collection's values take.
CFolderQuexilLib& Library()
{
    static CFolderQuexilLib library(nullptr, LibraryListEntry("QXDISK"));
    return library;
}

std::unique_ptr<CFolderQuexilCol> Loaded(const Row& row)
{
    auto folder = std::make_unique<CFolderQuexilCol>(&Library(), "QXDISK", "Qxq1");
    folder->LoadRunInfo(
        [&row](const char* column)
        {
            const auto found = row.find(column);
            return found == row.end() ? CString() : found->second;
        });
    return folder;
}

struct RunCase
{
    const char* name;
    Row row;
    const char* status;
    const char* versions;
    bool active;
};

void ClearRemoteQueue()
{
    CRemoteCommandQueue::Install().Clear();
}

std::vector<std::pair<CString, CString>> RemoteQueue()
{
    std::vector<std::pair<CString, CString>> queued;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        queued.emplace_back(CRemoteCommand::GetCommandInfoAt(i).m_strCommand,
                            CRemoteCommand::GetCommandInfoAt(i).m_strExpectedResult);
    return queued;
}
} // namespace

TEST(FolderQuexilCol, TheRunInformationGivesStatusVersionsAndActivity)
{
    const RunCase cases[] = {
        {"every file present",
         {{"FLAGS", "111111111"}, {"TYPE", "*ALL"}},
         "Ready",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0, 1, 2, 3, 4, 5, 6, 7))",
         false},
        {"statistics with intervals and statistics only",
         {{"FLAGS", "101000001"}, {"TYPE", "*STATS"}},
         "Ready",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         false},
        {"trace without statistics",
         {{"FLAGS", "100111111"}, {"TYPE", "*TRACE"}},
         "Ready",
         " AND (SQRYVER IS NULL OR SQRYVER IN(1, 3, 4, 5, 6, 7))",
         false},
        {"full without optional files",
         {{"FLAGS", "101000001"}, {"TYPE", "*ALL"}},
         "Ready - Missing: TRC, HDWR, OBJR, PGMR, TDER",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         false},
        {"intervals missing",
         {{"FLAGS", "10100000"}, {"TYPE", "*STATS"}},
         "ERROR - CRITICAL FILES MISSING: INTI",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         false},
        {"active",
         {{"FLAGS", "101000001"}, {"COLLSTAT", "R"}, {"JOBSTATUS", "RUN"}},
         "Active (RUN) - Ready",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         true},
        {"ended with a job status",
         {{"FLAGS", "101000001"}, {"COLLSTAT", "E"}, {"JOBSTATUS", "RUN"}},
         "Ready",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         false},
        {"running without a job status",
         {{"FLAGS", "101000001"}, {"COLLSTAT", "R"}},
         "Ready",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         false},
        {"flags other than 1 count as absent",
         {{"FLAGS", "1A1 0-0Y1"}, {"TYPE", "*STATS"}},
         "Ready",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         false},
        {"short flags",
         {{"FLAGS", "11"}, {"TYPE", "*STATS"}},
         "ERROR - CRITICAL FILES MISSING: INTI, STAT",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         false},
        {"zero flags of a trace",
         {{"FLAGS", "000000000"}, {"TYPE", "*TRACE"}},
         "ERROR - CRITICAL FILES MISSING: INTI, TRC, HDWR, OBJR, PGMR, TDER",
         " AND (SQRYVER IS NULL OR SQRYVER IN(1))",
         false},
        {"old",
         {{"FLAGS", "101000001"}, {"ENDTOD", "2001-01-01-00.00.00.000000"}},
         "Old - Ready",
         " AND (SQRYVER IS NULL OR SQRYVER IN(0))",
         false},
    };
    for (const RunCase& c : cases)
    {
        const std::unique_ptr<CFolderQuexilCol> folder = Loaded(c.row);
        EXPECT_EQ(folder->m_strStatus, c.status) << c.name;
        EXPECT_EQ(folder->GetValueByName("STATUS"), c.status) << c.name;
        EXPECT_EQ(folder->GetReportVersionFilter(), CString(c.versions)) << c.name;
        EXPECT_EQ(folder->IsActive(), c.active) << c.name;
        EXPECT_EQ(folder->GetFolderType(), c.active ? 291 : 292) << c.name;
    }
}

TEST(FolderQuexilCol, ListValuesAndTheWizardRecordComeFromTheRow)
{
    const std::unique_ptr<CFolderQuexilCol> folder =
        Loaded({{"FLAGS", "111000001"},
                {"ENDRSN", "I"},
                {"COLLSIZE", "2048"},
                {"CALLJOB", "QPYQXCOL  QSYS      123456"},
                {"RICURRUSER", "PERFADM"},
                {"OSVRM", "V7R5M0"},
                {"STRCMD", "QSYS/STRQX DFN(NIGHTLY) COL(QXQ1) LIB(QXDISK)"},
                {"DFNCMD", "ADDQXDFN DFN(NIGHTLY) TYPE(*TRACE)"},
                {"COLLDESC", "Peak hours"}});
    EXPECT_EQ(folder->GetValueByName("ENDRSN"), "Interval limit");
    EXPECT_EQ(folder->GetValueByName("COLLSIZE"), "2.00");
    EXPECT_EQ(folder->GetValueByName("CALLJOB"), "Qpyqxcol/Qsys/123456");
    EXPECT_EQ(folder->GetValueByName("DEFINITION"), "Nightly");
    EXPECT_EQ(folder->GetValueByName("TYPE"), "Trace");
    EXPECT_EQ(folder->GetValueByName("OSVRM"), "7.5");
    EXPECT_EQ(folder->GetValueByName("IDLESINCOL"), "Yes");
    EXPECT_TRUE(folder->m_bSummarized);
    ASSERT_NE(folder->GetWizData(), nullptr);
    const CQXStrWizData& wiz = *folder->GetWizData();
    EXPECT_EQ(wiz.m_strCollectionName, "QXQ1");
    EXPECT_EQ(wiz.m_strLibrary, "QXDISK");
    EXPECT_EQ(wiz.m_nCollectionType, 1);
    EXPECT_EQ(wiz.m_strJobName, "QPYQXCOL");
    EXPECT_EQ(wiz.m_strJobUser, "QSYS");
    EXPECT_EQ(wiz.m_strJobNumber, "123456");
    EXPECT_EQ(wiz.m_nHostRelease, 750);
    EXPECT_TRUE(wiz.m_strStatus.IsEmpty());

    // A job of another length shows as read; unknown end reasons stay; a missing type
    // comes from the definition command.
    for (const char* job : {"QPYQXCOL  QSYS     12345", "QPYQXCOL  QSYS      1234567"})
        EXPECT_EQ(Loaded({{"FLAGS", "1"}, {"CALLJOB", job}, {"ENDRSN", "Q"}})->GetValueByName("CALLJOB"), job);
    EXPECT_EQ(Loaded({{"FLAGS", "1"}, {"ENDRSN", "Q"}})->GetValueByName("ENDRSN"), "Q");
    EXPECT_EQ(Loaded({{"FLAGS", "1"}, {"DFNCMD", "ADDQXDFN DFN(X) TYPE(*ALL)"}})->GetValueByName("TYPE"), "Full");
    EXPECT_EQ(Loaded({{"FLAGS", "1"}})->GetValueByName("TYPE"), "Statistical");
}

// The collector's release in the run information: the six-character form sets the folder's
// release levels; three digits are shown but set no levels; without one (and no host to ask)
// the record keeps its own release.
TEST(FolderQuexilCol, TheReleaseOfTheRunInformationInEachForm)
{
    struct ReleaseCase
    {
        const char* osvrm;
        const char* shown;
        int hostRelease;
        const char* levels;
    };
    const int ownRelease = CQXStrWizData::kDefaultRelease;
    const ReleaseCase cases[] = {
        {"V7R4M0", "7.4", 740, "740"},
        {"740", "7.4", 740, ""},
        {"", "", ownRelease, ""},
    };
    for (const ReleaseCase& c : cases)
    {
        const std::unique_ptr<CFolderQuexilCol> folder = Loaded({{"FLAGS", "101000001"}, {"OSVRM", c.osvrm}});
        EXPECT_EQ(folder->GetValueByName("OSVRM"), c.shown) << c.osvrm;
        ASSERT_NE(folder->GetWizData(), nullptr);
        EXPECT_EQ(folder->GetWizData()->m_nHostRelease, c.hostRelease) << c.osvrm;
        EXPECT_EQ(folder->m_strVRM, c.levels) << c.osvrm;
        EXPECT_EQ(folder->m_strStatus, "Ready") << c.osvrm;
    }
}

TEST(FolderQuexilCol, WarningsNameTheMissingFilesOfTheType)
{
    const CString statistics = Loaded({{"FLAGS", "10000000"}, {"TYPE", "*STATS"}})->GetStatusWarnings();
    EXPECT_EQ(statistics, "The optional files listed below are missing or empty and related graphs/reports will not "
                          "appear.\nQAPYQXINTI - Most graphs and reports - CRITICAL FILE\n"
                          "QAPYQXSTAT - Most graphs and reports - CRITICAL FILE\n");
    const CString trace = Loaded({{"FLAGS", "100100001"}, {"TYPE", "*TRACE"}})->GetStatusWarnings();
    EXPECT_EQ(trace.Find("QAPYQXSTAT"), -1);
    EXPECT_NE(trace.Find("QAPYQXHDWR - Hardware resource info\n"), -1);
    EXPECT_TRUE(Loaded({{"FLAGS", "101000001"}, {"TYPE", "*STATS"}})->GetStatusWarnings().IsEmpty());
}

TEST(FolderQuexilCol, CollectionCommandsAreQueuedWithTheirTexts)
{
    ClearRemoteQueue();
    const std::unique_ptr<CFolderQuexilCol> folder = Loaded({{"FLAGS", "101000001"}});
    folder->CopyCollection(" qxsave ", "", 0, 1);
    folder->CopyCollection("QXSAVE", "NEWNAME", 1, 1);
    folder->CopyCollection("QXSAVE", "", 1, 0);
    EXPECT_EQ(folder->Delete(), TRUE);
    EXPECT_TRUE(folder->EndCollection());
    using Queued = std::vector<std::pair<CString, CString>>;
    EXPECT_EQ(RemoteQueue(),
              (Queued{{"ROVADEZ/CPYQXCOL FROMLIB(QXDISK) FROMCOL(QXQ1) TOLIB(QXSAVE) TOCOL(QXQ1) ",
                       "Copied QXDISK/QXQ1 to QXSAVE"},
                      {"ROVADEZ/MOVQXCOL FROMLIB(QXDISK) FROMCOL(QXQ1) TOLIB(QXSAVE) TOCOL(NEWNAME) SUM(Y)",
                       "Moved QXDISK/QXQ1 to QXSAVE"},
                      {"ROVADEZ/MOVQXCOL FROMLIB(QXDISK) FROMCOL(QXQ1) TOLIB(QXSAVE) TOCOL(QXQ1) ",
                       "Moved QXDISK/QXQ1 to QXSAVE"},
                      {"ROVADEZ/DLTQXCOL LIB(QXDISK) WCHNAME(QXQ1)", "Deleted collection 'QXDISK/QXQ1' successfully."},
                      {"QSYS/ENDQX COL(QXQ1) LIB(QXDISK)", "Collection ending"}}));

    // A target that is no object name queues nothing.
    ClearRemoteQueue();
    for (const char* target : {"QX) LIB(Y", "TOOLONGLIBNAME", "1LIB"})
        folder->CopyCollection(target, "", 0, 0);
    folder->CopyCollection("QXSAVE", "A B", 0, 0);
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST(FolderQuexilCol, LibraryListingStatementAndFilters)
{
    struct FilterCase
    {
        const char* member;
        const char* filter;
        bool taken;
    } cases[] = {{"QXQ1", "*ALL", true}, {"ABC", "*", true},      {"QXQ1", "Q*", true},  {"ABC", "Q*", false},
                 {"QXQ1", "QXQ1", true}, {"QXQ2", "QXQ1", false}, {"QXQ1", "*XYZ", true}};
    for (const FilterCase& c : cases)
        EXPECT_EQ(CFolderQuexilLib::PassesMemberFilter(c.member, c.filter), c.taken) << c.member << " " << c.filter;
}

TEST(FolderQuexilCol, TheOutputFilesAndUserReportsSectionsAreNamedAfterTheirKind)
{
    auto folder = Loaded({});
    // Without a host the list is loaded empty; the sections are added as its list adds them.
    folder->Populate();
    ASSERT_EQ(folder->GetChildCount(), 0);
    folder->AddOutputFilesSection();
    folder->AddSection(CFolderSection::kUserReports, CFolderSection::kUserReportsKind);
    ASSERT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(folder->GetChild(0)->GetFolderType(), CFolderSection::kOutputFiles);
    EXPECT_EQ(folder->GetChild(0)->GetValue(0), "Server side output files");
    EXPECT_EQ(folder->GetChild(1)->GetFolderType(), CFolderSection::kUserReports);
    EXPECT_EQ(folder->GetChild(1)->GetValue(0), "User defined reports");
}

TEST(QuexilDataDefinition, TitlesAndCopiesCarryTheDiskFields)
{
    CQuexilDataDefinition definition;
    definition.m_strObjValue = "0007";
    EXPECT_EQ(definition.FormatTitle("Unit <<STUNITNUM>> (<<DEVRNAM>>) of <<DSASP>>", nullptr),
              "Unit 0007 (0007) of <<DSASP>>");
    EXPECT_EQ(definition.m_iComponentType, 7);
    definition.WizData().m_strCollectionName = "QXQ1";
    definition.WizData().m_nCollectionType = 2;
    std::unique_ptr<CQuexilDataDefinition> copy(definition.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->WizData().m_strCollectionName, "QXQ1");
    EXPECT_EQ(copy->WizData().m_nCollectionType, 2);
    EXPECT_EQ(copy->WizData().GetOwnerWnd(), nullptr);
    EXPECT_EQ(copy->WizData().m_strLibrary, "QQXDATA");
}
