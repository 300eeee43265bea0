// What an object's contents offer on the real main window and the demo host, by real events:
// a member's Clear empties that member only, also over an alias that a failed clear left in
// the command job, and a cancelled question runs nothing; a spooled file of an output queue
// reaches its attributes sheet with its job, name and number, and its Delete removes it on
// the host; a job queue among a library's objects opens to the jobs waiting on it; a native
// file's Create graph edits a graph over its latest member.
#include "HostObjectsUserPath.h"

#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "FolderBaseSQLTable.h"
#include "FolderIdleJob.h"
#include "FolderObjectJobQueue.h"
#include "ObjectGraphEditor.h"
#include "TextHelpers.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"

#include <gtest/gtest.h>

namespace
{
class ObjectContentsUserPathTest : public HostObjectsUserPath
{
protected:
    void TearDown() override
    {
        SpoolPropertiesSheetLink().Set(nullptr);
        HostObjectsUserPath::TearDown();
    }
    // The host's row count of the member.
    int MemberRows(const CString& library, const CString& file, const CString& member)
    {
        return TextToInt(HostValue("SELECT NUMBER_ROWS FROM QSYS2/SYSPARTITIONSTAT WHERE SYSTEM_TABLE_SCHEMA = " +
                                       SqlLiteral(library) + " AND SYSTEM_TABLE_NAME = " + SqlLiteral(file) +
                                       " AND SYSTEM_TABLE_MEMBER = " + SqlLiteral(member),
                                   "NUMBER_ROWS")
                             .Trim());
    }
    // USERLIB's file with its first member of two rows and KEEP of one, written through an
    // alias in the session's own QTEMP.
    void MakeFileOfTwoMembers(const CString& file)
    {
        const CString target = "USERLIB/" + file;
        for (const CString& command :
             {"QSYS/CRTPF FILE(" + target + ") RCDLEN(20) MAXMBRS(*NOMAX)",
              "QSYS/ADDPFM FILE(" + target + ") MBR(KEEP)",
              "QZKMGUI/QRUNSQL SQL('CREATE OR REPLACE ALIAS QTEMP/FILL1 FOR " + target + "(" + file + ")')",
              CString("QZKMGUI/QRUNSQL SQL('INSERT INTO QTEMP/FILL1 VALUES(''one''), (''two'')')"),
              "QZKMGUI/QRUNSQL SQL('CREATE OR REPLACE ALIAS QTEMP/FILL2 FOR " + target + "(KEEP)')",
              CString("QZKMGUI/QRUNSQL SQL('INSERT INTO QTEMP/FILL2 VALUES(''kept'')')")})
            ASSERT_EQ(Run(command), 0) << command.GetString();
        ASSERT_EQ(MemberRows("USERLIB", file, file), 2);
        ASSERT_EQ(MemberRows("USERLIB", file, "KEEP"), 1);
    }
};
} // namespace

// The clear's three statements share the command job's QTEMP: an alias that a failed clear of
// the other member left there is replaced, so only the member cleared loses its rows.
TEST_F(ObjectContentsUserPathTest, AMembersClearStatementsEmptyItOnlyAlsoOverALeftOverAlias)
{
    MakeFileOfTwoMembers("CLRLEFT");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Run("QZKMGUI/QRUNSQL SQL('CREATE ALIAS QTEMP/USERLIB_CLRLEFT for USERLIB/CLRLEFT(KEEP)')"), 0);
    for (const auto& [command, completion] : CFolderBaseMember::ClearCommands("USERLIB", "CLRLEFT", "CLRLEFT"))
        EXPECT_EQ(Run(command), 0) << command.GetString();
    EXPECT_EQ(MemberRows("USERLIB", "CLRLEFT", "CLRLEFT"), 0);
    EXPECT_EQ(MemberRows("USERLIB", "CLRLEFT", "KEEP"), 1);
    // A statement the host refuses fails the command.
    EXPECT_NE(Run("QZKMGUI/QRUNSQL SQL('DELETE FROM QTEMP/NOSUCHALIAS')"), 0);
}

