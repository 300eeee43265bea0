// The import of an existing table as a plan-cache snapshot or monitor on the demo host
// (seed 1), by real clicks and keys: both forms' texts, the library list fetched once per
// filter, the table list offering only snapshot and monitor record lengths, the name rule,
// and OK's routine call and fix-up, after which the snapshot list shows the table; then the
// verify that removes the directory's rows whose table is gone.
#include "PlanCacheHostSuite.h"

#include "CComboBox.h"
#include "FolderPlanCache.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "ModalDialogRun.h"
#include "PlanCacheListView.h"
#include "RemoteDBCommand.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelImportPCSnapDlg.h"
#include "LibFilterIds.h"
#include "TreeLinks.h"
#include "LibraryFilterRecords.h"
#include "VantrelLibFilterDlg.h"
#include "VantrelPreferences.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace
{
class PlanCacheImportHostTest : public PlanCacheHostSuite
{
protected:
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        CRemoteDBCommand::Clear();
    }
    void TearDown() override
    {
        EXPECT_TRUE(PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000));
        CRemoteDBCommand::Clear();
        PlanCacheHostSuite::TearDown();
    }
    static QComboBox* Combo(CWnd& dialog, UINT id)
    {
        return qobject_cast<QComboBox*>(dialog.GetDlgItem(static_cast<int>(id))->GetWidget());
    }
    // The drop-down opened by its key and closed again.
    static void DropDown(CWnd& dialog, UINT id)
    {
        QComboBox* combo = Combo(dialog, id);
        QTest::keyClick(combo, Qt::Key_F4);
        combo->hidePopup();
    }
    static std::vector<CString> Items(CComboBox& combo)
    {
        std::vector<CString> items;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString item;
            combo.GetLBText(i, item);
            items.push_back(item);
        }
        return items;
    }
    static void Type(CWnd& dialog, UINT id, const QString& text)
    {
        QWidget* widget = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            edit = combo->lineEdit();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static bool Contains(const std::vector<CString>& items, const char* item)
    {
        return std::find(items.begin(), items.end(), CString(item)) != items.end();
    }
    // Waits for the queue's last record; the statements that failed.
    static std::vector<CString> FailedAfterRun()
    {
        EXPECT_TRUE(PumpUntil(
            []
            {
                const int count = CRemoteDBCommand::GetCommandCount();
                return !CRemoteDBCommand::m_bRunning && count > 0 &&
                       !CRemoteDBCommand::GetCommandInfoAt(count - 1).m_strCompleted.IsEmpty();
            },
            60000));
        std::vector<CString> failed;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            if (CRemoteDBCommand::GetCommandInfoAt(i).m_bSucceeded != 1)
                failed.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
        return failed;
    }
};
} // namespace

TEST_F(PlanCacheImportHostTest, TheNameRuleAcceptsThirtyCharactersWithoutAnApostrophe)
{
    EXPECT_TRUE(CVantrelImportPCSnapDlg::IsValidName(CString('N', 30)));
    EXPECT_FALSE(CVantrelImportPCSnapDlg::IsValidName(CString('N', 31)));
    EXPECT_FALSE(CVantrelImportPCSnapDlg::IsValidName("O'Brien's snapshot"));
    EXPECT_FALSE(CVantrelImportPCSnapDlg::IsValidName(""));
    EXPECT_EQ(CVantrelImportPCSnapDlg::TableListStatement("SQLPERF"),
              "SELECT TABLE_NAME FROM (SELECT TABLE_NAME AS TABLE_NAME, CAST(TABLE_TEXT AS CHAR(50) CCSID 37) AS DESC "
              "from qsys2/systables A WHERE TABLE_SCHEMA = 'SQLPERF' AND ROW_LENGTH IN(10112, 10718, 10814)) X ");
}

