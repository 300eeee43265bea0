// Host object actions of the explorer list on a demo host: the delete of compiled objects
// after one question, clearing libraries, a new library and the collections cache's files;
// each read back from the host after its queue ran.
#include "ListCommandsFixture.h"

#include "ExplorerObjectTexts.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "InputDialogAnswer.h"
#include "VantrelAddMbrDlg.h"
#include "FoldersResourceIds.h"
#include "RightClick.h"
#include "PopupChooser.h"
#include "TreeLinks.h"
#include "ExplorerLinks.h"
#include "FolderKinds.h"
#include "FolderLinks.h"

namespace
{
LibraryListEntry LibraryRow(const CString& name)
{
    return LibraryListEntry(name);
}

// An object row as the host object lists show one: its copy and move queue their commands.
class TestObject : public CFolder, public IHostObjectFolder
{
public:
    TestObject(CFolder* parent, const CString& library, const CString& name)
        : CFolder(parent, parent->GetSystem()), m_strLib(library), m_strName(name)
    {
        SetValue(0, name);
    }
    BOOL BuildList() override { return TRUE; }
    CString GetObjectLibrary() override { return m_strLib; }
    CString GetObjectName() override { return m_strName; }
    CString GetObjectType() override { return "*FILE"; }
    BOOL CopyObject(const CString& library, const CString& newName) override
    {
        CRemoteCommand::AddCommand(GetSystem(),
                                   "QSYS/CRTDUPOBJ OBJ(" + m_strName + ") FROMLIB(" + m_strLib + ") OBJTYPE(*FILE) TOLIB(" +
                                       library + ") NEWOBJ(" + (newName.IsEmpty() ? m_strName : newName) + ") DATA(*YES)",
                                   "Object copied");
        return TRUE;
    }
    BOOL MoveObject(const CString& library) override
    {
        CRemoteCommand::AddCommand(GetSystem(),
                                   "QSYS/MOVOBJ OBJ(" + m_strLib + "/" + m_strName + ") OBJTYPE(*FILE) TOLIB(" + library + ")",
                                   "Object moved");
        return TRUE;
    }
    // The list's object actions never add members or graphs.
    BOOL AddMember() override { return FALSE; }
    void CreateGraph() override {}
    CString m_strLib, m_strName;
};

// An output queue row: its clear queues the queue's CLROUTQ.
class TestOutputQueue : public TestObject
{
public:
    using TestObject::TestObject;
    CString GetObjectType() override { return "*OUTQ"; }
    int Clear() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/CLROUTQ OUTQ(" + m_strLib + "/" + m_strName + ")",
                                   "Output queue " + m_strName + " cleared");
        return 3;
    }
};

// A library row with the system collections' library menu.
class MenuLibrary : public TestCSLib
{
public:
    using TestCSLib::TestCSLib;
    UINT GetMenuId() override { return 4926; }
};

class ListObjectActionsHostTest : public ListCommandsHostTest
{
protected:
    std::vector<CString> Objects(const CString& name)
    {
        LookupRows rows;
        std::vector<CString> found;
        if (!RunLookupQueryOnDataManager(kSystem,
                                         "SELECT LIB, OBJTYPE FROM TABLE(QZKMGUI/VAVEROVEVI('" + name +
                                             "', '*ALL', '*ALL', '')) X ORDER BY 1, 2",
                                         {}, 100, nullptr, rows))
            return {"<failed>"};
        for (size_t row = 0; row < rows.rows.size(); ++row)
            found.push_back(rows.Value(row, "LIB").Trim() + "/" + rows.Value(row, "OBJTYPE").Trim());
        return found;
    }
    int ObjectCount(const CString& library)
    {
        const std::vector<CString> counted =
            Rows("SELECT COUNT(*) AS N FROM TABLE(QZKMGUI/VAVEROVEVI('*ALL', '*ALL', '" + library + "', '')) X", "N");
        return counted.empty() ? -1 : std::atoi(counted[0].GetString());
    }
};
} // namespace

