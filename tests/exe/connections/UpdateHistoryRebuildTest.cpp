// The maker's update-history rebuild, chosen from the connection list's internal menu
// over real right clicks: the requests of a simulated host's request table copied into a
// copy of the user-interface catalogue in the test's own folder.
#include "ConnectionTestSupport.h"

#include "ConnectionsIds.h"
#include "HostSimFixture.h"
#include "HostSimSignOn.h"
#include "ListCtrlView.h"
#include "OdbcApi.h"
#include "OdbcTestHelpers.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "TextVariables.h"
#include "UpdateHistoryRebuild.h"
#include "VantrelConnectionListView.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>

namespace
{
HostSimFixture* g_requestHost = nullptr;

// Requests of every status and of builds that are not client builds, with the markup the
// request table holds.
const std::vector<std::string> kRequestTable = {
    "CREATE TABLE QUSRSYS/QAZKMREQS (MODIFIEDDATE TIMESTAMP, BUILD CHAR(10), COMPONENT CHAR(150), TYPE CHAR(20), "
    "DESC VARCHAR(2000), STATUS CHAR(30))",
    "INSERT INTO QUSRSYS/QAZKMREQS VALUES('2026-03-02-09.00.00.000000', 'C12347', 'Core', 'Fix', "
    "'Shows &lt;b&gt; as bold &amp; more', 'Integration Testing')",
    "INSERT INTO QUSRSYS/QAZKMREQS VALUES('2026-03-05-10.30.00.000000', 'C12349', 'Graphs', 'Enhancement', "
    "'First line<br>Second line<br />the user''s view', 'Integration Testing')",
    "INSERT INTO QUSRSYS/QAZKMREQS VALUES('2026-03-04-08.00.00.000000', 'S00001', 'Server', 'Fix', "
    "'A server build', 'Integration Testing')",
    "INSERT INTO QUSRSYS/QAZKMREQS VALUES('2026-03-06-08.00.00.000000', 'C12350', 'Core', 'Fix', "
    "'Still open', 'Open')",
    "INSERT INTO QUSRSYS/QAZKMREQS VALUES('2021-05-01-12.00.00.000000', 'C11001', 'Reports', 'Fix', "
    "'Done&nbsp;&quot;at last&quot;<br/>', 'Completed')",
    "INSERT INTO QUSRSYS/QAZKMREQS VALUES('2021-06-01-12.00.00.000000', 'C11002', 'Core', 'Fix', "
    "'It&apos;s done', 'Completed')",
};

QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class UpdateHistoryRebuildTest : public ConnectionViewTest
{
protected:
    static void SetUpTestSuite()
    {
        ConnectionViewTest::SetUpTestSuite();
        HostSimFixture::Options options;
        options.systemName = "reqhost";
        StartSuiteHost(g_requestHost, options);
        ASSERT_TRUE(g_requestHost);
        std::string error;
        ASSERT_TRUE(RunStatements(g_requestHost->DefaultConnectionString(), kRequestTable, error)) << error;
    }
    static void TearDownTestSuite() { StopSuiteHost(g_requestHost); }
    void SetUp() override
    {
        ConnectionViewTest::SetUp();
        ASSERT_TRUE(g_requestHost && g_requestHost->IsRunning());
        m_strMode = g_strInternalMode;
        g_strInternalMode = "1";
        CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
        LoadClientJobOptions();
        AddSystem("REQHOST", 0x070500, {{"IP Address", "127.0.0.1"}},
                  {{"Database Server Port", g_requestHost->Port()}});
        m_app.m_signOn = [](SignonParms* parms)
        {
            if (parms->m_strSystem.CompareNoCase("reqhost") != 0)
                return FALSE;
            return SignOnAsHostUser(*g_requestHost, parms);
        };
        // The rebuild writes a copy of the build's catalogue, never the catalogue itself.
        ASSERT_TRUE(m_folder.isValid());
        m_strShared = CVantrelPaths::JoinPath(GetExeDir(), "KelvUI.mdb").Q();
        m_strCopy = m_folder.filePath("KelvUI.mdb");
        ASSERT_TRUE(QFile::copy(m_strShared, m_strCopy));
        QFile(m_strCopy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        m_sharedHash = FileHash(m_strShared);
        CVantrelPreferences::SetString(kUpdateHistoryDatabaseSetting, CString(m_strCopy), TRUE);
    }
    void TearDown() override
    {
        if (HasFailure())
        {
            for (const std::string& text : m_app.m_vecMessages)
                ADD_FAILURE() << "shown: " << text;
            for (const QString& line : LogLines())
                if (line.contains("ERROR") || line.contains("SQLER"))
                    ADD_FAILURE() << "logged: " << line.toStdString();
        }
        EXPECT_EQ(FileHash(m_strShared), m_sharedHash) << "the build's catalogue is left as it was";
        CVantrelDBConnectionMap::DisconnectAll(CString());
        g_strInternalMode = m_strMode;
        ConnectionViewTest::TearDown();
    }
    ListCtrlView* Table() { return dynamic_cast<ListCtrlView*>(m_pList->GetListCtrl().GetWidget()); }
    QPoint RowCenter(int row) { return Table()->visualRect(Table()->model()->index(row, 0)).center(); }
    // Selects the row, right-clicks it and chooses the command from the internal menu;
    // whileOpen runs once the menu is up, before the choice.
    PopupItemStates ChooseOnRow(int row, UINT command, const std::function<void()>& whileOpen = {})
    {
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, RowCenter(row));
        QCoreApplication::processEvents();
        PopupItemStates states;
        if (whileOpen)
            QTimer::singleShot(0, whileOpen);
        ChooseFromNextPopup(command, &states);
        QWidget* viewport = Table()->viewport();
        QWidget* top = viewport->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, viewport->mapTo(top, RowCenter(row)));
        QCoreApplication::processEvents();
        return states;
    }
    // The rows of the copy's table in the order they were written.
    OdbcRows CopyRows(const char* table)
    {
        OdbcConnection connection;
        if (!SQL_SUCCEEDED(connection.Connect("Driver=SQLite3;Database=" + m_strCopy.toStdString() + ";")))
            return {{"error: " + connection.Diag().text}};
        return FetchRows(connection.dbc, std::string("SELECT MODIFIEDDATE, BUILD, COMPONENT, TYPE, [DESC] FROM ") +
                                             table + " ORDER BY rowid");
    }
    static std::string Trimmed(std::string text)
    {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    CString m_strMode;
    QTemporaryDir m_folder;
    QString m_strShared;
    QString m_strCopy;
    QByteArray m_sharedHash;
};

TEST_F(UpdateHistoryRebuildTest, WithoutTheHostSettingBothItemsAreGreyed)
{
    CreateList();
    ASSERT_GT(m_pList->GetListCtrl().GetItemCount(), 0);
    const OdbcRows before = CopyRows("HISTORY");
    const PopupItemStates states = ChooseOnRow(0, ID_CONNECTION_REBUILD_HISTORY);
    ASSERT_EQ(states.enabled.count(ID_CONNECTION_REBUILD_HISTORY), 1u) << "the internal menu was opened";
    EXPECT_FALSE(states.enabled.at(ID_CONNECTION_REBUILD_HISTORY));
    EXPECT_FALSE(states.enabled.at(ID_CONNECTION_REBUILD_HISTORY_COMPLETE));
    EXPECT_EQ(CopyRows("HISTORY"), before);
    EXPECT_TRUE(m_app.m_vecMessages.empty());
}

TEST_F(UpdateHistoryRebuildTest, EachStatusLandsInItsTableNewestFirst)
{
    CVantrelPreferences::SetString(kUpdateHistorySystemSetting, "REQHOST", TRUE);
    CreateList();
    struct Case
    {
        UINT command;
        const char* table;
        std::vector<std::vector<std::string>> rows;
    };
    const Case cases[] = {
        {ID_CONNECTION_REBUILD_HISTORY,
         "HISTORY",
         {{"2026-03-05-10.30.00.000000", "C12349", "Graphs", "Enhancement",
           "First line\r\nSecond line\r\nthe users view"},
          {"2026-03-02-09.00.00.000000", "C12347", "Core", "Fix", "Shows <b> as bold & more"}}},
        {ID_CONNECTION_REBUILD_HISTORY_COMPLETE,
         "HISTORY_COMPLETE",
         {{"2021-06-01-12.00.00.000000", "C11002", "Core", "Fix", "Its done"},
          {"2021-05-01-12.00.00.000000", "C11001", "Reports", "Fix", "Done \"at last\"\r\n"}}},
    };
    for (const Case& c : cases)
    {
        m_app.m_vecMessages.clear();
        const PopupItemStates states = ChooseOnRow(0, c.command);
        ASSERT_TRUE(states.enabled.count(c.command) && states.enabled.at(c.command)) << c.table;
        ASSERT_FALSE(m_app.m_vecMessages.empty()) << c.table;
        EXPECT_EQ(m_app.m_vecMessages.back(), "Update history table updated") << c.table;
        OdbcRows rows = CopyRows(c.table);
        for (auto& row : rows)
            for (auto& value : row)
                value = Trimmed(value);
        EXPECT_EQ(rows, c.rows) << c.table;
    }
}

TEST_F(UpdateHistoryRebuildTest, ABusyListRefusesTheRebuild)
{
    CVantrelPreferences::SetString(kUpdateHistorySystemSetting, "REQHOST", TRUE);
    CreateList();
    const OdbcRows before = CopyRows("HISTORY");
    const std::pair<UINT, const char*> cases[] = {
        {ID_CONNECTION_REBUILD_HISTORY, "Interface already in use.CVantrelConnectionListView::OnRebuildUpdateHistory"},
        {ID_CONNECTION_REBUILD_HISTORY_COMPLETE,
         "Interface already in use.CVantrelConnectionListView::OnRebuildUpdateHistoryComplete"},
    };
    for (const auto& [command, refusal] : cases)
    {
        // The list turns busy while its menu is open, before the choice.
        const PopupItemStates states = ChooseOnRow(0, command, [this] { m_pList->SetBusy(TRUE, FALSE); });
        m_pList->SetBusy(FALSE, FALSE);
        ASSERT_TRUE(states.enabled.count(command)) << refusal;
        ASSERT_FALSE(m_app.m_vecMessages.empty()) << refusal;
        EXPECT_EQ(m_app.m_vecMessages.back(), refusal);
        EXPECT_TRUE(LogText().contains(refusal));
    }
    EXPECT_EQ(CopyRows("HISTORY"), before);
}

TEST_F(UpdateHistoryRebuildTest, AFailingSourceKeepsTheHistoryAndShowsOnlyTheFinalMessage)
{
    // A host that cannot be signed on to.
    CVantrelPreferences::SetString(kUpdateHistorySystemSetting, "NOREQHOST", TRUE);
    CreateList();
    const OdbcRows before = CopyRows("HISTORY");
    ASSERT_FALSE(before.empty());
    ChooseOnRow(0, ID_CONNECTION_REBUILD_HISTORY);
    EXPECT_EQ(m_app.m_vecMessages, std::vector<std::string>{"Update history table updated"});
    EXPECT_EQ(CopyRows("HISTORY"), before);
}
TEST_F(UpdateHistoryRebuildTest, AMissingCatalogueFileIsNotCreated)
{
    CVantrelPreferences::SetString(kUpdateHistorySystemSetting, "REQHOST", TRUE);
    const QString missing = m_folder.filePath("missing/KelvUI.mdb");
    CVantrelPreferences::SetString(kUpdateHistoryDatabaseSetting, CString(missing), TRUE);
    CreateList();
    ChooseOnRow(0, ID_CONNECTION_REBUILD_HISTORY);
    EXPECT_FALSE(QFile::exists(missing));
    // The driver's refusal, posted to the list as the connection's owner, reaches the frame too.
    ASSERT_TRUE(PumpUntil([&] { return m_app.m_vecMessages.size() >= 2; }));
    EXPECT_EQ(std::count(m_app.m_vecMessages.begin(), m_app.m_vecMessages.end(), "Update history table updated"), 1);
    EXPECT_TRUE(LogText().contains("Unable to open " + missing + " for writing"));
}
} // namespace
