// Compile, locks, panes and authority from the explorer list on a demo host: what the
// compile link receives, the lock requests the main window gets, a pane command run by the
// main window's own handler, and the authorities the host then holds.
#include "ListCommandsFixture.h"

#include "CCmdUI.h"
#include "ConnectionListHost.h"
#include "DockingPaneClasses.h"
#include "ExplorerLinks.h"
#include "PaneDouble.h"
#include "FolderBaseMember.h"
#include "FolderKinds.h"
#include "HostApiWrappers.h"
#include "InputDialogAnswer.h"
#include "RecordingCommandQueue.h"
#include "VantrelPane.h"

namespace
{
CFolderBaseMember* Member(CFolder& parent, const char* name, const char* type)
{
    return new CFolderBaseMember(&parent, parent.GetSystem(), "USERLIB", "QSRC", name, type);
}

class TestUserFolder : public CFolder, public IUserProfileFolder
{
public:
    TestUserFolder(CFolder* parent, const CString& user) : CFolder(parent, parent->GetSystem()), m_strUser(user)
    {
        SetValue(0, user);
    }
    BOOL BuildList() override { return TRUE; }
    CString GetUserName() override { return m_strUser; }
    CString m_strUser;
};

// The main window's pane requests, kept.
class RecordingPaneHost : public IConnectionListHost
{
public:
    BOOL OpenSystemPane(const SystemPaneRequest& request) override
    {
        m_requests.push_back(CString(request.m_kind == SystemPaneKind::Locks ? "Locks " : "ObjectLocks ") +
                             request.m_strLibrary + "," + request.m_strObject + "," + request.m_strType + "," +
                             request.m_strMember + "," + request.m_strSystem);
        return TRUE;
    }
    std::vector<CString> m_requests;
};

class ListCompileLocksHostTest : public ListCommandsHostTest
{
protected:
    void TearDown() override
    {
        CompileDialogLink().Set(nullptr);
        EditMemberSheetLink().Set(nullptr);
        SetConnectionListHost(m_window.get());
        ListCommandsHostTest::TearDown();
    }
    bool HasAuthority(const CString& user, const CString& object, const CString& authority)
    {
        CString indicator;
        CString padded = object;
        while (padded.GetLength() < 10)
            padded += " ";
        CString asked = authority;
        while (asked.GetLength() < 10)
            asked += " ";
        return CheckUserAuthority_QSYCUSRA(Session(), user, padded + "GRANTLIB", "*FILE", asked, 1, indicator) &&
               indicator == "Y";
    }
};
} // namespace

TEST_F(ListCompileLocksHostTest, CompileHandsTheSelectedMembersAndTheirTypesToTheDialog)
{
    std::vector<CompileRequest> requests;
    CompileDialogLink().Set(
        [&](CWnd*, const CompileRequest& request)
        {
            requests.push_back(request);
            return true;
        });
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(Member(parent, "A", "RPGLE"), -1);
                 parent.AddChild(Member(parent, "B", "CLLE"), -1);
                 parent.AddChild(Member(parent, "SCREEN", "DSPF"), -1);
                 parent.AddChild(Member(parent, "D", "RPGLE"), -1);
             });
    Select({0, 1});
    Command(37685);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].members, "A, B");
    EXPECT_EQ(requests[0].types, "RPGLE, CLLE");
    EXPECT_EQ(requests[0].library, "USERLIB");
    EXPECT_EQ(requests[0].sourceFile, "QSRC");
    EXPECT_EQ(requests[0].single, 0);

    // Only the first member's type is tested.
    Select({1, 2});
    Command(37685);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].types, "CLLE, DSPF");

    const size_t shown = m_window->GetMessageBarTexts().size();
    Select({2, 3});
    Command(37685);
    EXPECT_EQ(requests.size(), 2u) << "nothing opens";
    EXPECT_TRUE(ShownSince(shown, "Source type DSPF is not supported.  Operation aborted."));
}

TEST_F(ListCompileLocksHostTest, AutoCompileCancelledAtTheSecondMemberLeavesTheFirstsCommandsWaiting)
{
    CRecordingCommandQueue recording;
    CRemoteCommand::SetQueue(&recording);
    std::vector<CString> offered;
    EditMemberSheetLink().Set([&](CWnd*, CFolder*) { return true; });
    CompileDialogLink().Set(
        [&](CWnd*, const CompileRequest& request)
        {
            offered.push_back(request.members + " " + request.types + CString::Formatted(" %d", request.single));
            if (offered.size() > 1)
                return false;
            CRemoteCommand::AddCommand(request.system, "QSYS/CRTBNDRPG PGM(USERLIB/A) SRCFILE(USERLIB/QSRC)",
                                       "Compiled");
            return true;
        });
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(Member(parent, "A", "RPGLE"), -1);
                 parent.AddChild(Member(parent, "B", "CLLE"), -1);
                 parent.AddChild(Member(parent, "C", "CLP"), -1);
             });
    Select({0, 1, 2});
    Command(37690);
    const std::vector<CommandInfo> queued = recording.GetCommands();
    const std::vector<BYTE> starts = recording.GetStartRequests();
    CRemoteCommand::SetQueue(&CRemoteCommandQueue::Install());
    EXPECT_EQ(offered, (std::vector<CString>{"A RPGLE 1", "B CLLE 1"}));
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].m_strStatus, "Waiting");
    EXPECT_TRUE(starts.empty()) << "no worker is started";
}

