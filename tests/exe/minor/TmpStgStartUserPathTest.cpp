// The start of a temporary-storage collection from the Tamrisk window on the real main window
// and the demo host, by real clicks: the library row's "Start collection..." opens the start
// dialog, and the host's collector writes a row per matching job in each interval as the
// host's clock moves, submitted as its own batch job or run in the interactive job.
#include "ComponentWindowUserPath.h"

#include "CodeLookups.h"
#include "Minor.h"
#include "MinorIds.h"
#include "RemoteDBCommand.h"
#include "TmpStgListView.h"
#include "VantrelListView.h"
#include "VantrelStartTmpStgCollectionDlg.h"
#include "VantrelTreeView.h"

#include <QtCore/QDateTime>

namespace
{
using Dialog = CVantrelStartTmpStgCollectionDlg;

class TmpStgStartUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    TmpStgStartUserPathTest() : ComponentWindowUserPath(16) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallMinor();
        ASSERT_EQ(Control("clock 0"), "ok");
    }
    void TearDown() override
    {
        Control("clock 0");
        if (HasFailure())
            std::fprintf(stderr, "%s\n", Logged().right(4000).toStdString().c_str());
        ComponentWindowUserPath::TearDown();
    }

    // The root's libraries listed in the Tamrisk window.
    void OpenLibraries()
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(dynamic_cast<CTmpStgListView*>(m_list), nullptr);
        Open({"Tamrisk"});
        Open({"Tamrisk", "Libraries"});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Tmpstgdata") && !m_list->IsListBusy(); }, 30000))
            << ListedNames().join(" | ").toStdString();
    }
    // The start dialog from the library row's menu, by a right click; the step runs on it.
    bool StartFromLibraryRow(const std::function<void(Dialog&)>& step)
    {
        const int row = static_cast<int>(ListedNames().indexOf("Tmpstgdata"));
        EXPECT_GE(row, 0);
        if (row < 0)
            return false;
        return RunRowCommandDialog<Dialog>(row, MinorIds::kTmpStgStartCollection, step);
    }
    static void Type(Dialog& dialog, int control, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(control)->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Fills the dialog, sets the submit box and presses OK, which closes it.
    void StartCollection(const QString& name, const QString& filter, const QString& intervals, bool submit)
    {
        ASSERT_TRUE(StartFromLibraryRow(
            [&](Dialog& dialog)
            {
                Type(dialog, Dialog::IDC_TS_LIBRARY, "tmpstgdata");
                Type(dialog, Dialog::IDC_TS_NAME, name);
                Type(dialog, Dialog::IDC_TS_FILTER, filter);
                Type(dialog, Dialog::IDC_TS_DURATION, "1");
                Type(dialog, Dialog::IDC_TS_INTERVALS, intervals);
                Type(dialog, Dialog::IDC_TS_DESCRIPTION, "Noon's run");
                if ((dialog.IsDlgButtonChecked(Dialog::IDC_TS_SUBMIT) == BST_CHECKED) != submit)
                {
                    // On the box itself, at the left of its text.
                    QWidget* box = dialog.GetDlgItem(Dialog::IDC_TS_SUBMIT)->GetWidget();
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                }
                EXPECT_EQ(dialog.IsDlgButtonChecked(Dialog::IDC_TS_SUBMIT) == BST_CHECKED, submit);
                ClickDialogControl(dialog, IDOK);
                EXPECT_FALSE(dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                    << "OK closes the dialog once the collector is started\n"
                    << Logged().right(2000).toStdString();
            }));
    }
    CString Count(const CString& table, const CString& where)
    {
        return HostValue("SELECT COUNT(*) AS N FROM TMPSTGDATA/" + table + " WHERE " + where, "N");
    }
};

// Submitted: the collector's own batch job, the only job of its name, is sampled once in each
// of two intervals as the host's clock passes them, and the library lists the new collection.
TEST_F(TmpStgStartUserPathTest, ASubmittedCollectionWritesEachIntervalAsTheHostsClockPassesIt)
{
    OpenLibraries();
    ASSERT_FALSE(HasFatalFailure());
    StartCollection("tsjob1", "qzkmsystmp", "2", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return Count("QAZKMSYSTMPSTGRUNI", "COLNAME = 'TSJOB1'") == "1"; }, 60000));
    EXPECT_EQ(HostValue("SELECT INTERVALS * 1000 + INTERVALDURATION AS V FROM TMPSTGDATA/QAZKMSYSTMPSTGRUNI "
                        "WHERE COLNAME = 'TSJOB1'",
                        "V"),
              "2060");
    EXPECT_EQ(Count("QAZKMSYSTMPSTG_TSJOB1", "1 = 1"), "0") << "nothing before the first interval has passed";

    ASSERT_EQ(Control("clock 90"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return Count("QAZKMSYSTMPSTGSNAP_TSJOB1", "INTNUM = 1") == "1"; }, 60000));
    EXPECT_EQ(Count("QAZKMSYSTMPSTG_TSJOB1", "INTNUM = 1"), "1");
    EXPECT_EQ(Count("QAZKMSYSTMPSTG_TSJOB1", "INTNUM = 1 AND TRIM(JOBNAME) LIKE '%/QZKMSYSTMP'"), "1")
        << "the collector's own batch job";
    ASSERT_EQ(Control("clock 180"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return Count("QAZKMSYSTMPSTGSNAP_TSJOB1", "INTNUM = 2") == "1"; }, 60000));
    EXPECT_EQ(Count("QAZKMSYSTMPSTG_TSJOB1", "INTNUM = 2 AND TRIM(JOBNAME) LIKE '%/QZKMSYSTMP'"), "1");

    Open({"Tamrisk", "Libraries", "Tmpstgdata"}, false);
    ASSERT_FALSE(HasFatalFailure());
    CFolder* listed = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            listed = nullptr;
            if (!m_list->IsListBusy())
                for (CFolder* folder : m_list->GetFolderArray())
                    if (folder->GetValue(0) == "TSJOB1")
                        listed = folder;
            return listed != nullptr;
        },
        30000))
        << ListedNames().join(" | ").toStdString();
    EXPECT_EQ(listed->GetValueByName("INTERVALS"), "2");
    EXPECT_EQ(ListedNames().indexOf("TSJOB1"), 0) << "the newest first";
}