// Clear from a member's menu, after the list's question, empties that member on the host; the
// file's other member keeps its rows, and a "no" to the question runs nothing.
TEST_F(ObjectContentsUserPathTest, ClearFromAMembersMenuEmptiesThatMemberAfterTheQuestion)
{
    MakeFileOfTwoMembers("CLRMB");
    ASSERT_FALSE(HasFatalFailure());
    OpenObject("Userlib", "Clrmb");
    ASSERT_FALSE(HasFatalFailure());
    int row = RowNamed<CFolderBaseMember>("KEEP");
    ASSERT_GE(row, 0);

    CRemoteCommandQueue::Install().Clear();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    m_window->m_questions.clear();
    ChooseFromRowMenu(row, ID_FOLDER_CLEAR);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !m_window->m_questions.empty(); }, 30000));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);

    row = RowNamed<CFolderBaseMember>("KEEP");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    m_window->m_questions.clear();
    ChooseFromRowMenu(row, ID_FOLDER_CLEAR);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true, true})) << Logged().right(2000).toStdString();
    std::vector<CString> expected;
    for (const auto& [command, completion] : CFolderBaseMember::ClearCommands("USERLIB", "CLRMB", "KEEP"))
        expected.push_back(command);
    EXPECT_EQ(Queued(), expected);
    EXPECT_EQ(MemberRows("USERLIB", "CLRMB", "KEEP"), 0);
    EXPECT_EQ(MemberRows("USERLIB", "CLRMB", "CLRMB"), 2);
}

// A spooled file of QGPL/QPRINT: its Properties reach the attributes sheet with the file's
// job, name and number; its Delete, confirmed, takes it off the host's queue.
TEST_F(ObjectContentsUserPathTest, ASpooledFilesPropertiesAndDeleteFromItsMenu)
{
    ASSERT_EQ(Run("DSPJOB OPTION(*STSA) OUTPUT(*PRINT)"), 0);
    const auto hostEntries = [&] { return HostQueueEntries("QGPL", "QPRINT"); };
    OpenObject("Qgpl", "Qprint");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderBaseSpoolFile>("QPDSPJOB");
    ASSERT_GE(row, 0);
    auto* file = dynamic_cast<CFolderBaseSpoolFile*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    ASSERT_NE(file, nullptr);
    const CString entry = file->m_strSpoolFile + " " + file->GetQualifiedJobName() + " " + file->m_strSpoolNumber;
    ASSERT_TRUE(hostEntries().contains(entry.Q())) << entry.GetString();
    EXPECT_EQ(file->m_strQueueName + "/" + file->m_strQueueLibrary, "QPRINT/QGPL");

    std::vector<CString> opened;
    SpoolPropertiesSheetLink().Set(
        [&opened](CFolderBaseSpoolFile& shown, IVantrelWindow*)
        {
            CString system = shown.GetSystem();
            opened.push_back(system.MakeUpper() + " " + shown.GetQualifiedJobName() + " " + shown.m_strSpoolFile + " " +
                             shown.m_strSpoolNumber);
        });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 30000));
    EXPECT_EQ(opened, std::vector<CString>(
                          {CString("SIMHOST ") + file->GetQualifiedJobName() + " QPDSPJOB " + file->m_strSpoolNumber}));

    CRemoteCommandQueue::Install().Clear();
    const CString command =
        CFolderBaseSpoolFile::DeleteCommand(file->m_strSpoolFile, file->m_strSpoolNumber, file->m_strQualifiedJob);
    ASSERT_TRUE(RemoveRowAnsweringDelete(row));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(Queued(), std::vector<CString>({command}));
    EXPECT_FALSE(hostEntries().contains(entry.Q())) << entry.GetString();
}

