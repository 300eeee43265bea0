// The JVM and temporary-storage components on the real main window and the demo host, by
// real clicks: a collection's report reads the host's rows under the catalogue's headings
// from the component's own local catalogue, and Delete runs the family's routine, which
// takes the collection's tables from the host.
#include "ComponentWindowUserPath.h"

#include "HostActions.h"
#include "HostObjects.h"
#include "JVMListView.h"
#include "JVMTreeView.h"
#include "Minor.h"
#include "NumberText.h"
#include "RemoteDBCommand.h"
#include "SysColl.h"
#include "TmpStgListView.h"
#include "TmpStgTreeView.h"
#include "UiResourceIds.h"
#include "VantrelDataView.h"
#include "VantrelInputDlg.h"
#include "VantrelListView.h"
#include "VantrelPreferences.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelTreeView.h"

#include <QtCore/QAbstractItemModel>

namespace
{
struct Family
{
    int type;
    const char* root;
    const char* library;
    // The collection whose report is opened and the one deleted.
    const char* reported;
    const char* deleted;
    const char* section;
    const char* report;
    // The host's own count of the reported collection's rows, for the report's.
    const char* count;
    // A column of the report and the heading the catalogue gives it.
    const char* column;
    const char* heading;
    // The host's tables of the deleted collection.
    const char* tables;
};

const Family kJvm{15,
                  "JVM Analysis",
                  "Jvmdata",
                  "ORDAPI_APPUSER_234500",
                  "WEBSRV01_QEJBSVR_481516",
                  "Garbage collection",
                  "Garbage collection cycles",
                  "SELECT COUNT(*) AS N FROM JVMDATA/QAZKMJVMGC_ORDAPI_APPUSER_234500",
                  "GCDURMS",
                  "Cycle duration (ms)",
                  "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'JVMDATA' AND TABLE_NAME LIKE "
                  "'QAZKMJVM%WEBSRV01_QEJBSVR_481516'"};
const Family kTmpStg{16,
                     "Tamrisk",
                     "Tmpstgdata",
                     "TS0102",
                     "TS0101",
                     "Temporary storage by job",
                     "Temporary storage by job and interval",
                     "SELECT COUNT(*) AS N FROM TMPSTGDATA/QAZKMSYSTMPSTG_TS0102",
                     "TMPSTGMB",
                     "Temporary storage (MB)",
                     "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TMPSTGDATA' AND TABLE_NAME IN "
                     "('QAZKMSYSTMPSTG_TS0101', 'QAZKMSYSTMPSTGSNAP_TS0101')"};

class MinorCollectionsUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>,
                                     public ::testing::WithParamInterface<Family>
{
protected:
    MinorCollectionsUserPathTest() : ComponentWindowUserPath(GetParam().type) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallMinor();
    }

    // The component window launched and its library opened by clicks, once the library lists
    // the collection; false (a failure) otherwise.
    bool OpenLibraryListing(const QString& collection)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return false;
        // The component's own views, its tree titled with its name.
        const bool jvm = GetParam().type == 15;
        EXPECT_EQ(jvm ? dynamic_cast<CJVMTreeView*>(m_tree) != nullptr
                      : dynamic_cast<CTmpStgTreeView*>(m_tree) != nullptr,
                  true);
        EXPECT_EQ(jvm ? dynamic_cast<CJVMListView*>(m_list) != nullptr
                      : dynamic_cast<CTmpStgListView*>(m_list) != nullptr,
                  true);
        const QString root = GetParam().root;
        EXPECT_EQ(TreeWidget()->topLevelItem(0)->text(0), root);
        Open({root});
        Open({root, "Libraries"});
        Open({root, "Libraries", GetParam().library});
        if (HasFatalFailure())
            return false;
        const bool listed =
            PumpUntil([&] { return ListedNames().contains(collection) && !m_list->IsListBusy(); }, 30000);
        EXPECT_TRUE(listed) << "the collections: " << ListedNames().join(" | ").toStdString() << "\n"
                            << Logged().right(2000).toStdString();
        return listed;
    }
};

