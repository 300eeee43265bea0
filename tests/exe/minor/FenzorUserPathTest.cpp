// The Fenzor memory component on the real main window and the demo host in internal mode,
// by real clicks: the libraries with memory dumps, their collections' statuses and releases,
// and Create collection from a library's menu, whose WCHMEM job the host runs in batch.
#include "ComponentWindowUserPath.h"

#include "CoreMessages.h"
#include "FZCreateCollectionDlg.h"
#include "FZListView.h"
#include "FZTreeView.h"
#include "FolderFZ.h"
#include "HostNames.h"
#include "Minor.h"
#include "MinorIds.h"
#include "TextVariables.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"

#include <QtCore/QTimer>

namespace
{
constexpr const char* kRoot = "Fenzor - DMPMEMINF GUI";

class FenzorUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    FenzorUserPathTest() : ComponentWindowUserPath(MinorIds::kFzComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallMinor();
        // The components dialog offers the component in internal mode only.
        m_internalBefore = g_strInternalMode;
        g_strInternalMode = "1";
    }
    void TearDown() override
    {
        if (HasFailure())
            std::fprintf(stderr, "%s\n", Logged().right(4000).toStdString().c_str());
        ComponentWindowUserPath::TearDown();
        g_strInternalMode = m_internalBefore;
    }

    // The window launched and its root's libraries listed.
    void OpenRoot()
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(dynamic_cast<CFZTreeView*>(m_tree), nullptr);
        EXPECT_NE(dynamic_cast<CFZListView*>(m_list), nullptr);
        ASSERT_EQ(TreeWidget()->topLevelItem(0)->text(0), kRoot);
        Open({kRoot});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Fzlib") && !m_list->IsListBusy(); }, 30000))
            << ListedNames().join(" | ").toStdString() << "\n"
            << Logged().right(2000).toStdString();
    }
    CFolder* Listed(const QString& name)
    {
        for (CFolder* folder : m_list->GetFolderArray())
            if (folder->GetValue(0).Q() == name)
                return folder;
        return nullptr;
    }
    // The library's list once it shows the collection, after a refresh by F5 when asked.
    CFolder* WaitForCollection(const QString& name, const std::function<bool(CFolder*)>& ready, bool refresh)
    {
        if (refresh)
            QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
        CFolder* found = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                found = m_list->IsListBusy() ? nullptr : Listed(name);
                return found && (!ready || ready(found));
            },
            30000))
            << ListedNames().join(" | ").toStdString() << "\n"
            << Logged().right(2000).toStdString();
        return found;
    }
    // The create dialog from the menu of the root's row of the library, by a right click;
    // the step runs on it, and a dialog it leaves open is cancelled.
    bool CreateFromLibraryRow(const QString& library, const std::function<void(CFZCreateCollectionDlg&)>& step)
    {
        const int row = static_cast<int>(ListedNames().indexOf(library));
        EXPECT_GE(row, 0);
        if (row < 0)
            return false;
        return RunRowCommandDialog<CFZCreateCollectionDlg>(row, MinorIds::kFzCreateCollection, step);
    }
    static void Type(CFZCreateCollectionDlg& dialog, int control, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(control)->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    CString RunValue(const CString& member, const char* column)
    {
        return HostValue(CString("SELECT ") + column + " AS V FROM FZLIB/QAZKMFZRI WHERE MBR = '" + member + "'", "V");
    }

    CString m_internalBefore;
};