TEST_F(ListCompileLocksHostTest, LockCommandsAskTheMainWindowForTheirPanes)
{
    RecordingPaneHost panes;
    SetConnectionListHost(&panes);
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestCSLib(&parent, LibraryListEntry("APPLIB")), -1);
                 auto* collection = new TestCSCollection(&parent, "MYCOL", "Q001000002");
                 collection->EditDocument().m_iComponentType = 1;
                 parent.AddChild(collection, -1);
             });
    Select({0});
    Command(37601);
    Select({1});
    Command(37601);
    Command(37070);
    const CString system = m_list->GetListSystemName();
    EXPECT_EQ(panes.m_requests, (std::vector<CString>{"ObjectLocks APPLIB,*ALL,*ALL,," + system,
                                                      "ObjectLocks MYCOL,QAPYVK*,*FILE,," + system,
                                                      "Locks QZKMGUI,,,," + system}));
}

TEST_F(ListCompileLocksHostTest, AnObjectsPaneCommandRunsTheMainWindowsHandlerOnceAndIsChecked)
{
    int made = 0;
    // The filter pane first: the other panes are tabs of it.
    for (const char* paneClass : {"CVantrelLibFilterPane", "CVantrelWRKOBJ2Pane"})
        RegisterDockingPaneClass(paneClass,
                                 [&made, objects = CString(paneClass) == "CVantrelWRKOBJ2Pane"](
                                     const DockingPaneRequest& request) -> CVantrelPane*
                                 {
                                     CVantrelPane* pane = CreatePaneDouble<CVantrelPane>(request);
                                     if (pane)
                                         made += objects ? 1 : 0;
                                     return pane;
                                 });
    m_list->SetFocus();
    CCmdUI before;
    before.m_nID = 37075;
    m_list->OnCmdMsg(37075, CN_UPDATE_COMMAND_UI, &before, nullptr);
    Command(37075);
    CCmdUI after;
    after.m_nID = 37075;
    m_list->OnCmdMsg(37075, CN_UPDATE_COMMAND_UI, &after, nullptr);
    for (const char* paneClass : {"CVantrelLibFilterPane", "CVantrelWRKOBJ2Pane"})
        RegisterDockingPaneClass(paneClass, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(before.m_nCheck, 0);
    EXPECT_EQ(after.m_nCheck, 1);
    EXPECT_TRUE(m_window->IsSystemPaneVisible(SystemPaneKind::Objects));
}

TEST_F(ListCompileLocksHostTest, GrantingAuthorityGivesTheSelectedProfilesTheRightsOnThePerformanceFiles)
{
    for (const char* profile : {"PROFA", "PROFB"})
        ASSERT_EQ(Control(std::string("addprofile ") + profile + " TESTUSER"), "ok");
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(GRANTLIB)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(GRANTLIB/QAPMCONF) RCDLEN(80)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(GRANTLIB/QAPYJWAIT) RCDLEN(80)"), 0);
    EXPECT_FALSE(HasAuthority("PROFA", "QAPMCONF", "*OBJEXIST"));
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestUserFolder(&parent, "PROFA"), -1);
                 parent.AddChild(new TestCSLib(&parent, LibraryListEntry("USERLIB")), -1);
                 parent.AddChild(new TestUserFolder(&parent, "PROFB"), -1);
             });
    Select({0, 1, 2});
    CString title;
    AnswerNextInputDialog("grantlib", &title);
    Command(37563);
    EXPECT_EQ(title, "Grant authority to library");
    const std::vector<ListQueued> queued = RemoteQueue();
    ASSERT_EQ(queued.size(), 12u);
    EXPECT_EQ(queued[1].command, "QSYS/GRTOBJAUT OBJ(GRANTLIB/QAPM*) OBJTYPE(*FILE) USER(PROFA) AUT(*OBJEXIST *OBJMGT "
                                 "*OBJOPR *OBJREF *READ *EXECUTE) REPLACE(*YES)");
    EXPECT_EQ(queued[7].command.Find("USER(PROFB)") > 0, true);
    // The patterns that match files succeed; the others fail with the host's message.
    std::vector<bool> expected;
    for (int user = 0; user < 2; ++user)
        for (const bool matches : {false, true, true, false, false, false})
            expected.push_back(matches);
    EXPECT_EQ(DrainedRemoteQueue(), expected);
    for (const char* profile : {"PROFA", "PROFB"})
        for (const char* file : {"QAPMCONF", "QAPYJWAIT"})
        {
            EXPECT_TRUE(HasAuthority(profile, file, "*OBJEXIST")) << profile << " " << file;
            EXPECT_TRUE(HasAuthority(profile, file, "*USE")) << profile << " " << file;
            EXPECT_FALSE(HasAuthority(profile, file, "*CHANGE")) << profile << " " << file;
        }
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strStatus.Left(6), "Failed");
    EXPECT_GE(CRemoteCommand::GetCommandInfoAt(0).m_strStatus.Find("CPF2123"), 0);
    // The host's catalogue view lists each profile's grant on each file.
    for (const char* file : {"QAPMCONF", "QAPYJWAIT"})
    {
        const CString where = CString(" FROM QSYS2/OBJECT_PRIVILEGES WHERE SYSTEM_OBJECT_SCHEMA = 'GRANTLIB' AND "
                                      "SYSTEM_OBJECT_NAME = '") +
                              file + "' AND OBJECT_TYPE = '*FILE' AND AUTHORIZATION_NAME LIKE 'PROF%' ORDER BY 1";
        EXPECT_EQ(Rows("SELECT AUTHORIZATION_NAME" + where, "AUTHORIZATION_NAME"),
                  (std::vector<CString>{"PROFA", "PROFB"}))
            << file;
        EXPECT_EQ(Rows("SELECT OBJECT_AUTHORITY" + where, "OBJECT_AUTHORITY"),
                  (std::vector<CString>{"USER DEFINED", "USER DEFINED"}))
            << file;
    }}