TEST(ExplorerObjectTexts, CompiledTypesMapToTheirDeleteCommandsAndOthersToNone)
{
    const std::pair<const char*, const char*> cases[] = {
        {"*PGM", "QSYS/DLTPGM PGM(LIB/NAME)"},         {"*SRVPGM", "QSYS/DLTSRVPGM SRVPGM(LIB/NAME)"},
        {"*MODULE", "QSYS/DLTMOD MODULE(LIB/NAME)"},   {"*PNLGRP", "QSYS/DLTPNLGRP PNLGRP(LIB/NAME)"},
        {"*CMD", "QSYS/DLTCMD CMD(LIB/NAME)"},         {"*FILE", ""},
        {"*pgm", ""},                                  {"*ALL", ""},
    };
    for (const auto& [type, command] : cases)
        EXPECT_EQ(ExplorerObjectTexts::DeleteCompiledObjectCommand(type, "LIB", "NAME"), command) << type;
    for (const auto& [library, system] : std::initializer_list<std::pair<const char*, bool>>{
             {"QSYS", true}, {"QSYS2", true}, {"QSYSINC", true}, {"APPQSYS", true}, {"USERLIB", false}, {"QGPL", false}})
        EXPECT_EQ(ExplorerObjectTexts::IsSystemLibrary(library), system) << library;
    // The member name is one SQL literal whatever it holds.
    EXPECT_EQ(ExplorerObjectTexts::CompiledObjectQuery("A'B", "*PGM"),
              "SELECT LIB, OBJTYPE FROM TABLE(VAVEROVEVI('A''B', '*PGM', '*ALL', '')) X ORDER BY LIB");
    std::vector<CString> lines;
    for (int i = 1; i <= 12; ++i)
        lines.push_back(CString::Formatted("LIB/OBJ%d *PGM", i));
    const CString question = ExplorerObjectTexts::DeleteObjectsQuestion(lines);
    EXPECT_EQ(question.Left(35), "Delete the following 12 objects?\n\nL");
    EXPECT_GE(question.Find("LIB/OBJ10 *PGM"), 0);
    EXPECT_LT(question.Find("LIB/OBJ11 *PGM"), 0) << "ten lines at most";
}

