// The Frestel connections window as a user reaches it: View -> Frestel Connections on the
// real main window signed on to the demo host, its tree and list over the connections key,
// and a connection added, refused as a duplicate, renamed, kept on No, deleted on Yes and
// exported, all through right clicks, menus and the connection dialog's own controls.
#include "AppHostSuite.h"

#include "AppCommandIds.h"
#include "AppPropertiesSheet.h"
#include "CComboBox.h"
#include "CFileDialogEx.h"
#include "ConnectionPrograms.h"
#include "DestroyChildFrames.h"
#include "ExplorerViews.h"
#include "Folder.h"
#include "Disk.h"
#include "FolderFQLPAR.h"
#include "JobWait.h"
#include "SqlPerf.h"
#include "SysColl.h"
#include "Trace.h"
#include "FoldersResourceIds.h"
#include "FrestelConnectionIds.h"
#include "FrestelWindowDriver.h"
#include "ListRowMouse.h"
#include "MenuBarClick.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "Partitions.h"
#include "PopupChooser.h"
#include "ProgramRunner.h"
#include "PumpUntil.h"
#include "RightClick.h"
#include "SignonDlgIds.h"
#include "SignonFiles.h"
#include "TovkConnectionsListView.h"
#include "TovkConnectionsTreeView.h"
#include "TreeViews.h"
#include "VantrelAddFrestelConnectionDlg.h"
#include "VantrelComponentsDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelErrorDlg.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetAnalysisDBDlg.h"
#include "VantrelSignonDlg.h"
#include "VantrelSplitterChildWnd.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace FrestelIds;