// Two jobs submitted to the night queue, whose subsystem is inactive, wait there: QGPL's row of
// the queue opens to both as jobs waiting on a queue; QBATCH, empty, opens to nothing and
// closes the host's list it opened.
TEST_F(ObjectContentsUserPathTest, AJobQueueAmongALibrarysObjectsOpensToItsWaitingJobs)
{
    for (const char* job : {"QWAIT1", "QWAIT2"})
        ASSERT_EQ(Run(CString("QSYS/SBMJOB CMD(DLYJOB DLY(1)) JOB(") + job + ") JOBQ(QGPL/QZKMNIGHT)"), 0) << job;
    OpenLibraryObjects("Qgpl");
    ASSERT_FALSE(HasFatalFailure());
    int row = RowNamed<CFolderObjectJobQueue>("QBATCH");
    ASSERT_GE(row, 0);
    CFolder* empty = m_list->GetFolderArray()[static_cast<size_t>(row)];
    ASSERT_EQ(Control("counter reset"), "ok");
    DoubleClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetCurrentFolder() == empty && RowsSettled(); }, 60000));
    EXPECT_TRUE(m_list->GetFolderArray().empty());
    // The empty queue's job list is closed on the host as every list opened.
    const std::string opened = Control("counter program QGYOLJOB");
    EXPECT_NE(opened, "QGYOLJOB 0");
    EXPECT_EQ(Control("counter program QGYCLST"), "QGYCLST" + opened.substr(opened.find(' ')));

    // Back to the library through the tree, as a user does.
    std::vector<QString> library = kLibrariesFolder;
    library.push_back("Qgpl");
    Open(library, false);
    ASSERT_FALSE(HasFatalFailure());
    row = RowNamed<CFolderObjectJobQueue>("QZKMNIGHT");
    ASSERT_GE(row, 0);
    DoubleClickRow(row);
    QStringList waiting;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            waiting.clear();
            if (!RowsSettled())
                return false;
            for (CFolder* shown : m_list->GetFolderArray())
                if (auto* job = dynamic_cast<CFolderIdleJob*>(shown); job && job->IsOnJobQueue())
                    waiting << job->GetValue(0).Q() + " " + job->GetValueByName("JOBUSER").Q() + " " +
                                   QString::number(job->GetValueByName("JOBNBR").GetLength());
            return waiting.size() == 2;
        },
        60000))
        << waiting.join(", ").toStdString();
    waiting.sort();
    // The host's waiting jobs of those names, "name user" and the number's width.
    LookupRows rows;
    ASSERT_TRUE(
        RunLookupQueryOnDataManager(kSystem,
                                    "SELECT JOB_NAME FROM TABLE(QSYS2.JOB_INFO(JOB_STATUS_FILTER => '*JOBQ')) X "
                                    "WHERE JOB_NAME LIKE '%/QWAIT_'",
                                    {}, 100, m_window.get(), rows));
    QStringList host;
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        const QStringList parts = CString(rows.Value(i, "JOB_NAME")).Trim().Q().split('/');
        ASSERT_EQ(parts.size(), 3);
        host << parts[2] + " " + parts[1] + " " + QString::number(parts[0].size());
    }
    host.sort();
    EXPECT_EQ(waiting.join(", ").toStdString(), host.join(", ").toStdString());
}

// An SQL table's drop command runs its statement on the host: the catalogue no longer lists it.
TEST_F(ObjectContentsUserPathTest, AnSqlTablesDropCommandDropsItOnTheHost)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE USERLIB/KDROP (A INTEGER)", nullptr));
    const CString count = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'USERLIB' AND TABLE_NAME = "
                          "'KDROP'";
    ASSERT_EQ(TextToInt(HostValue(count, "N").Trim()), 1);
    EXPECT_EQ(Run(CFolderBaseSQLTable::DropCommand("USERLIB", "KDROP")), 0);
    EXPECT_EQ(TextToInt(HostValue(count, "N").Trim()), 0);
    EXPECT_NE(Run(CFolderBaseSQLTable::DropCommand("USERLIB", "KDROP")), 0) << "a missing table is the host's error";
}

// Create graph from a native file's menu: the graph definition sheet gets the alias statement
// over the file's most recently changed member; Cancel opens nothing, OK hands the definition
// to a data viewer.
TEST_F(ObjectContentsUserPathTest, CreateGraphFromANativeFilesMenuEditsAGraphOverItsLatestMember)
{
    // The demo's source file, its members made before this run, and one member added now.
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(USERLIB/QCLSRC) MBR(GRAPHNEW)"), 0);
    const auto before = FolderReportLinks().graphDefinitionSheet;
    std::vector<CString> edited;
    BOOL answer = FALSE;
    FolderReportLinks().graphDefinitionSheet =
        [&](IVantrelWindow*, CVantrelQueryDefinition* definition, CReportCatalogEntry*)
    {
        edited.push_back(definition->m_strParameterizedSQL + "|" + definition->m_strMemberName + "|" +
                         (definition->m_pGraphDefinition ? definition->m_pGraphDefinition->m_strMember : CString()));
        return answer;
    };
    const auto reportWindows = []
    {
        size_t windows = 0;
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            windows += viewer->m_wndClientArea.GetChildrenInTabOrder().size();
        return windows;
    };
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const CString expected = ObjectGraphStatement("QCLSRC", false) + "|GRAPHNEW|GRAPHNEW";
    for (const BOOL ok : {FALSE, TRUE})
    {
        answer = ok;
        edited.clear();
        const size_t windows = reportWindows();
        const int row = RowNamed<CFolderBaseObject>("QCLSRC");
        ASSERT_GE(row, 0);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromRowMenu(row, ID_FOLDER_CREATE_GRAPH);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return !edited.empty(); }, 30000)) << m_window->GetErrorText().GetString();
        EXPECT_EQ(edited, std::vector<CString>({expected}));
        if (ok)
            EXPECT_TRUE(PumpUntil([&] { return reportWindows() > windows; }, 30000))
                << m_window->GetErrorText().GetString();
        else
            EXPECT_EQ(reportWindows(), windows);
    }
    FolderReportLinks().graphDefinitionSheet = before;
}