TEST_F(ListObjectActionsHostTest, DeletingCompiledObjectsAsksOnceAndLeavesTheFileAndSystemLibraries)
{
    ShowRows([](TestRowsFolder& parent)
             { parent.AddChild(new CFolderBaseMember(&parent, kSystem, "USERLIB", "QRPGLESRC", "MYPGM", "RPGLE"), -1); });
    const std::vector<CString> before = Objects("MYPGM");
    ASSERT_EQ(before, (std::vector<CString>{"APPQSYS/*MODULE", "APPQSYS/*PGM", "USERLIB/*FILE", "USERLIB/*MODULE",
                                            "USERLIB/*PGM"}));
    Select({0});

    // No: the objects found are named, nothing is queued.
    Command(37698, ID_MESSAGE_BAR_NO);
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(m_window->m_questions[0],
              "Delete the following 2 objects?\n\nUSERLIB/MYPGM *MODULE\nUSERLIB/MYPGM *PGM");
    EXPECT_TRUE(RemoteQueue().empty());
    EXPECT_EQ(Objects("MYPGM"), before);

    Command(37698, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(RemoteQueue(), (std::vector<ListQueued>{{"QSYS/DLTMOD MODULE(USERLIB/MYPGM)", "Deleted"},
                                                      {"QSYS/DLTPGM PGM(USERLIB/MYPGM)", "Deleted"}}));
    EXPECT_EQ(DrainedRemoteQueue(), (std::vector<bool>{true, true}));
    EXPECT_EQ(Objects("MYPGM"), (std::vector<CString>{"APPQSYS/*MODULE", "APPQSYS/*PGM", "USERLIB/*FILE"}));

    // Nothing of the type left: the information box, no question, nothing queued.
    CRemoteCommandQueue::Install().Clear();
    const size_t shown = m_window->GetMessageBarTexts().size();
    Command(37695, ID_MESSAGE_BAR_YES);
    EXPECT_TRUE(m_window->m_questions.empty());
    EXPECT_TRUE(RemoteQueue().empty());
    EXPECT_TRUE(ShownSince(shown, "No objects of type *SRVPGM found"));
}

TEST_F(ListObjectActionsHostTest, TheHostDeletesEachCompiledTypeAndRefusesAMissingOne)
{
    for (const char* command : {"QSYS/DLTCMD CMD(USERLIB/ORDCMD)", "QSYS/DLTPNLGRP PNLGRP(USERLIB/ORDHELP)"})
        EXPECT_EQ(Run(command), 0) << command;
    EXPECT_EQ(Objects("ORDCMD"), std::vector<CString>{});
    EXPECT_EQ(Objects("ORDHELP"), std::vector<CString>{});
    EXPECT_NE(Run("QSYS/DLTSRVPGM SRVPGM(USERLIB/NOSUCH)"), 0);
    EXPECT_NE(Run("QSYS/DLTMOD MODULE(NOLIB/INVCALC)"), 0);
    EXPECT_EQ(Objects("INVCALC"), (std::vector<CString>{"APPQSYS/*PGM", "USERLIB/*MODULE"}));
}

TEST_F(ListObjectActionsHostTest, ClearingThreeLibrariesAsksOnceAndNoLeavesTheirObjects)
{
    for (const char* library : {"CLRA", "CLRB", "CLRC"})
    {
        ASSERT_EQ(Run(CString("QSYS/CRTLIB LIB(") + library + ")"), 0);
        ASSERT_EQ(Run(CString("QSYS/CRTDTAARA DTAARA(") + library + "/DA) TYPE(*CHAR) LEN(10)"), 0);
    }
    ShowRows([](TestRowsFolder& parent)
             {
                 for (const char* library : {"CLRA", "CLRB", "CLRC"})
                     parent.AddChild(new TestCSLib(&parent, LibraryRow(library)), -1);
             });
    Select({0, 1, 2});
    Command(33037, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(m_window->m_questions, std::vector<CString>{"Are you sure you wish to clear the selected libraries?"});
    EXPECT_TRUE(RemoteQueue().empty());
    EXPECT_EQ(ObjectCount("CLRA"), 1);

    Command(33037, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(RemoteQueue().size(), 3u);
    EXPECT_EQ(DrainedRemoteQueue(), (std::vector<bool>{true, true, true}));
    for (const char* library : {"CLRA", "CLRB", "CLRC"})
        EXPECT_EQ(ObjectCount(library), 0) << library;

    // One row: the singular noun.
    Select({1});
    Command(33037, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(m_window->m_questions, std::vector<CString>{"Are you sure you wish to clear the selected library?"});
}

TEST_F(ListObjectActionsHostTest, ANewLibraryHasItsDescriptionWithoutApostrophesOrBlank)
{
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestCSLib(&parent, LibraryRow("USERLIB")), -1); });
    struct Case
    {
        const char* name;
        const char* description;
        const char* text;
    };
    for (const Case& c : {Case{"APPNEW", "Ops' lib", "Ops lib"}, Case{"APPNEW2", "", ""}})
    {
        CRemoteCommandQueue::Install().Clear();
        NewLibraryDialogLink().Set(
            [&](CWnd*, const CString&, NewLibraryValues& values)
            {
                values.m_strName = c.name;
                values.m_strDescription = c.description;
                return true;
            });
        Command(32954);
        NewLibraryDialogLink().Set(nullptr);
        const std::vector<ListQueued> queued = RemoteQueue();
        ASSERT_EQ(queued.size(), 1u) << c.name;
        EXPECT_GE(queued[0].command.Find(*c.text ? "TEXT('Ops lib')" : "TEXT(*BLANK)"), 0) << queued[0].command;
        EXPECT_GE(queued[0].command.Find("AUT(*EXCLUDE)"), 0);
        EXPECT_EQ(queued[0].completion, CString("Created library '") + c.name + "'");
        EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
        EXPECT_EQ(Rows(CString("SELECT SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = '") + c.name + "'",
                       "SCHEMA_TEXT"),
                  std::vector<CString>{c.text});
    }
}

TEST_F(ListObjectActionsHostTest, ALibraryRowsMenuClearsTheLibraryOnTheHost)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(MENULIB) TEXT('Menu test')"), 0);
    ASSERT_EQ(Run("QSYS/CRTDTAARA DTAARA(MENULIB/DA) TYPE(*CHAR) LEN(10)"), 0);
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new MenuLibrary(&parent, LibraryRow("USERLIB")), -1);
                 parent.AddChild(new MenuLibrary(&parent, LibraryRow("MENULIB")), -1);
             });
    const QPoint at = RowCentre(1);
    QTest::mouseClick(ListWidget()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetFolderAt(-1) == m_list->GetFolderArray()[1]; }));
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    m_window->m_questions.clear();
    PopupItemStates states;
    ChooseFromPopupWhenShown(33037, &states);
    RightClickThroughWindow(ListWidget()->viewport(), at);
    // The menu may open after the click has been handled; its items are read once it has.
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(33037) > 0; }, 30000)) << "the row's menu opened";
    EXPECT_TRUE(states.enabled[33037]);
    // The chosen command reaches the list after its menu has closed.
    EXPECT_TRUE(PumpUntil([&] { return !m_window->m_questions.empty(); }, 30000));
    EXPECT_EQ(m_window->m_questions, std::vector<CString>{"Are you sure you wish to clear the selected library?"});
    EXPECT_EQ(RemoteQueue(), (std::vector<ListQueued>{{"QSYS/CLRLIB LIB(MENULIB)", "Cleared library 'MENULIB'"}}));
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
    EXPECT_EQ(ObjectCount("MENULIB"), 0);
    EXPECT_GT(ObjectCount("USERLIB"), 0);
}