namespace
{
constexpr const char* kConnections = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections\\";
constexpr const char* kHostKey = "SHA256:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQ";

class FrestelConnectionsUserPathTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        RegisterSplitterChildWindowClass();
        InstallTreeViews();
        InstallExplorerViews();
        InstallPartitions();
        // A console under a lower-case key, two Pellor servers, and two kinds the root leaves out.
        for (const auto& [key, type] :
             {std::pair{"tovk1", "Tovk"}, std::pair{"VIOS1", "Pellor"}, std::pair{"VIOS2", "Pellor"},
              std::pair{"LP01", "Zebrun"}, std::pair{"OTHER1", "Other"}})
            WriteRegText((std::string(kConnections) + key).c_str(), "Type", type);
        WriteRegText((std::string(kConnections) + "VIOS1").c_str(), "Description", "First server");
        CVantrelPreferences::Cleanup();
    }
    void TearDown() override
    {
        CFileDialogEx::SetHandler(nullptr);
        SetConnectionProgramStarter(nullptr);
        ForgetStartedConnectionPrograms();
        if (m_window)
            DestroyChildFrames(*m_window);
        // The components dialog signs on under the row's name as well.
        for (const CString& system : {CString(kSystem), CString("Simhost")})
        {
            CVantrelDBConnectionMap::DisconnectAll(system);
            CVantrelRPCMgr::DisconnectAll(system, TRUE);
        }
        // A Frestel key of the host's name would make the host a console for the next case
        // that reuses this registry file.
        std::string connections = kConnections;
        connections.pop_back();
        RegDeleteTreeA(HKEY_CURRENT_USER, connections.c_str());
        CVantrelPreferences::Cleanup();
        AppHostSuite::TearDown();
    }

    static bool KeyExists(const char* key)
    {
        HKEY handle = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kConnections) + key).c_str(), 0, KEY_READ, &handle) !=
            ERROR_SUCCESS)
            return false;
        RegCloseKey(handle);
        return true;
    }
    static CString Stored(const char* key, const char* value)
    {
        return CVantrelPreferences::GetString(value, "", HKEY_CURRENT_USER, CString(kConnections) + key, TRUE);
    }

    // View -> Frestel Connections clicked in the main window's menu bar, and its two panes.
    void OpenWindow()
    {
        m_driver.Open(*m_window, 400);
        m_tree = m_driver.tree;
        m_list = m_driver.list;
    }
    QTreeWidget* Tree() { return m_driver.Tree(); }
    QStringList Rows()
    {
        QStringList names;
        if (m_list->IsListBusy())
            return names;
        for (CFolder* folder : m_list->GetFolderArray())
            names << folder->GetValue(0).Q();
        return names;
    }
    int RowOf(const QString& name) { return static_cast<int>(Rows().indexOf(name)); }
    // The root (no name) or its child of that text.
    QTreeWidgetItem* TreeItem(const QString& child)
    {
        return m_driver.Item(child.isEmpty() ? QStringList() : QStringList{child});
    }
    void OpenTreeItem(const QString& child) { m_driver.OpenItem(child.isEmpty() ? QStringList() : QStringList{child}); }
    // The root's menu command chosen by a right click on the root item.
    void ChooseOnRoot(UINT command)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        QTreeWidgetItem* root = Tree()->topLevelItem(0);
        const QRect rect = Tree()->visualItemRect(root).intersected(Tree()->viewport()->rect());
        RightClickThroughWindow(Tree()->viewport(), rect.center());
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }));
        ASSERT_TRUE(states.enabled[command]);
    }
    // The row clicked, then its menu command chosen by a right click.
    void ChooseOnRow(const QString& name, UINT command)
    {
        ASSERT_TRUE(PumpUntil([&] { return RowOf(name) >= 0; })) << name.toStdString();
        const int row = RowOf(name);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }));
        ASSERT_TRUE(states.enabled[command]);
    }
    // Fills the next connection dialog by its controls and clicks OK; done once it ran.
    void FillNextDialog(const CString& name, bool& done, int typeIndex = 0)
    {
        OnNextModal<CVantrelAddFrestelConnectionDlg>(
            [](CVantrelAddFrestelConnectionDlg& dialog) { return dialog.m_bInitDone != FALSE; },
            [name, typeIndex, &done](CVantrelAddFrestelConnectionDlg& dialog)
            {
                auto type = [&dialog](UINT id, const char* text) { dialog.SetDlgItemText(static_cast<int>(id), text); };
                QWidget* edit = dialog.GetDlgItem(static_cast<int>(IDC_FRESTEL_NAME))->GetWidget();
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, name.Q());
                auto* kind = dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(IDC_FRESTEL_TYPE)));
                kind->GetWidget()->setFocus();
                QTest::keyClick(kind->GetWidget(), Qt::Key_Home);
                for (int i = 0; i < typeIndex; ++i)
                    QTest::keyClick(kind->GetWidget(), Qt::Key_Down);
                type(IDC_FRESTEL_KEY_FILE, "/home/analyst/vios.ppk");
                auto* method = dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(IDC_FRESTEL_METHOD)));
                method->GetWidget()->setFocus();
                QTest::keyClick(method->GetWidget(), Qt::Key_Home);
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(method->GetWidget(), Qt::Key_Down);
                type(IDC_FRESTEL_SSH_PORT, "2222");
                type(IDC_FRESTEL_HOST_KEY, kHostKey);
                QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
                QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                done = true;
            });
    }
    // Gone, or a zombie its parent has not reaped yet.
    static bool ProcessEnded(DWORD id)
    {
        QFile stat(QString("/proc/%1/stat").arg(id));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        return close < 0 || text.mid(close + 2, 1) == "Z";
    }
    bool BarShowed(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown == text)
                return true;
        return false;
    }

    FrestelWindowDriver m_driver;
    CTovkConnectionsTreeView* m_tree = nullptr;
    CTovkConnectionsListView* m_list = nullptr;
};
} // namespace

TEST_F(FrestelConnectionsUserPathTest, TheWindowListsTheConsolesThenThePellorServersInTenColumns)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Tree()->topLevelItem(0)->text(0), "Frestel Connections");
    ASSERT_EQ(Rows(), (QStringList{"Tovk1", "Vios1", "Vios2"})) << "Zebrun and Other are not listed at the root";
    QAbstractItemModel* model = ListRowMouse::Table(m_list->GetListCtrl())->model();
    QStringList headings;
    for (int column = 0; column < model->columnCount(); ++column)
        headings << model->headerData(column, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_EQ(headings, (QStringList{"System name", "Type", "Version", "Description", "FTP", "Tovk",
                                     "Tovk Managed System", "LPAR ID", "SSH Putty Key File", "IP Address"}));
    EXPECT_EQ(m_list->GetFolderArray()[1]->GetValue(3), "First server");
    EXPECT_TRUE(BarShowed("Analysis database not yet set")) << "no analysis system is chosen";
    EXPECT_TRUE(KeyExists("tovk1")) << "listing leaves the key's own name";

    // A console out of reach with no analysis database chosen lists nothing; the root lists its
    // rows again.
    ASSERT_TRUE(PumpUntil([&] { return Tree()->topLevelItem(0)->childCount() == 3; }));
    OpenTreeItem("Tovk1");
    ASSERT_TRUE(
        PumpUntil([&] { return m_list->GetCurrentFolder() && m_list->GetCurrentFolder()->GetValue(0) == "Tovk1"; }));
    EXPECT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Rows().isEmpty(); }));
    OpenTreeItem(QString());
    EXPECT_TRUE(PumpUntil([&] { return Rows() == QStringList{"Tovk1", "Vios1", "Vios2"}; }));
}