// The root lists the libraries holding a memory dump; a library lists the collections of its
// run information whose member is in the dump, with their statuses and releases; a library
// without run information lists nothing.
TEST_F(FenzorUserPathTest, ALibraryListsItsCollectionsWithTheirStatusesAndReleases)
{
    OpenRoot();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ListedNames().contains("Fznori")) << ListedNames().join(" | ").toStdString();
    EXPECT_TRUE(ListedNames().contains("Fzempty")) << ListedNames().join(" | ").toStdString();
    Open({kRoot, "Fzlib"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(WaitForCollection("MEM04", nullptr, false), nullptr);
    const CString hostRelease = CFolderFZCol::ReleaseText(GetServerVRMBySystem(kSystem));
    const struct
    {
        const char* member;
        const char* status;
        CString release;
    } cases[] = {{"MEM01", "Ready", "V7R5M0"},
                 {"MEM02", "Ended in error", "V7R5M0"},
                 // No release in the row: the host's own.
                 {"MEM03", "Ready", hostRelease},
                 {"MEM04", "Ready", "V7R4M0"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.member);
        CFolder* folder = Listed(c.member);
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(folder->GetValueByName("STATUS"), c.status);
        EXPECT_EQ(folder->GetValueByName("SYSOSVRM"), c.release);
        EXPECT_EQ(folder->GetFolderType(), MinorIds::kFzCollectionFolderType);
    }
    EXPECT_EQ(Listed("MEM01")->GetValueByName("PROCESS"), "QWCHMEM    QSECOFR    000901");
    // The run row whose member left the dump file is no collection.
    EXPECT_EQ(Listed("GONE01"), nullptr);
    EXPECT_EQ(ListedNames().size(), 4);
}

// Create collection on a library's row: a name the dump file holds asks first and No submits
// nothing; a new name submits WCHMEM, whose job shows the collection in progress and then
// ready with its intervals after a refresh.
TEST_F(FenzorUserPathTest, CreateCollectionSubmitsWchmemAndTheCollectionIsListedOnceItsJobRan)
{
    OpenRoot();
    ASSERT_FALSE(HasFatalFailure());
    const CString mem01Status = RunValue("MEM01", "STATUS");
    bool asked = false;
    bool stayed = false;
    ASSERT_TRUE(CreateFromLibraryRow(
        "Fzlib",
        [&](CFZCreateCollectionDlg& dialog)
        {
            CString library;
            dialog.GetDlgItemText(CFZCreateCollectionDlg::IDC_FZ_LIBRARY, library);
            EXPECT_EQ(library, "FZLIB") << "the library of the row";
            Type(dialog, CFZCreateCollectionDlg::IDC_FZ_NAME, "mem01");
            QTimer no;
            no.setInterval(20);
            QObject::connect(&no, &QTimer::timeout,
                             [&]
                             {
                                 if (!dialog.IsWaitingForAnswer())
                                     return;
                                 asked = true;
                                 no.stop();
                                 ClickDialogControl(dialog, ID_MESSAGE_BAR_NO);
                             });
            no.start();
            ClickDialogControl(dialog, IDOK);
            PumpUntil([&] { return asked && !dialog.IsWaitingForAnswer(); }, 30000);
            stayed = dialog.GetSafeHwnd() && dialog.IsWindowVisible();
        }));
    EXPECT_TRUE(asked) << "an existing collection's name asks before it is overwritten";
    EXPECT_TRUE(stayed);

    ASSERT_TRUE(CreateFromLibraryRow("Fzlib",
                                     [&](CFZCreateCollectionDlg& dialog)
                                     {
                                         Type(dialog, CFZCreateCollectionDlg::IDC_FZ_NAME, "memnew");
                                         Type(dialog, CFZCreateCollectionDlg::IDC_FZ_INTERVALS, "2");
                                         Type(dialog, CFZCreateCollectionDlg::IDC_FZ_DURATION, "20");
                                         Type(dialog, CFZCreateCollectionDlg::IDC_FZ_PAGES, "1,000");
                                         Type(dialog, CFZCreateCollectionDlg::IDC_FZ_DESCRIPTION, "Pages at noon");
                                         ClickDialogControl(dialog, IDOK);
                                         EXPECT_FALSE(dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                                             << "OK closes the dialog once the job is submitted\n"
                                             << Logged().right(2000).toStdString();
                                     }));
    // The job's first interval is written; the library lists the collection in progress.
    ASSERT_TRUE(PumpUntil([&] { return RunValue("MEMNEW", "CURINT") == "1"; }, 60000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(RunValue("MEMNEW", "CALLJOB").Left(7), "QWCHMEM");
    Open({kRoot, "Fzlib"}, false);
    ASSERT_FALSE(HasFatalFailure());
    CFolder* running = WaitForCollection("MEMNEW", nullptr, false);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->GetValueByName("STATUS"), "In progress");
    EXPECT_EQ(running->GetFolderType(), MinorIds::kFzRunningFolderType);
    EXPECT_EQ(running->GetValueByName("NBRPAGES"), "1000") << "the pages as read, without the comma";
    // Done: after a refresh it is ready with both intervals.
    ASSERT_TRUE(PumpUntil([&] { return RunValue("MEMNEW", "STATUS") == "D"; }, 90000))
        << Logged().right(2000).toStdString();
    CFolder* done = WaitForCollection(
        "MEMNEW", [](CFolder* folder) { return folder->GetValueByName("STATUS") == "Ready"; }, true);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->GetValueByName("CURINT"), "2");
    EXPECT_EQ(done->GetValueByName("TOTALINT"), "2");
    EXPECT_EQ(done->GetValueByName("DESCRIPTION"), "Pages at noon");
    // The question's No submitted nothing: the existing collection's row is as it was.
    EXPECT_EQ(RunValue("MEM01", "STATUS"), mem01Status);
    EXPECT_EQ(RunValue("MEM01", "CURINT"), "10");
}
} // namespace