TEST_F(PlanCacheImportHostTest, TheDialogOffersMonitorFormatTablesAndImportsOneUnderItsName)
{
    CVantrelImportPCSnapDlg monitor(kSystem, m_window.get(), TRUE);
    RunModalWithStep<CVantrelImportPCSnapDlg>(monitor,
                                              [](CVantrelImportPCSnapDlg& shown)
                                              {
                                                  CString title;
                                                  shown.GetWindowText(title);
                                                  EXPECT_EQ(title.Left(12), "Import RAZOV");
                                                  EXPECT_EQ(shown.m_strNameLabel, "RAZOV name:");
                                                  EXPECT_EQ(shown.RoutineName(), "QZKMDBIMPT");
                                              });

    CVantrelImportPCSnapDlg dialog(kSystem, m_window.get(), FALSE);
    const INT_PTR result = RunModalWithStep<CVantrelImportPCSnapDlg>(
        dialog,
        [&](CVantrelImportPCSnapDlg& shown)
        {
            CString title;
            shown.GetWindowText(title);
            EXPECT_EQ(title.Left(26), "Import Plan Cache Snapshot");
            EXPECT_EQ(shown.m_strNameLabel, "Snapshot name:");
            EXPECT_EQ(shown.m_strSnapshot, "my snapshot");
            // The libraries once per filter.
            DropDown(shown, IDC_PCI_LIBRARY);
            DropDown(shown, IDC_PCI_LIBRARY);
            EXPECT_EQ(shown.GetLibraryFetches(), 1);
            EXPECT_TRUE(Contains(Items(shown.m_cbLibrary), "SQLPERF"));
            // A library typed in lower case; only snapshot and monitor record lengths are offered.
            Type(shown, IDC_PCI_LIBRARY, "sqlperf");
            DropDown(shown, IDC_PCI_TABLE);
            const std::vector<CString> tables = Items(shown.m_cbFile);
            EXPECT_TRUE(Contains(tables, "DBMONX")) << "the unrecorded monitor-format table";
            EXPECT_TRUE(Contains(tables, "PCSNAP1"));
            EXPECT_FALSE(Contains(tables, "NOTMON")) << "a table of another record length";

            Type(shown, IDC_PCI_TABLE, "DBMONX");
            Type(shown, IDC_PCI_NAME, QString(31, QChar('N')));
            ClickDialogControl(shown, IDOK);
            EXPECT_EQ(shown.m_strLastError, CVantrelImportPCSnapDlg::kBadName);
            Type(shown, IDC_PCI_TABLE, "NOSUCHTBL");
            Type(shown, IDC_PCI_NAME, "Imported snapshot");
            ClickDialogControl(shown, IDOK);
            EXPECT_EQ(shown.m_strLastError, "The table name specified does not exist.");
            EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0) << "nothing queued while refused";
            Type(shown, IDC_PCI_TABLE, "DBMONX");
            ClickDialogControl(shown, IDOK);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strLibrary, "SQLPERF");
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand,
              "CALL QZKMGUI/QZKMPCIMPT('SQLPERF', 'DBMONX', 'Imported snapshot')");
    EXPECT_EQ(FailedAfterRun(), std::vector<CString>{});
    EXPECT_EQ(Value("SELECT NAME_00001 AS N FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'DBMONX' AND SAVE_00001 = "
                    "'SQLPERF'",
                    "N"),
              "Imported snapshot");
    EXPECT_EQ(Value("SELECT FREE_00001 AS F FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'DBMONX'", "F"), "PLAN");
    // The snapshot list shows the table under its name.
    CFolderPlanCache root(nullptr, CString());
    root.SetSystemName(kSystem, CString());
    root.SetOwnerWindow(m_window.get());
    CFolderPlanCacheSubRoot list(&root, 0, CString());
    list.SetOwnerWindow(m_window.get());
    CUtil util(kSystem, 9, m_window.get());
    list.m_pUtil = &util;
    list.Populate();
    bool listed = false;
    for (int i = 0; i < list.GetChildCount(); ++i)
        if (auto* snapshot = dynamic_cast<CFolderPlanCacheCol*>(list.GetChild(i));
            snapshot && snapshot->m_strSnapshotTable == "DBMONX")
            listed = snapshot->m_strSnapshotName == "Imported snapshot";
    EXPECT_TRUE(listed) << "the imported table is a listed snapshot under its name";
}

TEST_F(PlanCacheImportHostTest, VerifyRemovesTheDirectorysRowsWhoseTableIsGone)
{
    const CString before = Value("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2", "N");
    ASSERT_TRUE(Execute("CREATE TABLE SQLPERF/GONE1 (QQRID INTEGER)"));
    ASSERT_TRUE(Execute("INSERT INTO QUSRSYS/QAUGDBPMD2 (NAME_00001, SAVED00001, SAVE_00001, FREE_00001) VALUES "
                        "('Soon gone', 'GONE1', 'SQLPERF', 'PLAN')"));
    ASSERT_TRUE(Execute("DROP TABLE SQLPERF/GONE1"));
    ASSERT_TRUE(Execute("CALL QZKMGUI/QZKMDBVFY()"));
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'GONE1'", "N"), "0");
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'PCSNAP1'", "N"), "1")
        << "a row whose table is there stays";
    EXPECT_LE(TextToInt(Value("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2", "N")), TextToInt(before));
}

