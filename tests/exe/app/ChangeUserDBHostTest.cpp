// The user-defined reports database dialog opened by the main window's command on a
// simulated host: a new host library is made with its tables unasked, a server library
// is never cleared, and a template file is refused as the local database.
#include "AppHostSuite.h"

#include "AppCommandIds.h"
#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "StoredProcedureMgrLink.h"
#include "GraphDefinitions.h"
#include "ReportCatalogLink.h"
#include "ServerRoutineMgr.h"
#include "ReportDefinitionServices.h"
#include "UiIds.h"
#include "VantrelChangeUserDBBrowseDlg.h"
#include "UserDefinitionSaves.h"
#include "VantrelGraphDefinition.h"
#include "VantrelChangeUserDBDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
class ChangeUserDBHostTest : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CVantrelChangeUserDBDlg::Install();
    }
    void TearDown() override
    {
        // The definitions a case installs are the program's own globals: they go with the
        // case, so that no later case or suite runs with them by the order of the cases.
        if (m_bDefinitionsInstalled)
        {
            SetReportDefinitionLink(nullptr);
            SetGraphDefinitionLink(nullptr);
            SetReportCatalogGetters({});
            SetColumnDescriptionLink({}, {});
            SetColumnOverrideLink({});
            SetGroupingCaptionMaker({});
        }
        AppHostSuite::TearDown();
    }
    void InstallDefinitions()
    {
        InstallReportDefinitions();
        InstallGraphDefinitions();
        m_bDefinitionsInstalled = true;
    }
    bool m_bDefinitionsInstalled = false;
    // Opens the dialog through the main window's command and runs the step on it once shown.
    void WithDialog(const std::function<void(CVantrelChangeUserDBDlg&)>& step)
    {
        EXPECT_TRUE(AnswerModalDuring<CVantrelChangeUserDBDlg>(
            step, [this] { m_window->SendMessage(WM_COMMAND, ID_SELECT_USER_DB, 0); }))
            << "the command opened the dialog";
    }
    // Opens the browse dialog for the host's libraries from the dialog's browse button,
    // runs the step on it once shown; the library field's text afterwards.
    CString Browse(const std::function<void(CVantrelChangeUserDBBrowseDlg&)>& step)
    {
        CString library;
        WithDialog(
            [&](CVantrelChangeUserDBDlg& dialog)
            {
                if (dialog.m_bLocal)
                    ClickDialogControl(dialog, 3049);
                dialog.m_cbSystems.SetWindowText(kSystem);
                Type(dialog, 4182, "");
                EXPECT_TRUE(AnswerModalDuring<CVantrelChangeUserDBBrowseDlg>(
                    step, [&] { ClickDialogControl(dialog, 1300); }));
                dialog.GetDlgItem(4182)->GetWindowText(library);
            });
        return library;
    }
    static CString Message(CVantrelChangeUserDBDlg& dialog)
    {
        CString text;
        if (CWnd* bar = dialog.GetDlgItem(ID_MESSAGE_BAR))
            bar->GetWindowText(text);
        return text;
    }
    // The answer, clicked in the dialog's own message line once it asks; the question in asked.
    static void AnswerWhenAsked(CVantrelChangeUserDBDlg& dialog, int button, CString& asked)
    {
        // Owned by the dialog's window, so it goes with the dialog when no question came.
        auto* timer = new QTimer(dialog.GetWidget());
        QObject::connect(timer, &QTimer::timeout, timer,
                         [&dialog, button, &asked, timer]
                         {
                             CWnd* shown = dialog.GetDlgItem(button);
                             if (!shown || !shown->IsWindowVisible())
                                 return;
                             asked = Message(dialog);
                             timer->stop();
                             timer->deleteLater();
                             QTest::mouseClick(shown->GetWidget(), Qt::LeftButton);
                         });
        timer->start(20);
    }
    static void Type(CVantrelChangeUserDBDlg& dialog, int id, const char* text)
    {
        dialog.GetDlgItem(id)->SetWindowText(text);
    }
    CString Value(const CString& sql, const char* column)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(sql);
        CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        CString value;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1))
            return "failed";
        manager.MoveFirstRow();
        manager.GetFieldValue(column, value);
        return value.Trim();
    }
    int Rows(const CString& table)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL("SELECT COUNT(*) AS N FROM " + table);
        CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1))
            return -1;
        manager.MoveFirstRow();
        CString value;
        manager.GetFieldValue("N", value);
        return std::atoi(value.Trim().GetString());
    }
};
} // namespace