TEST_F(ListObjectActionsHostTest, CopiedObjectsAreDuplicatedAndMovedOnesLeaveOnlyTheTarget)
{
    for (const char* command : {"QSYS/CRTLIB LIB(CPYSRC)", "QSYS/CRTLIB LIB(CPYDST)",
                                "QSYS/CRTPF FILE(CPYSRC/PF1) RCDLEN(20)", "QSYS/CRTPF FILE(CPYSRC/PF2) RCDLEN(20)"})
        ASSERT_EQ(Run(command), 0) << command;
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestObject(&parent, "CPYSRC", "PF1"), -1);
                 parent.AddChild(new TestCSLib(&parent, LibraryRow("USERLIB")), -1);
                 parent.AddChild(new TestObject(&parent, "CPYSRC", "PF2"), -1);
             });
    // A target that is no library name stays unqueued.
    CopyObjectsDialogLink().Set(
        [](CWnd*, const CString&, const std::vector<CFolder*>&, ObjectTarget& target)
        {
            target.library = "1BAD";
            return true;
        });
    Select({0});
    Command(32961);
    EXPECT_TRUE(RemoteQueue().empty());

    size_t offered = 0;
    CopyObjectsDialogLink().Set(
        [&](CWnd*, const CString&, const std::vector<CFolder*>& objects, ObjectTarget& target)
        {
            offered = objects.size();
            target.library = "cpydst";
            target.newName = "pf1copy";
            return true;
        });
    Command(32961);
    CopyObjectsDialogLink().Set(nullptr);
    EXPECT_EQ(offered, 1u);
    EXPECT_EQ(RemoteQueue(), (std::vector<ListQueued>{{"QSYS/CRTDUPOBJ OBJ(PF1) FROMLIB(CPYSRC) OBJTYPE(*FILE) "
                                                      "TOLIB(CPYDST) NEWOBJ(PF1COPY) DATA(*YES)",
                                                      "Object copied"}}));
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});

    CRemoteCommandQueue::Install().Clear();
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestObject(&parent, "CPYSRC", "PF2"), -1); });
    MoveObjectsDialogLink().Set(
        [](CWnd*, const CString&, const std::vector<CFolder*>&, ObjectTarget& target)
        {
            target.library = "CPYDST";
            return true;
        });
    Select({0});
    Command(38218);
    MoveObjectsDialogLink().Set(nullptr);
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
    const auto names = [&](const CString& library)
    {
        return Rows("SELECT OBJNAME FROM TABLE(QZKMGUI/VAVEROVEVI('*ALL', '*FILE', '" + library + "', '')) X ORDER BY 1",
                    "OBJNAME");
    };
    EXPECT_EQ(names("CPYSRC"), std::vector<CString>{"PF1"});
    EXPECT_EQ(names("CPYDST"), (std::vector<CString>{"PF1COPY", "PF2"}));
}

TEST_F(ListObjectActionsHostTest, RenamingALibraryQueuesItsRenameAndTheHostKnowsTheNewName)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(OLDNAME)"), 0);
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestCSLib(&parent, LibraryRow("OLDNAME")), -1); });
    int asked = 0;
    RenameObjectDialogLink().Set(
        [&](const CString&, const CString& name, const CString& type, CString& newName)
        {
            ++asked;
            EXPECT_EQ(name, "OLDNAME");
            EXPECT_EQ(type, "*LIB");
            newName = "newname";
            return true;
        });
    Select({0});
    Command(32953);
    RenameObjectDialogLink().Set(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(RemoteQueue(), (std::vector<ListQueued>{{"QSYS/RNMOBJ OBJ(QSYS/OLDNAME) OBJTYPE(*LIB) NEWOBJ(NEWNAME)",
                                                      "Renamed library 'OLDNAME' to 'NEWNAME'"}}));
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
    EXPECT_EQ(Rows("SELECT SCHEMA_NAME FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME IN ('OLDNAME', 'NEWNAME')", "SCHEMA_NAME"),
              std::vector<CString>{"NEWNAME"});
}

