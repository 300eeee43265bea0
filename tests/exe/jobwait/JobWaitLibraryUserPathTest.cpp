// A job-wait collection library's tree menu on the real main window, over a host whose
// library VKMANY holds three generated collections.
#include "JobWaitReportUserPath.h"

#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "PopupChooser.h"
#include "QueuedCopyTargets.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SqlDataManagerFactory.h"

#include <algorithm>

#include <QtWidgets/QTreeWidget>

namespace
{
class JobWaitLibraryUserPathTest : public JobWaitReportUserPath
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoJobWaitCollections = 3;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        JobWaitReportUserPath::SetUp();
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 120000);
        while (CRemoteCommand::GetCommandCount() > 0)
            CRemoteCommand::RemoveCommandInfoAt(0);
        JobWaitReportUserPath::TearDown();
    }
    // By clicks, the library VKMANY opened in the tree: its tree path, and its folder once
    // the collections are in (null when the way failed).
    CFolderVorskLib* OpenMany(std::vector<QString>& path)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return nullptr;
        path = {TreeWidget()->topLevelItem(0)->text(0)};
        Open(path);
        path.push_back("Libraries");
        Open(path);
        if (HasFatalFailure())
            return nullptr;
        // The item's text may follow the name with more; VKMANY1 and the like are others.
        QString item;
        QStringList shown;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* parent = Find(path);
                shown.clear();
                for (int i = 0; parent && i < parent->childCount(); ++i)
                {
                    const QString text = parent->child(i)->text(0);
                    shown << text;
                    if (text.section(' ', 0, 0).toUpper() == "VKMANY")
                        item = text;
                }
                return !item.isEmpty();
            },
            30000))
            << shown.join(", ").toStdString();
        path.push_back(item);
        Open(path);
        CFolderVorskLib* library = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                CFolder* current = m_list->GetCurrentFolder();
                library = !m_list->IsListBusy() && CFolder::IsValidFolder(current)
                              ? dynamic_cast<CFolderVorskLib*>(current)
                              : nullptr;
                return library && library->GetChildCount() == 5;
            },
            30000))
            << Logged().right(2000).toStdString();
        return library;
    }
    static std::vector<CString> CollectionNames(CFolderVorskLib& library)
    {
        std::vector<CString> names;
        for (int i = 0; i < library.GetChildCount(); ++i)
            if (auto* collection = dynamic_cast<CFolderVorsk*>(library.GetChild(i)))
                names.push_back(collection->m_strCollectionName);
        return names;
    }
    // The collection members of the library's run-information file, as the host lists them.
    std::vector<CString> RunInfoMembers(const CString& library)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = "
                                                "? AND TABLE_NAME = 'QAPYVKRUNI'",
                                                {library}, 1000, m_window.get(), rows));
        std::vector<CString> names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names.push_back(rows.Value(i, "TABLE_PARTITION").Trim());
        return names;
    }
};
} // namespace

// "Copy one collection per library" from the library's tree menu makes a library for each
// collection, past one that is there already, and the host copies each collection into its own.
TEST_F(JobWaitLibraryUserPathTest, CopyOnePerLibraryGivesEachCollectionALibraryOfItsOwn)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(VKMANY2)"), 0);
    std::vector<QString> path;
    CFolderVorskLib* library = OpenMany(path);
    ASSERT_NE(library, nullptr);
    const std::vector<CString> names = CollectionNames(*library);
    ASSERT_EQ(names.size(), 3u);

    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_COPY_ONE_PER_LIBRARY, &states);
    RightClickTreeItem(path);
    ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandCount() == 3; }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[ID_FOLDER_COPY_ONE_PER_LIBRARY]);
    const std::vector<CString> expected = {"VKMANY1", "VKMANY3", "VKMANY4"};
    EXPECT_EQ(QueuedCopyTargets(), expected);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "ROVADEZ/CPYVKCOL FROMLIB(VKMANY) FROMCOL(" + names[0] + ") TOLIB(VKMANY1) TOCOL(" + names[0] + ") ");

    const int last = CRemoteCommand::GetCommandCount() - 1;
    ASSERT_TRUE(PumpUntil(
        [last]
        { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty(); },
        120000));
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(static_cast<int>(i)).m_bSucceeded, 1)
            << CRemoteCommand::GetCommandInfoAt(static_cast<int>(i)).m_strErrorText;
        EXPECT_EQ(RunInfoMembers(expected[i]), std::vector<CString>{names[i]}) << expected[i];
    }
    EXPECT_TRUE(RunInfoMembers("VKMANY2").empty());
}

// With every one-digit library taken, a number past the digit count is not tried: no library
// is made, nothing is copied, and the message names the skipped collection.
TEST_F(JobWaitLibraryUserPathTest, CopyOnePerLibraryWithEveryNumberTakenSkipsEachCollectionWithAMessage)
{
    for (int n = 1; n <= 9; ++n)
        Run("QSYS/CRTLIB LIB(VKMANY" + CString::Formatted("%d", n) + ")");
    std::vector<QString> path;
    CFolderVorskLib* library = OpenMany(path);
    ASSERT_NE(library, nullptr);
    const std::vector<CString> names = CollectionNames(*library);
    ASSERT_EQ(names.size(), 3u);

    ChooseFromPopupWhenShown(ID_FOLDER_COPY_ONE_PER_LIBRARY);
    RightClickTreeItem(path);
    const CString skipped =
        "No free library name is left to copy collection " + names.back() + " into; it was skipped.";
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            // Shown at some point: a later text (the status line's own) may follow it.
            const std::vector<CString> texts = m_window->GetMessageBarTexts();
            return std::any_of(texts.begin(), texts.end(),
                               [&skipped](const CString& text) { return text.Find(skipped) >= 0; });
        },
        30000));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_NE(Run("QSYS/CHKOBJ OBJ(QSYS/VKMANY10) OBJTYPE(*LIB)"), 0) << "no library past the digit count is made";
}