TEST_F(ChangeUserDBHostTest, NewHostLibraryIsMadeWithItsTablesUnasked)
{
    ASSERT_FALSE(LibraryExists(Session(), "MYREPORTS"));
    const int templates = Rows("QZKMGUI/QAZKMCATS");
    ASSERT_GE(templates, 0);
    WithDialog(
        [&](CVantrelChangeUserDBDlg& dialog)
        {
            ClickDialogControl(dialog, 3049);
            EXPECT_TRUE(dialog.GetDlgItem(4182)->IsWindowVisible());
            EXPECT_FALSE(dialog.GetDlgItem(4188)->IsWindowVisible());
            dialog.m_cbSystems.SetWindowText(kSystem);
            Type(dialog, 4182, "myreports");
            ClickDialogControl(dialog, IDOK);
            EXPECT_FALSE(dialog.IsWindowVisible()) << Message(dialog).ToStdString();
        });
    EXPECT_TRUE(LibraryExists(Session(), "MYREPORTS"));
    for (const char* table : kUserReportsTables)
        EXPECT_EQ(Rows(CString("MYREPORTS/") + table), Rows(CString("QZKMGUI/") + table)) << table;
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1), 0);
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strLibraryName", ""), "MYREPORTS");
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strSystemName", ""), CString(kSystem).MakeUpper());
    bool named = false;
    PumpUntil(
        [&]
        {
            for (const CString& text : m_window->GetMessageBarTexts())
                named = named || text == "User-defined reports database set to " + CString(kSystem).MakeUpper() +
                                             " - MYREPORTS";
            return named;
        },
        3000);
    EXPECT_TRUE(named);
}

TEST_F(ChangeUserDBHostTest, ServerLibraryAndTemplateFilesAreRefused)
{
    const int before = Rows("QZKMGUI/QAZKMCATS");
    WithDialog(
        [&](CVantrelChangeUserDBDlg& dialog)
        {
            // A template as the local file.
            if (!dialog.m_bLocal)
                ClickDialogControl(dialog, 3049);
            Type(dialog, 4188, "/tmp/x/templateuserqueries.mdb");
            ClickDialogControl(dialog, IDOK);
            EXPECT_TRUE(dialog.IsWindowVisible());
            EXPECT_EQ(Message(dialog), "File name TEMPLATEUSERQUERIES.MDB is invalid.");
            // The server library's tables are never dropped.
            Type(dialog, 4182, "QZKMGUI");
            ClickDialogControl(dialog, 3049);
            ClickDialogControl(dialog, 7026);
            EXPECT_EQ(Message(dialog), "Library QZKMGUI is a server library and cannot be cleared.");
        });
    EXPECT_EQ(Rows("QZKMGUI/QAZKMCATS"), before);
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1), 1) << "nothing was set";
}