TEST_F(PlanCacheImportHostTest, TheFilterButtonEditsTheLibraryFilterThatTheLibraryListFollows)
{
    const CString key = LibraryFilterRecordsKey(kSystem, "");
    CVantrelPreferences::SetInt("LibFilterAll", 1, TRUE);
    CVantrelPreferences::SetString(key, LibraryFilterRecord(false, "QZKM*", "kept"), TRUE);
    CVantrelImportPCSnapDlg dialog(kSystem, m_window.get(), FALSE);
    ASSERT_TRUE(dialog.DoModeless());
    dialog.ShowWindowAndNotify(SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_bInitDone != FALSE; }, 15000));
    EXPECT_EQ(dialog.m_strFilterText, "*ALL");
    DropDown(dialog, IDC_PCI_LIBRARY);
    EXPECT_EQ(dialog.GetLibraryFetches(), 1);

    // Without the filter dialog the button says so.
    LibraryFilterDialogLink().Set(nullptr);
    ClickDialogControl(dialog, IDC_PCI_FILTER_BUTTON);
    EXPECT_EQ(dialog.m_strLastError, "The library filter is not available.");
    EXPECT_EQ(dialog.GetLibraryFilterDialog(), nullptr);

    CVantrelLibFilterDlg::Install();
    ClickDialogControl(dialog, IDC_PCI_FILTER_BUTTON);
    auto* filter = dynamic_cast<CVantrelLibFilterDlg*>(dialog.GetLibraryFilterDialog());
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return filter->m_bInitDone && filter->IsWindowVisible(); }, 15000));
    EXPECT_EQ(Items(filter->m_cbName), (std::vector<CString>{"All libraries", "QZKM*"}));
    QLineEdit* name = Combo(*filter, IDC_LIBF_NAME)->lineEdit();
    // A name without its asterisk is refused and the dialog stays.
    Type(*filter, IDC_LIBF_NAME, "sqlperf");
    QTest::keyClick(name, Qt::Key_Return);
    ClickDialogControl(*filter, IDOK);
    EXPECT_EQ(filter->m_strLastError, CVantrelLibFilterDlg::kBadName);
    EXPECT_TRUE(filter->IsWindowVisible());
    Type(*filter, IDC_LIBF_NAME, " sqlperf* ");
    QTest::keyClick(name, Qt::Key_Return);
    ClickDialogControl(*filter, IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !filter->GetSafeHwnd() || !filter->IsWindowVisible(); }, 15000));
    EXPECT_EQ(CVantrelPreferences::GetString(key, CString()),
              LibraryFilterRecord(true, "SQLPERF*", "") + LibraryFilterRecord(false, "QZKM*", "kept"));

    // Active again, the import dialog shows the new filter and lists only what passes it.
    dialog.GetWidget()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_strFilterText == "SQLPERF*"; }, 15000))
        << dialog.m_strFilterText.GetString();
    DropDown(dialog, IDC_PCI_LIBRARY);
    EXPECT_EQ(dialog.GetLibraryFetches(), 2);
    EXPECT_EQ(Items(dialog.m_cbLibrary), std::vector<CString>{"SQLPERF"});

    // An owner no library of the list has leaves the list empty; the text names it.
    CVantrelPreferences::SetString(LibraryFilterOwnerKey(kSystem, ""), "NOBODY", TRUE);
    DropDown(dialog, IDC_PCI_LIBRARY);
    EXPECT_EQ(dialog.m_strFilterText, "SQLPERF*  Owner: NOBODY");
    EXPECT_EQ(dialog.GetLibraryFetches(), 3);
    EXPECT_TRUE(Items(dialog.m_cbLibrary).empty());
    dialog.DestroyWindow();
    CVantrelPreferences::SetString(key, CString(), TRUE);
    CVantrelPreferences::SetString(LibraryFilterOwnerKey(kSystem, ""), CString(), TRUE);
}

// A host on which the import routine cannot be made: OK says so, queues nothing and leaves
// the dialog open with its values.
TEST_F(PlanCacheImportHostTest, ARoutineThatCannotBeMadeStopsTheImportWithItsMessage)
{
    struct NoRoutines : IStoredProcedureMgr
    {
        BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    };
    SetStoredProcedureMgrFactory([](const StoredProcedureMgrRequest&) { return std::make_unique<NoRoutines>(); });
    for (const BOOL monitor : {FALSE, TRUE})
    {
        SCOPED_TRACE(monitor);
        CVantrelImportPCSnapDlg dialog(kSystem, m_window.get(), monitor);
        CString shown;
        bool upAfterOK = false;
        RunModalWithStep<CVantrelImportPCSnapDlg>(dialog,
                                                  [&](CVantrelImportPCSnapDlg& up)
                                                  {
                                                      Type(up, IDC_PCI_LIBRARY, "SQLPERF");
                                                      Type(up, IDC_PCI_TABLE, "DBMONX");
                                                      Type(up, IDC_PCI_NAME, "Not imported");
                                                      ClickDialogControl(up, IDOK);
                                                      shown = up.m_strLastError;
                                                      upAfterOK = up.GetSafeHwnd() && up.IsWindowVisible();
                                                  });
        EXPECT_EQ(shown, CString("Unable to create required stored procedure ") + dialog.RoutineName() +
                             ".  See the Vantrel Messages View for the reason.");
        EXPECT_TRUE(upAfterOK);
        EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    }
    CServerRoutineMgr::Install();
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE NAME_00001 = 'Not imported'", "N"), "0");
}