TEST_F(FrestelConnectionsUserPathTest, AConnectionIsAddedRefusedTwiceRenamedKeptOnNoAndDeletedOnYes)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());

    // Added from the root's menu in the tree.
    bool filled = false;
    FillNextDialog("vios3", filled);
    ChooseOnRoot(ID_FRESTEL_NEW);
    ASSERT_TRUE(PumpUntil([&] { return filled && RowOf("Vios3") >= 0; })) << Rows().join(",").toStdString();
    EXPECT_EQ(Stored("VIOS3", "Type"), "Pellor");
    EXPECT_EQ(Stored("VIOS3", "SSHKeyFile"), "/home/analyst/vios.ppk");
    EXPECT_EQ(Stored("VIOS3", "FTPMethod"), "SSH");
    EXPECT_EQ(Stored("VIOS3", "SSHPort"), "2222");
    EXPECT_EQ(Stored("VIOS3", "SSHHostKey"), kHostKey);
    EXPECT_EQ(Stored("VIOS3", "Allow Perf Col"), "") << "a number, not a text";
    EXPECT_EQ(
        CVantrelPreferences::GetDWORD("Allow Perf Col", 9, HKEY_CURRENT_USER, CString(kConnections) + "VIOS3", TRUE),
        1u);

    // The same name and type again from the list: refused, nothing changes.
    filled = false;
    FillNextDialog("VIOS3", filled);
    ChooseOnRow("Vios3", ID_FRESTEL_NEW);
    ASSERT_TRUE(PumpUntil([&] { return filled && BarShowed("A connection of this type to Vios3 already exists."); }));
    // The same name as a console is stored.
    filled = false;
    FillNextDialog("VIOS3", filled, 1);
    ChooseOnRow("Vios3", ID_FRESTEL_NEW);
    ASSERT_TRUE(PumpUntil([&] { return filled && Stored("VIOS3", "Type") == "Tovk"; }));
    WriteRegText((std::string(kConnections) + "VIOS3").c_str(), "Type", "Pellor");
    CVantrelPreferences::Cleanup();

    // An edit that renames: the old key goes, the new one holds the values.
    m_tree->SelectRootAndRefresh();
    filled = false;
    FillNextDialog("VIOS4", filled);
    ChooseOnRow("Vios3", ID_FRESTEL_EDIT);
    ASSERT_TRUE(PumpUntil([&] { return filled && RowOf("Vios4") >= 0 && !m_list->IsListBusy(); }))
        << Rows().join(",").toStdString();
    EXPECT_FALSE(KeyExists("VIOS3"));
    EXPECT_EQ(Stored("VIOS4", "SSHHostKey"), kHostKey);

    // Delete: No keeps the key, Yes removes it.
    m_window->m_iAnswer = IDNO;
    ChooseOnRow("Vios4", ID_FRESTEL_DELETE);
    ASSERT_TRUE(PumpUntil([&] { return !m_window->m_questions.empty(); }));
    EXPECT_EQ(m_window->m_questions.back(), "Are you sure you want to delete the selected connection(s)?");
    EXPECT_TRUE(KeyExists("VIOS4"));
    m_window->m_iAnswer = IDYES;
    ChooseOnRow("Vios4", ID_FRESTEL_DELETE);
    ASSERT_TRUE(PumpUntil([&] { return !KeyExists("VIOS4") && RowOf("Vios4") < 0 && !m_list->IsListBusy(); }));
    EXPECT_EQ(Rows(), (QStringList{"Tovk1", "Vios1", "Vios2"}));
}

TEST_F(FrestelConnectionsUserPathTest, ExportWritesTheConnectionsKeyAsRegedit4)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    QTemporaryDir folder;
    const QString path = folder.filePath("connections.reg");
    CString title;
    CFileDialogEx::SetHandler(
        [&](CFileDialogEx& dialog) -> INT_PTR
        {
            title = dialog.m_strTitle;
            dialog.SetResult({CString(path)});
            return IDOK;
        });
    ChooseOnRoot(ID_FRESTEL_EXPORT);
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(title, "Select output file for Vantrel connections");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.startsWith("REGEDIT4\r\n")) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\"
                              "Connections\\VIOS1]"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\"Description\"=\"First server\"")) << text.toStdString();
}