TEST_F(ChangeUserDBHostTest, ReportAndGraphSaveIntoAHostLibrary)
{
    InstallDefinitions();
    StoredProcedureMgrRequest request;
    request.owner = m_window.get();
    request.system = kSystem;
    ASSERT_TRUE(CreateStoredProcedureMgr(request)->InitReportsLibrary("ZKMSAVES") == FALSE)
        << "the library must exist first";
    ASSERT_EQ(Run("CRTLIB LIB(ZKMSAVES)"), 0);
    ASSERT_TRUE(CreateStoredProcedureMgr(request)->InitReportsLibrary("ZKMSAVES"));

    CVantrelQueryDefinition d(kSystem, "QPFRDATA", "QAPMSYSTEM", "C1");
    d.m_iComponentType = 5;
    d.SetCollectionAndLibrary("C1", "QPFRDATA");
    d.m_strSQL = "SELECT A.INTNUM FROM QPFRDATA/QAPMSYSTEM A WHERE A.MBR = 'C1'";
    d.m_strDescription = "Intervals";
    d.m_strUserDBLibrary = "ZKMSAVES";
    auto* graph = new CVantrelGraphDefinition;
    d.SetGraphDefinition(graph);
    graph->m_strGraphDesc = "Interval graph";
    graph->m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("INTNUM", "Interval")};
    ASSERT_TRUE(CUserDefinitionSaves::SaveQueryDefinition(m_window.get(), d, false, false));
    EXPECT_EQ(d.m_strReportID, "1");
    ASSERT_TRUE(CUserDefinitionSaves::SaveGraphDefinition(m_window.get(), d, false));
    EXPECT_EQ(graph->m_lGraphID, 1);
    EXPECT_EQ(Rows("ZKMSAVES/QAZKMSQL"), 2);
    EXPECT_EQ(Value("SELECT SQLSTMT FROM ZKMSAVES/QAZKMSQL WHERE SQRYCAT = 'DTL'", "SQLSTMT"),
              "SELECT A.INTNUM FROM <<LIBNAME>>/QAPMSYSTEM A WHERE A.MBR = '<<MBRNAME>>'");
    EXPECT_EQ(Rows("ZKMSAVES/QAZKMGPH WHERE GRAPHID = 1 AND SREFNO = 1 AND XFIELDS = 'INTNUM' AND MODIFIEDON IS NOT NULL"),
              1);

    // The next graph takes 2; replacing it stores 3 and then deletes 2 and its report row.
    ASSERT_TRUE(CUserDefinitionSaves::SaveGraphDefinition(m_window.get(), d, false));
    EXPECT_EQ(graph->m_lGraphID, 2);
    ASSERT_TRUE(CUserDefinitionSaves::SaveGraphDefinition(m_window.get(), d, true));
    EXPECT_EQ(graph->m_lGraphID, 3);
    EXPECT_EQ(Rows("ZKMSAVES/QAZKMGPH"), 2);
    EXPECT_EQ(Rows("ZKMSAVES/QAZKMGPH WHERE GRAPHID = 2"), 0);
    EXPECT_EQ(Rows("ZKMSAVES/QAZKMSQL WHERE SQRYCAT = 'SUM'"), 2);
    EXPECT_EQ(Rows("ZKMSAVES/QAZKMSQL WHERE SQRYCAT = 'SUM' AND SREFNO = 2"), 0);

    // A host library whose graph table lacks the graph's columns: the INSERT fails and the
    // report row it had just stored goes too.
    ASSERT_EQ(Run("CRTLIB LIB(ZKMNOGPH)"), 0);
    ASSERT_TRUE(CreateStoredProcedureMgr(request)->InitReportsLibrary("ZKMNOGPH"));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DROP TABLE ZKMNOGPH/QAZKMGPH", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE TABLE ZKMNOGPH/QAZKMGPH (SIDCOMP CHAR(4), SQRYCAT CHAR(10), GRAPHID INTEGER, SREFNO INTEGER)",
        nullptr));
    d.m_strUserDBLibrary = "ZKMNOGPH";
    EXPECT_FALSE(CUserDefinitionSaves::SaveGraphDefinition(m_window.get(), d, false));
    EXPECT_EQ(Rows("ZKMNOGPH/QAZKMSQL WHERE SQRYCAT = 'SUM'"), 0) << "no report row is left";
    EXPECT_EQ(Rows("ZKMNOGPH/QAZKMGPH"), 0);
}

