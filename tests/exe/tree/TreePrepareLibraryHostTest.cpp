// Preparing a library for copied performance data from the tree on a demo host: the names
// refused, the commands queued by collector, and the empty collector files the host then
// holds in the new library.
#include "TreeCommandsFixture.h"

#include "FoldersResourceIds.h"
#include "InputDialogAnswer.h"
#include "RemoteCommand.h"

namespace
{
constexpr UINT kPrepareLibrary = ID_FOLDER_PREPARE_LIBRARY;

bool Shown(RecordingAppWnd& window, const CString& text)
{
    const std::vector<CString> shown = window.GetMessageBarTexts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

struct NameCase
{
    const char* typed;
    const char* library;
    bool accepted;
};
} // namespace

TEST(TreePrepareLibraryName, TrimmedUpperCasedValidNamesOtherThanTheSystemsOwnAreAccepted)
{
    const NameCase cases[] = {
        {" prepvk ", "PREPVK", true},
        {"QGPLX", "QGPLX", true},
        {"qusrsys ", "QUSRSYS", false},
        {"QSYS", "QSYS", false},
        {"9BAD", "9BAD", false},
        {"BAD'LIB", "BAD'LIB", false},
        {"ELEVENCHARS", "ELEVENCHARS", false},
        {"", "", false},
    };
    for (const NameCase& c : cases)
    {
        CString library = c.typed;
        const CString refusal = CVantrelTreeView::CheckPreparedLibraryName(library);
        EXPECT_EQ(library, c.library) << c.typed;
        EXPECT_EQ(refusal.IsEmpty(), c.accepted) << c.typed;
        if (!c.accepted)
        {
            EXPECT_EQ(refusal, CString("The value provided '") + c.library + "' is not a valid library name.");
        }
    }
}

TEST_F(TreeCommandsHostTest, PreparingALibraryQueuesTheCollectorsFilesAndLeavesThemWithoutRows)
{
    const HTREEITEM item = Child(Child(m_tree->GetRootItem(), "Libraries"), "Qpfrdata");
    ASSERT_NE(item, nullptr);
    CFolder* folder = m_tree->GetFolderFromItem(item);
    ASSERT_NE(folder, nullptr);
    const CString saved = folder->GetDocument().m_strComponentCode;

    // A refused name and an unsupported collector queue nothing.
    folder->EditDocument().m_strComponentCode = "VK";
    CString title;
    Tree().SelectItem(item);
    AnswerNextInputDialog(" qusrsys ", &title);
    Command(kPrepareLibrary, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(title, "Prepare Library");
    EXPECT_TRUE(Shown(*m_window, "The value provided 'QUSRSYS' is not a valid library name."));
    EXPECT_TRUE(RemoteQueue().empty());
    folder->EditDocument().m_strComponentCode = "PC";
    Command(kPrepareLibrary, ID_MESSAGE_BAR_YES);
    EXPECT_TRUE(Shown(*m_window, "This option not yet supported"));
    EXPECT_TRUE(RemoteQueue().empty());

    struct Collector
    {
        const char* code;
        const char* pattern;
        const char* library;
    };
    for (const Collector& c : {Collector{"QX", "QAPYQX*", "PREPQX"}, Collector{"GV", "QAYPE*", "PREPGV"}})
    {
        folder->EditDocument().m_strComponentCode = c.code;
        Tree().SelectItem(item);
        AnswerNextInputDialog(CString(c.library).MakeLower(), &title);
        Command(kPrepareLibrary, ID_MESSAGE_BAR_YES);
        EXPECT_EQ(
            RemoteQueue(),
            (std::vector<Queued>{{CString("DLTF FILE(") + c.library + "/" + c.pattern + ")", "Existing files removed"},
                                 {CString("CRTDUPOBJ OBJ(") + c.pattern + ") FROMLIB(QSYS) OBJTYPE(*FILE) TOLIB(" +
                                      c.library + ") DATA(*NO)",
                                  "Copied files successfully"}}))
            << c.code;
        ASSERT_TRUE(PumpUntil(
            []
            {
                return !CRemoteCommand::m_bRunning && CRemoteCommand::GetCommandCount() > 0 &&
                       !CRemoteCommand::GetCommandInfoAt(1).m_strCompleted.IsEmpty();
            },
            60000));
        CRemoteCommandQueue::Install().Clear();
    }

    // The job-wait collector's files, twice: the second time the generic DLTF removes the
    // first copies before they are made again.
    folder->EditDocument().m_strComponentCode = "VK";
    const CString files = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'PREPVK' AND TABLE_NAME "
                          "LIKE 'QAPYVK%'";
    const CString qsysFiles = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QSYS' AND TABLE_NAME "
                              "LIKE 'QAPYVK%'";
    for (int round = 0; round < 2; ++round)
    {
        Tree().SelectItem(item);
        AnswerNextInputDialog("PREPVK", &title);
        Command(kPrepareLibrary, ID_MESSAGE_BAR_YES);
        ASSERT_EQ(RemoteQueue().size(), 2u);
        ASSERT_TRUE(PumpUntil(
            [] { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(1).m_strCompleted.IsEmpty(); },
            60000));
        // A new library holds nothing to remove; a prepared one loses its files first.
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_bSucceeded, round == 0 ? 0 : 1)
            << CRemoteCommand::GetCommandInfoAt(0).m_strErrorText;
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_bSucceeded, 1)
            << CRemoteCommand::GetCommandInfoAt(1).m_strErrorText;
        EXPECT_EQ(Count(files), Count(qsysFiles));
        EXPECT_GT(Count(files), 10);
        EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'PREPVK'"), 0)
            << "the copies have no members, so no rows";
        CRemoteCommandQueue::Install().Clear();
    }
    folder->EditDocument().m_strComponentCode = saved;
}