TEST_F(FrestelConnectionsUserPathTest, PuttyAsksOnceForThreeRowsAndSignsOnWithoutThePassword)
{
    WriteRegText((std::string(kConnections) + "VIOS1").c_str(), "IP Address", "127.0.0.9");
    WriteRegText((std::string(kConnections) + "VIOS1").c_str(), "SSHHostKey", kHostKey);
    WriteRegText((std::string(kConnections) + "VIOS1").c_str(), "SSHPort", "2222");
    CVantrelPreferences::Cleanup();
    std::vector<std::vector<CString>> calls;
    std::vector<DWORD> started;
    SetConnectionProgramStarter(
        [&](const CString& program, const std::vector<CString>& arguments, const CString&,
            PROCESS_INFORMATION* information)
        {
            std::vector<CString> call{program};
            call.insert(call.end(), arguments.begin(), arguments.end());
            calls.push_back(call);
            // A real process stands in for PuTTY, so that ending the sessions has one to end.
            const BOOL ran = RunProcess(CString(QCoreApplication::applicationDirPath() + "/vantrel_proctool"),
                                        {"sleep", "60000"}, CString(), SW_SHOWNORMAL, nullptr, information);
            if (ran)
                started.push_back(information->dwProcessId);
            return ran;
        });
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    CListCtrl& rows = m_list->GetListCtrl();
    ListRowMouse::ClickRow(rows, 0);
    ListRowMouse::ClickRow(rows, 1, Qt::ControlModifier);
    ListRowMouse::ClickRow(rows, 2, Qt::ControlModifier);
    ASSERT_EQ(rows.GetSelectedCount(), 3u);

    m_window->m_iAnswer = IDNO;
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FRESTEL_PUTTY_TELNET, &states);
    ListRowMouse::RightClickRow(rows, 2);
    ASSERT_TRUE(PumpUntil([&] { return !m_window->m_questions.empty(); }));
    EXPECT_EQ(m_window->m_questions.back(),
              "Would you like to launch a Putty terminal session for all selected systems?");
    EXPECT_TRUE(calls.empty()) << "No starts none";
    EXPECT_TRUE(states.enabled[ID_FRESTEL_PUTTY_TELNET]);
    EXPECT_FALSE(states.enabled[ID_FRESTEL_EDIT]) << "an edit is for one row";
    EXPECT_FALSE(states.enabled[ID_FRESTEL_OPEN_COMPONENTS]) << "the components dialog is for one row";

    m_window->m_iAnswer = IDYES;
    ChooseFromPopupWhenShown(ID_FRESTEL_PUTTY_TELNET, &states);
    ListRowMouse::RightClickRow(rows, 2);
    ASSERT_TRUE(PumpUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(m_window->m_questions.size(), 2u) << "one question per command";
    EXPECT_EQ(calls,
              (std::vector<std::vector<CString>>{
                  {"putty", "-telnet", "Tovk1"}, {"putty", "-telnet", "127.0.0.9"}, {"putty", "-telnet", "Vios2"}}));

    // SSH signs on as the system's SSH user with its pinned key and port; the password stays out.
    const ConnectionInfoPtr record = m_window->GetConnectionInfo("vios1");
    record->m_strUserID = "padmin";
    record->m_strPassword = "s3cret-pw";
    record->m_bTransferVerified = 1;
    ListRowMouse::ClickRow(rows, 1);
    ChooseFromPopupWhenShown(ID_FRESTEL_PUTTY_SSH, &states);
    ListRowMouse::RightClickRow(rows, 1);
    ASSERT_TRUE(PumpUntil([&] { return calls.size() == 4; }));
    EXPECT_EQ(calls.back(),
              (std::vector<CString>{"putty", "-ssh", "-hostkey", kHostKey, "-P", "2222", "padmin@127.0.0.9"}));
    for (const CString& argument : calls.back())
        EXPECT_LT(argument.Find("s3cret-pw"), 0);

    // Ending the sessions ends the four processes started for them.
    ChooseFromPopupWhenShown(ID_FRESTEL_END_PUTTY, &states);
    ListRowMouse::RightClickRow(rows, 1);
    ASSERT_EQ(started.size(), 4u);
    for (const DWORD id : started)
        EXPECT_TRUE(PumpUntil([id] { return ProcessEnded(id); })) << "process " << id << " still runs";
}