// A host of its own, whose only user library the case makes.
using ChangeUserDBBrowseHostTest = ChangeUserDBHostTest;

TEST_F(ChangeUserDBBrowseHostTest, BrowsePreselectsTheOnlyUserLibraryOnceItsRowsAreIn)
{
    ASSERT_EQ(Run("CRTLIB LIB(MYBROWSE)"), 0);
    StoredProcedureMgrRequest request;
    request.owner = m_window.get();
    request.system = kSystem;
    ASSERT_TRUE(CreateStoredProcedureMgr(request)->InitReportsLibrary("MYBROWSE"));
    std::vector<CString> listed;
    CString refusal;
    const CString library = Browse(
        [&](CVantrelChangeUserDBBrowseDlg& browse)
        {
            ASSERT_TRUE(PumpUntil([&] { return browse.m_list.GetSelectedCount() == 1; }, 10000))
                << LogText().right(3000).toStdString();
            for (int row = 0; row < browse.m_list.GetItemCount(); ++row)
                listed.push_back(browse.m_list.GetItemText(row, 0).Trim());
            // Without a selection OK stays with its text.
            browse.m_list.SetItemState(-1, 0, LVIS_SELECTED);
            ClickDialogControl(browse, IDOK);
            browse.GetDlgItem(ID_MESSAGE_BAR)->GetWindowText(refusal);
            EXPECT_TRUE(browse.IsWindowVisible());
            browse.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            ClickDialogControl(browse, IDOK);
        });
    EXPECT_EQ(listed, std::vector<CString>{"MYBROWSE"}) << "the server library is never listed";
    EXPECT_EQ(refusal, "You must select an item from this list before closing this window.");
    EXPECT_EQ(library, "MYBROWSE");
}

namespace
{
// The demo host with its two user-report libraries beside the server library.
class ChangeUserDBDemoHostTest : public ChangeUserDBHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
    }
};
} // namespace

TEST_F(ChangeUserDBDemoHostTest, BrowseListsTheDemosUserLibrariesAndNeverTheServerLibrary)
{
    std::vector<CString> listed;
    const CString library = Browse(
        [&](CVantrelChangeUserDBBrowseDlg& browse)
        {
            ASSERT_TRUE(PumpUntil([&] { return browse.m_list.GetItemCount() >= 2; }, 10000));
            for (int row = 0; row < browse.m_list.GetItemCount(); ++row)
                listed.push_back(browse.m_list.GetItemText(row, 0).Trim());
            const auto team = std::find(listed.begin(), listed.end(), CString("ZKMTEAMRPT"));
            ASSERT_NE(team, listed.end());
            browse.m_list.SetItemState(static_cast<int>(team - listed.begin()), LVIS_SELECTED, LVIS_SELECTED);
            ClickDialogControl(browse, IDOK);
        });
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<CString>{"ZKMREPORTS", "ZKMTEAMRPT"})) << "the server library is never listed";
    EXPECT_EQ(library, "ZKMTEAMRPT");
}