TEST_P(MinorCollectionsUserPathTest, ACollectionsReportShowsTheHostsRowsUnderTheCataloguesHeadings)
{
    const Family& family = GetParam();
    if (!OpenLibraryListing(family.reported))
        return;
    const QString root = family.root;
    Open({root, "Libraries", family.library, family.reported});
    Open({root, "Libraries", family.library, family.reported, family.section}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains(family.report); }, 30000))
        << "the section lists: " << ListedNames().join(" | ").toStdString();
    CVantrelSQLChildWnd* window = OpenListedReport(family.report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* rows = Model(*view);
    EXPECT_EQ(CString(IntToString(rows->rowCount())), HostValue(family.count, "N"));
    QStringList headings;
    for (int column = 0; column < rows->columnCount(); ++column)
        headings << rows->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().simplified();
    EXPECT_FALSE(headings.contains(family.column)) << headings.join('|').toStdString();
    EXPECT_TRUE(headings.contains(QString(family.heading) + " (" + family.column + ")") ||
                headings.contains(family.heading))
        << headings.join('|').toStdString();
    // The component's catalogue opened at the first try: no connect to a missing file.
    const QString code = family.type == 15 ? "LOCAL_VANTREL_JV" : "LOCAL_VANTREL_TS";
    for (const QString& line : Logged().split('\n'))
        EXPECT_FALSE(line.contains(code, Qt::CaseInsensitive) && line.contains("FAILED", Qt::CaseInsensitive))
            << line.toStdString();
    window->DestroyWindow();
}

TEST_P(MinorCollectionsUserPathTest, DeleteRunsTheFamilysRoutineAndTheCollectionsTablesGo)
{
    const Family& family = GetParam();
    ASSERT_NE(HostValue(family.tables, "N"), "0");
    if (!OpenLibraryListing(family.deleted))
        return;
    const int row = static_cast<int>(ListedNames().indexOf(family.deleted));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(RemoveRowAnsweringDelete(row));
    EXPECT_TRUE(PumpUntil([&] { return HostValue(family.tables, "N") == "0"; }, 60000))
        << Logged().right(3000).toStdString();
    // The other collection of the library stays.
    EXPECT_NE(HostValue(family.count, "N"), "0");
    if (family.type == 16)
        EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM TMPSTGDATA/QAZKMSYSTMPSTGRUNI WHERE COLNAME = 'TS0101'", "N"),
                  "0");
    else
        EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'JVMDATA' AND "
                            "TABLE_NAME = 'QAZKMJVMGCRAW_WEBSRV01_QEJBSVR_481516'",
                            "N"),
                  "0")
            << "the raw cycles of the same job go with it";
    // A refresh of the library (F5 in its list) lists it no more.
    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const QStringList names = ListedNames();
            return !names.isEmpty() && !names.contains(family.deleted) && !m_list->IsListBusy();
        },
        30000))
        << ListedNames().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Families, MinorCollectionsUserPathTest, ::testing::Values(kJvm, kTmpStg),
                         [](const ::testing::TestParamInfo<Family>& info)
                         { return info.param.type == 15 ? std::string("Jvm") : std::string("TmpStg"); });
} // namespace

namespace
{
class JvmAnalysisCollectionUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    JvmAnalysisCollectionUserPathTest() : ComponentWindowUserPath(15) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallMinor();
    }
    // The window launched and JVMDATA opened by clicks, once it lists that many collections.
    void OpenJvmData(int collections)
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        Open({"JVM Analysis"});
        Open({"JVM Analysis", "Libraries"});
        Open({"JVM Analysis", "Libraries", "Jvmdata"});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().size() == collections && !m_list->IsListBusy(); }, 30000))
            << ListedNames().join(" | ").toStdString();
    }
};