TEST_F(FrestelConnectionsUserPathTest, RowCommandsReachTheHostRefreshTheAddressAndRefuseWhatTheyCannotDo)
{
    for (const auto& [key, method] : {std::pair{"LOCALHOST", "SSH"}, std::pair{"SIMHOST", "SSH"},
                                      std::pair{"MY SYS", "SSH"}, std::pair{"OFFLINE1", "DISABLED"}})
    {
        WriteRegText((std::string(kConnections) + key).c_str(), "Type", "Tovk");
        WriteRegText((std::string(kConnections) + key).c_str(), "FTPMethod", method);
    }
    CVantrelPreferences::Cleanup();
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());

    // The address a ping answers from goes into the connection's own key and its row.
    ChooseOnRow("Localhost", ID_FRESTEL_REFRESH_ADDRESS);
    ASSERT_TRUE(PumpUntil([&] { return Stored("LOCALHOST", "IP Address") == "127.0.0.1"; }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return RowOf("Localhost") >= 0 && !m_list->IsListBusy(); }));
    EXPECT_EQ(m_list->GetFolderArray()[static_cast<size_t>(RowOf("Localhost"))]->GetValue(9), "127.0.0.1");

    // A name with a blank cannot open the components dialog.
    ChooseOnRow("My sys", ID_FRESTEL_OPEN_COMPONENTS);
    EXPECT_TRUE(PumpUntil([&] { return BarShowed("The connection 'My sys' contains a space and must be removed."); }));

    // The host's name opens its components dialog after the connection check.
    bool opened = false;
    // The dialog has no Cancel: its OK closes it.
    EXPECT_TRUE(AnswerModalDuring<CVantrelComponentsDlg>(
        [&](CVantrelComponentsDlg& dialog)
        {
            opened = true;
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ChooseOnRow("Simhost", ID_FRESTEL_OPEN_COMPONENTS);
            PumpUntil([&] { return opened; }, 30000);
        }));
    EXPECT_TRUE(opened);

    // A disabled transfer method refuses the test: no results dialog.
    bool results = false;
    AnswerModalDuring<CVantrelErrorDlg>([&](CVantrelErrorDlg&) { results = true; },
                                        [&]
                                        {
                                            ChooseOnRow("Offline1", ID_FRESTEL_TEST_TRANSFERS);
                                            PumpUntil(
                                                [&]
                                                {
                                                    return BarShowed(
                                                        "Check Transfer Methods failed: Transfer Method is disabled on "
                                                        "Offline1");
                                                });
                                        });
    EXPECT_FALSE(results);
    EXPECT_TRUE(BarShowed("Check Transfer Methods failed: Transfer Method is disabled on Offline1")) << [this]
    {
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.ToStdString() + "\n";
        return texts;
    }();
}

TEST_F(FrestelConnectionsUserPathTest, AServersOrConsolesRowChoosesTheAnalysisDatabaseForItsKindOfData)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    // A Pellor server's data is kind 10, a console's kind 3.
    for (const auto& [row, kind] : {std::pair{"Vios1", FrestelIds::kPellorComponentType}, std::pair{"Tovk1", 3}})
    {
        SCOPED_TRACE(row);
        CString system;
        int shownKind = -1;
        const bool answered = AnswerModalDuring<CVantrelSetAnalysisDBDlg>(
            [&](CVantrelSetAnalysisDBDlg& dialog)
            {
                system = dialog.GetSystemName();
                shownKind = dialog.m_iComponentType;
                ClickDialogControl(dialog, IDCANCEL);
            },
            [&] { ChooseOnRow(row, FrestelIds::ID_FRESTEL_SET_ANALYSIS_DB); });
        ASSERT_TRUE(answered);
        EXPECT_EQ(system.MakeUpper(), CString(row).MakeUpper());
        EXPECT_EQ(shownKind, kind);
    }
    EXPECT_EQ(CVantrelPreferences::GetString("VantrelAnalysisSystem", ""), "") << "Cancel stores nothing";
}