TEST_F(ChangeUserDBHostTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItWas)
{
    const CString before = CVantrelPreferences::GetLocalReportsDB();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + "/Notes.mdb";
    const QByteArray bytes = "These are the analyst's notes, not a database.\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CString refusal;
    bool stayed = false;
    WithDialog(
        [&](CVantrelChangeUserDBDlg& dialog)
        {
            if (!dialog.m_bLocal)
                ClickDialogControl(dialog, 3049);
            Type(dialog, 4188, path.toUtf8().constData());
            ClickDialogControl(dialog, IDOK);
            stayed = dialog.IsWindowVisible() != FALSE;
            refusal = Message(dialog);
        });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(refusal, "Unable to connect to local DB " + CString(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes) << "no template was copied over it";
    EXPECT_EQ(CVantrelPreferences::GetLocalReportsDB(), before) << "the saved database stays the one in use";
}

TEST_F(ChangeUserDBHostTest, ALibraryWithoutTheCatalogueIsAskedAboutBeforeItsTablesAreMade)
{
    ASSERT_TRUE(CreateLibrary_CRTLIB(Session(), "EMPTYRPT", "1", FALSE, m_window.get()));
    ASSERT_FALSE(FileExists(Session(), "EMPTYRPT", "QAZKMCATS"));
    const CString question = "All user-defined reports will be deleted from library EMPTYRPT.  Continue?";
    CString askedNo;
    CString askedYes;
    bool stayedOnNo = false;
    bool madeOnNo = true;
    bool closedOnYes = false;
    WithDialog(
        [&](CVantrelChangeUserDBDlg& dialog)
        {
            ClickDialogControl(dialog, 3049);
            dialog.m_cbSystems.SetWindowText(kSystem);
            Type(dialog, 4182, "emptyrpt");
            AnswerWhenAsked(dialog, ID_MESSAGE_BAR_NO, askedNo);
            ClickDialogControl(dialog, IDOK);
            stayedOnNo = dialog.IsWindowVisible() != FALSE;
            madeOnNo = FileExists(Session(), "EMPTYRPT", "QAZKMCATS") != FALSE;
            AnswerWhenAsked(dialog, ID_MESSAGE_BAR_YES, askedYes);
            ClickDialogControl(dialog, IDOK);
            closedOnYes = !dialog.IsWindowVisible();
        });
    EXPECT_EQ(askedNo, question);
    EXPECT_TRUE(stayedOnNo);
    EXPECT_FALSE(madeOnNo) << "No leaves the library as it was";
    EXPECT_EQ(askedYes, question);
    EXPECT_TRUE(closedOnYes);
    for (const char* table : kUserReportsTables)
        EXPECT_EQ(Rows(CString("EMPTYRPT/") + table), Rows(CString("QZKMGUI/") + table)) << table;
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strLibraryName", ""), "EMPTYRPT");
}

// The routine manager the program registers at start clears a host library as the default
// one does: a library holding none of the five tables, cleared by the dialog's button and a
// Yes, gets all five as copies of the server library's.
TEST_F(ChangeUserDBHostTest, ClearingALibraryWithoutItsTablesMakesAllFiveThroughTheProgramsManager)
{
    CServerRoutineMgr::Install();
    ASSERT_EQ(Run("CRTLIB LIB(ZKMEMPTY)"), 0);
    for (const char* table : kUserReportsTables)
        ASSERT_EQ(Rows(CString("ZKMEMPTY/") + table), -1) << table;
    CString asked;
    CString message;
    WithDialog(
        [&](CVantrelChangeUserDBDlg& dialog)
        {
            if (dialog.m_bLocal)
                ClickDialogControl(dialog, 3049);
            dialog.m_cbSystems.SetWindowText(kSystem);
            Type(dialog, 4182, "zkmempty");
            AnswerWhenAsked(dialog, ID_MESSAGE_BAR_YES, asked);
            ClickDialogControl(dialog, 7026);
            message = Message(dialog);
        });
    // Only a host object name goes into the statements; the server library is never cleared.
    StoredProcedureMgrRequest request;
    request.owner = m_window.get();
    request.system = kSystem;
    for (const char* name : {"ZKMEMPTY A", "ZKM'X", "ZKMEMPTY/QAZKMSQL", "QZKMGUI", ""})
        EXPECT_FALSE(CreateStoredProcedureMgr(request)->InitReportsLibrary(name)) << name;
    SetStoredProcedureMgrFactory(nullptr);
    EXPECT_EQ(asked, CString("All user-defined reports will be deleted from library ZKMEMPTY.  Continue?"));
    EXPECT_NE(message, CString("The tables of library ZKMEMPTY could not be made."));
    for (const char* table : kUserReportsTables)
        EXPECT_EQ(Rows(CString("ZKMEMPTY/") + table), Rows(CString("QZKMGUI/") + table)) << table;
}