TEST_F(ListObjectActionsHostTest, APhysicalFileRowAddsTheTypedMemberAndGraphsOnlyDatabaseFiles)
{
    for (const char* command : {"QSYS/CRTLIB LIB(ADDMLIB)", "QSYS/CRTPF FILE(ADDMLIB/DATAPF) RCDLEN(20) MAXMBRS(*NOMAX)"})
        ASSERT_EQ(Run(command), 0) << command;
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(
                     new CFolderBaseObject(&parent, "ADDMLIB", "DATAPF", "*FILE", "PF", "Data", "", "1", "0"), -1);
                 parent.AddChild(
                     new CFolderBaseObject(&parent, "ADDMLIB", "ANYPGM", "*PGM", "CLLE", "Program", "", "", ""), -1);
             });
    std::vector<CString> graphed;
    ObjectGraphEditorLink().Set([&](CFolderBaseObject& object) { graphed.push_back(object.m_strObjectName); });
    Select({1});
    Command(33089);
    EXPECT_TRUE(graphed.empty()) << "a program has no data to graph";
    // The file row's own menu, as the user opens it.
    const QPoint at = RowCentre(0);
    QTest::mouseClick(ListWidget()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetFolderAt(-1) == m_list->GetFolderArray()[0]; }));
    PopupItemStates states;
    ChooseFromPopupWhenShown(33089, &states);
    RightClickThroughWindow(ListWidget()->viewport(), at);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(33089) > 0; }, 30000)) << "the row's menu opened";
    EXPECT_TRUE(PumpUntil([&] { return !graphed.empty(); }, 30000));
    ObjectGraphEditorLink().Set(nullptr);
    EXPECT_EQ(graphed, std::vector<CString>{"DATAPF"});

    CString title;
    AnswerNextDialog<CVantrelAddMbrDlg>(IDC_ADD_MEMBER_NAME, "newmbr", &title);
    Command(37525);
    EXPECT_EQ(title, "Add Member");
    // The member was added at once, with no queue: the host has it.
    EXPECT_TRUE(RemoteQueue().empty());
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(ADDMLIB/DATAPF) OBJTYPE(*FILE) MBR(NEWMBR)"), 0);
    EXPECT_NE(Run("QSYS/CHKOBJ OBJ(ADDMLIB/DATAPF) OBJTYPE(*FILE) MBR(OTHER)"), 0);
}

TEST_F(ListObjectActionsHostTest, ClearingAnOutputQueueRemovesItsSpooledFilesOnTheHost)
{
    const auto entries = [&](const char* library, const char* queue)
    {
        return Rows(CString("SELECT COUNT(*) AS N FROM TABLE(QSYS2.OUTPUT_QUEUE_ENTRIES('") + library + "', '" + queue +
                        "', '*NO')) Q",
                    "N");
    };
    for (int printed = 0; printed < 2; ++printed)
        ASSERT_EQ(Run("QSYS/DSPJOB OUTPUT(*PRINT)"), 0);
    ASSERT_NE(entries("QGPL", "QPRINT"), std::vector<CString>{"0"});
    const std::vector<CString> jobLogs = entries("QUSRSYS", "QEZJOBLOG");
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestOutputQueue(&parent, "QGPL", "QPRINT"), -1);
                 parent.AddChild(new TestOutputQueue(&parent, "QGPL", "NOSUCHQ"), -1);
             });
    Select({0, 1});
    Command(33037, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(m_window->m_questions, std::vector<CString>{"Are you sure you wish to clear the selected objects?"});
    EXPECT_EQ(DrainedRemoteQueue(), (std::vector<bool>{true, false}));
    EXPECT_GE(CRemoteCommand::GetCommandInfoAt(1).m_strStatus.Find("CPF3357"), 0);
    EXPECT_EQ(entries("QGPL", "QPRINT"), std::vector<CString>{"0"});
    EXPECT_EQ(entries("QUSRSYS", "QEZJOBLOG"), jobLogs) << "other queues keep their files";
}