TEST_F(FrestelConnectionsUserPathTest, AHalvosPartitionOfAConsoleOpensOnItsHostsComponentRoots)
{
    // The components the program's start installs.
    InstallSysColl();
    InstallJobWait();
    InstallDisk();
    InstallSqlPerf();
    InstallTrace();
    // The host as a partition a console lists (a console's managed system makes these).
    FrestelConnectionInfo record;
    record.m_strName = kSystem;
    record.m_strType = "Halvos";
    record.m_strAddress = "127.0.0.1";
    CFolderFQLPAR partition(nullptr, record);
    EXPECT_EQ(partition.GetFolderType(), FrestelIds::kHalvosFolderType);
    ASSERT_TRUE(partition.BuildList());
    QStringList names;
    ASSERT_NE(partition.m_pChildren, nullptr);
    for (CFolder* child : *partition.m_pChildren)
    {
        ASSERT_TRUE(CFolder::IsValidFolder(child));
        names << child->GetValue(0).Q();
        EXPECT_EQ(child->GetParent(), &partition) << names.last().toStdString();
        EXPECT_EQ(CString(child->GetSystem()).MakeUpper(), CString(kSystem).MakeUpper());
    }
    EXPECT_EQ(names, (QStringList{"Zyvanth", "Vorsker", "Quexil", "Nesquor", "Gavrex", "Halvos Explorer"}));
    // A partition of another type has no children of its own.
    record.m_strType = "Zebrun";
    CFolderFQLPAR other(nullptr, record);
    ASSERT_TRUE(other.BuildList());
    EXPECT_TRUE(!other.m_pChildren || other.m_pChildren->empty());
}

TEST_F(FrestelConnectionsUserPathTest, AServersRowOpensTheSystemsPropertiesSheet)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    ChooseOnRow("Vios1", ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CAppPropertiesSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (QWidget* top : QApplication::allWidgets())
                if (auto* shown = dynamic_cast<CAppPropertiesSheet*>(CWnd::FromWidget(top)); shown && top->isVisible())
                    sheet = shown;
            return sheet != nullptr;
        }));
    EXPECT_EQ(sheet->GetSystemName().MakeUpper(), "VIOS1");
    // The case's end closes the window that holds it.
}

TEST_F(FrestelConnectionsUserPathTest, WithAnAnalysisSystemTheStartSaysNothingAndTheTreeDeletesItsItem)
{
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, TRUE);
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_tree->AnalysisDatabaseStatus(), "") << "the host and its database are reached";
    EXPECT_FALSE(BarShowed("Analysis database not yet set"));

    // The tree's own delete of its selected connection, after Yes.
    ASSERT_TRUE(PumpUntil([&] { return Tree()->topLevelItem(0)->childCount() == 3; }));
    // Scrolling to a child opens its collapsed root, and the opening makes the root's
    // items again: the child is found anew after it.
    Tree()->scrollToItem(Tree()->topLevelItem(0)->child(2));
    QTreeWidgetItem* item = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* root = Tree()->topLevelItem(0);
            item = root->isExpanded() && root->childCount() == 3 ? root->child(2) : nullptr;
            return item && !m_tree->IsBusy();
        }));
    ASSERT_EQ(item->text(0), "Vios2");
    m_window->m_iAnswer = IDYES;
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FRESTEL_DELETE, &states);
    RightClickThroughWindow(Tree()->viewport(), Tree()->visualItemRect(item).center());
    ASSERT_TRUE(PumpUntil([&] { return !KeyExists("VIOS2"); }));
    EXPECT_EQ(m_window->m_questions.back(), "Are you sure you want to delete the selected connection?");
    EXPECT_TRUE(KeyExists("VIOS1"));
    ASSERT_TRUE(PumpUntil([&] { return Tree()->topLevelItem(0)->childCount() == 2; }));
}

TEST_F(FrestelConnectionsUserPathTest, TheDefaultSignonIsKeptInTheMainWindowsRecordOnly)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    bool answered = false;
    OnNextModal<CVantrelSignonDlg>([](CVantrelSignonDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                   [&answered](CVantrelSignonDlg& dialog)
                                   {
                                       dialog.SetDlgItemText(IDC_SIGNON_USER_ID, "analyst");
                                       dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, "default-pw1");
                                       QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
                                       QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                                       answered = true;
                                   });
    ChooseOnRow("Vios1", ID_FRESTEL_DEFAULT_SIGNON);
    ASSERT_TRUE(PumpUntil([&] { return answered && QApplication::activeModalWidget() == nullptr; }));
    const ConnectionInfoPtr record = m_window->GetConnectionInfo("default_vantrel_signon");
    EXPECT_EQ(record->m_strUserID, "analyst");
    EXPECT_EQ(record->m_strPassword, "default-pw1");
    EXPECT_FALSE(QFile::exists(CSignonFiles::GetPath("default_vantrel_signon", "analyst").Q()))
        << "no sign-on file is left";
    EXPECT_FALSE(KeyExists("default_vantrel_signon")) << "nothing under the connections key";
}