// A job's JVM analysed from the host explorer while the JVM window shows the library: Work
// management's "Active JVM jobs" row, Analyze JVM answered with JVMDATA, and the queued server
// program's tables appear in the JVM window as the library's newest collection after F5.
TEST_F(JvmAnalysisCollectionUserPathTest, AJvmAnalysedFromTheExplorerIsTheLibrarysNewestCollectionAfterARefresh)
{
    OpenJvmData(3);
    if (HasFatalFailure())
        return;
    CVantrelSplitterChildWnd* jvmFrame = m_frame;
    CVantrelTreeView* jvmTree = m_tree;
    CVantrelListView* jvmList = m_list;

    // The host explorer's window beside it, from the same components dialog.
    InstallSysColl();
    InstallHostActions();
    InstallHostObjects();
    CRemoteDBCommand::Clear();
    m_iComponentType = 5;
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Halvos Explorer"});
    Open({"Zyvanth", "Halvos Explorer", "Work management"});
    Open({"Zyvanth", "Halvos Explorer", "Work management", "Active JVM jobs"}, false);
    ASSERT_FALSE(HasFatalFailure());
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            row = static_cast<int>(ListedNames().indexOf("QJVACMDSRV"));
            return row >= 0 && !m_list->IsListBusy();
        },
        30000))
        << ListedNames().join(" | ").toStdString();
    const bool answered = RunRowCommandDialog<CVantrelInputDlg>(
        row, 37263,
        [](CVantrelInputDlg& dialog)
        {
            EXPECT_EQ(dialog.m_strTitle, "Analyze JVM");
            QWidget* edit = dialog.GetDlgItem(IDC_VALUE)->GetWidget();
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, "jvmdata");
            ClickDialogControl(dialog, IDOK);
        });
    ASSERT_TRUE(answered);
    ASSERT_TRUE(PumpUntil(
        []
        {
            return !CRemoteDBCommand::m_bRunning && CRemoteDBCommand::GetCommandCount() == 1 &&
                   !CRemoteDBCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty();
        },
        120000))
        << Logged().right(2000).toStdString();
    const CommandInfo queued = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_EQ(queued.m_strCommand, "CALL QZKMGUI/QZKMJVMDMP('QJVACMDSRV', 'QSECOFR', '000008', '', 'JVMDATA')");
    EXPECT_EQ(queued.m_bSucceeded, 1);
    CRemoteDBCommand::Clear();

    // Back in the JVM window: its library's list refreshed by F5.
    m_iComponentType = 15;
    m_frame = jvmFrame;
    m_tree = jvmTree;
    m_list = jvmList;
    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().size() == 4 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString();
    EXPECT_EQ(ListedNames().front(), "QJVACMDSRV_QSECOFR_000008");
    CFolder* newest = m_list->GetFolderArray().front();
    EXPECT_EQ(newest->GetValueByName("JOBNAME"), "QJVACMDSRV");
    EXPECT_EQ(newest->GetValueByName("JOBUSER"), "QSECOFR");
    EXPECT_EQ(newest->GetValueByName("JOBNBR"), "000008");
}

// With LimitCollections2 below the library's collections the newest are listed and the
// library's name says the limit.
TEST_F(JvmAnalysisCollectionUserPathTest, ALimitBelowTheLibrarysCollectionsListsTheNewestAndShowsIt)
{
    struct RestoreLimit
    {
        ~RestoreLimit() { CVantrelPreferences::SetString("LimitCollections2", "5000", TRUE); }
    } restore;
    CVantrelPreferences::SetString("LimitCollections2", "2", TRUE);
    OpenJvmData(2);
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(ListedNames().contains("NIGHTLYGC_QSYS")) << "the oldest is left out";
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = Find({"JVM Analysis", "Libraries", "Jvmdata"});
            return item && item->text(0).endsWith("(2 only)");
        },
        10000));
}
} // namespace