// Unticked: the collector runs in the host job of the SQL statement queue, never as a batch job.
TEST_F(TmpStgStartUserPathTest, AnUnsubmittedCollectionRunsInTheInteractiveJob)
{
    OpenLibraries();
    ASSERT_FALSE(HasFatalFailure());
    StartCollection("tsint1", "qzkmsystmp", "1", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return Count("QAZKMSYSTMPSTGRUNI", "COLNAME = 'TSINT1'") == "1"; }, 60000));
    ASSERT_EQ(Control("clock 90"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return Count("QAZKMSYSTMPSTGSNAP_TSINT1", "INTNUM = 1") == "1"; }, 60000));
    EXPECT_EQ(Count("QAZKMSYSTMPSTG_TSINT1", "1 = 1"), "0") << "no job of the collector's name ran";
    // The SQL statement queue ran the call in its database server job, and says so once it ended.
    CommandInfo call;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (int index = 0; index < CRemoteDBCommand::GetCommandCount(); ++index)
                if (const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(index);
                    info.m_strCommand.Find("QZKMSYSTMP") >= 0 && info.m_strCommand.Find("'TSINT1'") >= 0)
                    call = info;
            return call.m_bSucceeded != 0;
        },
        60000))
        << call.m_strStatus.Q().toStdString();
    EXPECT_EQ(call.m_strStatus.Left(53), "Temporary storage collection TMPSTGDATA/TSINT1 ended.");
    EXPECT_EQ(call.m_strJob.Left(10), "QZDASOINIT") << call.m_strJob.Q().toStdString();
    EXPECT_FALSE(Logged().contains("QZKMSYSTMP submitted as job"));
}

// A collection's output files are its two tables, no other of its library's collection tables,
// beside the product's reference tables every output list shows.
TEST_F(TmpStgStartUserPathTest, ACollectionsOutputFilesAreItsTwoTables)
{
    OpenLibraries();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tamrisk", "Libraries", "Tmpstgdata"});
    Open({"Tamrisk", "Libraries", "Tmpstgdata", "TS0102"});
    Open({"Tamrisk", "Libraries", "Tmpstgdata", "TS0102", "Server side output files"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !ListedNames().isEmpty() && !m_list->IsListBusy(); }, 30000));
    QStringList own;
    for (const QString& name : ListedNames())
        if (name.toUpper().startsWith("QAZKMSYSTMPSTG"))
            own << name.toUpper();
    own.sort();
    EXPECT_EQ(own, QStringList({"QAZKMSYSTMPSTGSNAP_TS0102", "QAZKMSYSTMPSTG_TS0102"}))
        << ListedNames().join(" | ").toStdString();
}

// A run row without a collection name ends the library's list: the collections older than
// it are not listed.
TEST_F(TmpStgStartUserPathTest, ARunRowWithoutANameEndsTheLibrarysList)
{
    // Between the demo's TS0102 (two hours old) and TS0101 (two days old).
    const CString created(QDateTime::currentDateTime().addDays(-1).toString("yyyy-MM-dd-HH.mm.ss.000000"));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "INSERT INTO TMPSTGDATA/QAZKMSYSTMPSTGRUNI VALUES('', '" + created + "', 1, 60, 'QSECOFR')", nullptr))
        << Logged().right(2000).toStdString();
    struct Remove
    {
        ~Remove()
        {
            RunStatementOnDataManager(kSystem, "DELETE FROM TMPSTGDATA/QAZKMSYSTMPSTGRUNI WHERE COLNAME = ''",
                                      nullptr);
        }
    } remove;
    ASSERT_EQ(Count("QAZKMSYSTMPSTGRUNI", "COLNAME = 'TS0101'"), "1");
    OpenLibraries();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tamrisk", "Libraries", "Tmpstgdata"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("TS0102") && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString();
    EXPECT_FALSE(ListedNames().contains("TS0101")) << ListedNames().join(" | ").toStdString();
    EXPECT_FALSE(ListedNames().contains("")) << "the nameless row is no collection";
}
} // namespace
