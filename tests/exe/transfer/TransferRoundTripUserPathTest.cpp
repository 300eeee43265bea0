// A collection's save file from the demo host to a second host by each transfer method, on
// the real main window: the method chosen in the connection's Edit dialog from its row's
// menu by real clicks, the collection saved into QZKMTMP, the save file downloaded and
// uploaded to the second host's library by the queue's worker through the transfer engine,
// restored there with RSTOBJ, and every restored row equal to its source row; the Remote
// Command Status view shows each step.
#include "AppHostSuite.h"
#include "ConnectionDialogRunner.h"
#include "ConnectionDialogs.h"
#include "ConnectionDlgIds.h"
#include "ConnectionRowSupport.h"
#include "ConnectionsIds.h"
#include "DestroyChildFrames.h"
#include "FTPTransferEngine.h"
#include "IFSFiles.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "ODBCConnection.h"
#include "PartitionPeerFixture.h"
#include "Partitions.h"
#include "PumpUntil.h"
#include "QueueRuns.h"
#include "QueuedTransfer.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteCommandStatus.h"
#include "SecondHost.h"
#include "SecureFtpHelper.h"
#include "SqlDataManagerFactory.h"
#include "SshServerFixture.h"
#include "TransferMethods.h"
#include "VantrelAddConnectionDlg.h"
#include "VantrelCommandStatusView.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRCStatusListView.h"
#include "VantrelSplitterChildWnd.h"
#include "WinInet.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

#include <sql.h>
#include <sqlext.h>

#include <gtest/gtest.h>

namespace
{
constexpr const char* kTwo = "simtwo";
// The slot of the test's own database connection to each host.
constexpr int kTestConnection = 8;

class TransferRoundTripUserPathTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options two;
        two.systemName = kTwo;
        two.ftpServer = true;
        two.ftpTls = true;
        SecondHost::Start(s_two, two);
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.ftpServer = true;
        options.ftpTls = true;
        StartHost(options);
        // The hosts' SSH service: the peer serves each host's IFS folder as its "/".
        s_peer = std::make_unique<PartitionPeerFixture>();
        s_peer->AddHostRole(kSystem, s_host->IfsDirectory());
        s_peer->AddHostRole(kTwo, s_two->IfsDirectory());
        QString error;
        if (!s_peer->Start(&error))
        {
            s_peerError = error.toStdString();
            s_peer.reset();
        }
    }
    static void TearDownTestSuite()
    {
        s_peer.reset();
        AppHostSuite::TearDownTestSuite();
        SecondHost::Stop(s_two);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        if (HasFatalFailure())
            return;
        RegisterSplitterChildWindowClass();
        // As the program's start registers them.
        InstallConnectionDialogs();
        CSqlDataManagerFactory::Install();
        CFTPTransferEngine::Install();
        InstallPartitions();
        SecondHost::SignOn(*s_two, *m_window);
        for (const HostSimFixture* host : std::vector<const HostSimFixture*>{s_host, s_two})
        {
            const CString system(host->Settings().systemName);
            CVantrelPreferences::SetConnectionString(system, "FTPMethod", "WININET (unsecure)", FALSE);
            CVantrelPreferences::SetConnectionString(system, "FTPPort", CString::Formatted("%u", host->FtpPort()), FALSE);
            CVantrelPreferences::SetConnectionString(system, "SSLTrustedCertificates",
                                                     CString(host->FtpCertificateFile()), FALSE);
            CVantrelPreferences::SetConnectionString(system, "SSLProtocol", "Tls12", FALSE);
        }
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        DestroyChildFrames(*m_window);
        for (const char* system : {kSystem, kTwo})
        {
            CVantrelDBConnectionMap::DisconnectAll(system);
            SecureFtpHelper::EndFTPHelpersOfSystem(system);
        }
        SecondHost::SignOff(*s_two);
        SetConnectionDialogs(nullptr);
        CFTPTransferEngine::Uninstall();
        AppHostSuite::TearDown();
    }

    // The connection's Edit dialog from its row's menu, the method chosen in its list and OK,
    // each by real clicks.
    void ChooseMethodByClicks(const CString& system, const CString& method)
    {
        int row = -1;
        CListCtrl* rows = ConnectionListRow(*m_window, system, row);
        ASSERT_NE(rows, nullptr) << system.GetString();
        ListRowMouse::ClickRow(*rows, row);
        CString title;
        const bool answered = AnswerModalDuring<CVantrelAddConnectionDlg>(
            [&](CVantrelAddConnectionDlg& dialog)
            {
                dialog.GetWindowText(title);
                auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_ADDCONN_METHOD)->GetWidget());
                ASSERT_NE(combo, nullptr);
                const int index = combo->findText(method.Q());
                ASSERT_GE(index, 0) << method.GetString();
                combo->setFocus();
                QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
                QAbstractItemView* view = combo->view();
                ASSERT_TRUE(PumpUntil([&] { return view->isVisible(); }, 10000));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(view->model()->index(index, 0)).center());
                PumpUntil([&] { return !view->isVisible(); }, 10000);
                ClickDialogControl(dialog, IDOK);
            },
            [&] { ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_PROPERTIES); });
        ASSERT_TRUE(answered);
        EXPECT_EQ(title, "Edit Halvos Connection");
    }

    // Runs the statement on the test's own connection to the system.
    void Exec(const CString& system, const CString& statement)
    {
        CODBCConnection* record = Connection(system);
        SQLHSTMT handle = SQL_NULL_HSTMT;
        ASSERT_TRUE(record && SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &handle)));
        const QByteArray text = statement.Q().toUtf8();
        EXPECT_TRUE(SQL_SUCCEEDED(SQLExecDirect(handle, (SQLCHAR*)text.constData(), SQL_NTS))) << text.constData();
        SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }
    CODBCConnection* Connection(const CString& system)
    {
        CString error;
        CODBCConnection* record = CVantrelDBConnectionMap::ODBCConnectMulti(
            m_window->GetSafeHwnd(), m_window->GetSafeHwnd(), system, error, 0, CString(), CString(), kTestConnection,
            CString(), FALSE);
        EXPECT_TRUE(record && record->IsConnected()) << error.GetString();
        return record && record->IsConnected() ? record : nullptr;
    }
    // The statement's rows on the system, each as its columns' texts joined by "|".
    std::vector<QString> Rows(const CString& system, const CString& statement)
    {
        std::vector<QString> rows;
        CODBCConnection* record = Connection(system);
        if (!record)
            return rows;
        SQLHSTMT handle = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &handle)))
            return rows;
        const QByteArray text = statement.Q().toUtf8();
        EXPECT_TRUE(SQL_SUCCEEDED(SQLExecDirect(handle, (SQLCHAR*)text.constData(), SQL_NTS))) << text.constData();
        SQLSMALLINT columns = 0;
        SQLNumResultCols(handle, &columns);
        while (SQL_SUCCEEDED(SQLFetch(handle)))
        {
            QStringList cells;
            for (SQLUSMALLINT column = 1; column <= columns; ++column)
            {
                char cell[4096] = {};
                SQLLEN length = 0;
                SQLGetData(handle, column, SQL_C_CHAR, cell, sizeof cell, &length);
                cells << (length == SQL_NULL_DATA ? QStringLiteral("<null>") : QString::fromUtf8(cell));
            }
            rows.push_back(cells.join('|'));
        }
        SQLFreeHandle(SQL_HANDLE_STMT, handle);
        return rows;
    }

    CVantrelRCStatusListView* StatusView() const { return RemoteCommandStatusView(*m_window); }
    // Every queued entry has run and the status view shows them all.
    bool QueueDoneAndShown() const
    {
        return PumpUntil(
            [this]
            {
                CVantrelRCStatusListView* view = StatusView();
                return AllQueuedRan<CRemoteCommand>() && view &&
                       view->GetListCtrl().GetItemCount() == CRemoteCommand::GetCommandCount();
            },
            120000);
    }

    // The collection's save file made on the demo host, downloaded and uploaded to the second
    // host by the method chosen on both connections by clicks, and restored there; every
    // restored row is the source's.
    void CarryByMethod(int method, const CString& member, const std::vector<QString>& original)
    {
        const CString name = GetTransferMethodName(method);
        SCOPED_TRACE(name.GetString());
        ChooseMethodByClicks(kSystem, name);
        ChooseMethodByClicks(kTwo, name);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(CVantrelPreferences::GetConnectionFTPMethod(kSystem, FALSE), method);
        EXPECT_EQ(CVantrelPreferences::GetConnectionFTPMethod(kTwo, FALSE), method);

        CRemoteCommandQueue::Install().Clear();
        const CString savf = CString::Formatted("RT%d", method);
        const CString target = CString::Formatted("XFER%d", method);
        const CString local = GetTempDir() + "/" + savf + ".SAVF";
        QFile::remove(local.Q());
        CRemoteCommand::AddCommand(kSystem, "QSYS/CRTSAVF FILE(QZKMTMP/" + savf + ")", "Save file created");
        CRemoteCommand::AddCommand(kSystem,
                                   "QSYS/SAVOBJ LIB(QPFRDATA) DEV(*SAVF) OBJ( QAPM* ) OBJTYPE(*FILE) FILEMBR((*ALL ( " +
                                       member + "))) SAVF(QZKMTMP/" + savf + ") TGTRLS(*CURRENT) DTACPR(*MEDIUM) ",
                                   "Objects saved");
        QueueTransfer(kSystem, "get", local, "/QSYS.LIB/QZKMTMP.LIB/" + savf + ".SAVF");
        CRemoteCommand::AddCommand(kTwo, "QSYS/CRTLIB LIB(" + target + ")", "Library created");
        QueueTransfer(kTwo, "put", local, "/QSYS.LIB/" + target + ".LIB/" + savf + ".SAVF");
        CRemoteCommand::AddCommand(kTwo,
                                   "QSYS/RSTOBJ OBJ(*ALL) SAVLIB(QPFRDATA) DEV(*SAVF) MBROPT(*ALL) ALWOBJDIF(*NONE) "
                                   "SAVF(" + target + "/" + savf + ") RSTLIB(" + target + ") ",
                                   "Objects restored");
        CRemoteCommand::StartThread();
        ASSERT_TRUE(QueueDoneAndShown()) << Logged().right(3000).toStdString();

        std::vector<CommandInfo> records;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            records.push_back(CRemoteCommand::GetCommandInfoAt(i));
        ASSERT_EQ(records.size(), 6u);
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(StatusView()->GetListCtrl().GetItemText(row, CVantrelCommandStatusView::kStatus).SpanExcluding("\r\n"),
                      records[static_cast<size_t>(row)].m_strStatus.SpanExcluding("\r\n"));
        for (int i : {0, 1, 3})
            EXPECT_TRUE(records[static_cast<size_t>(i)].m_bSucceeded)
                << records[static_cast<size_t>(i)].m_strCommand.GetString() << ": "
                << records[static_cast<size_t>(i)].m_strStatus.GetString();
        const QString saved = s_host->IfsDirectory() + "/QSYS.LIB/QZKMTMP.LIB/" + savf.Q() + ".SAVF";
        if (method == TRANSFER_DISABLED)
        {
            // An SQL read takes less than 500,000 bytes: the collection's save file is more.
            ASSERT_GE(QFileInfo(saved).size(), kIFSFileSizeLimit);
            EXPECT_FALSE(records[2].m_bSucceeded);
            EXPECT_NE(records[2].m_strStatus.Find(
                          CString::Formatted(" - the file's %lld bytes are more than the 500000 an SQL read takes",
                                             static_cast<long long>(QFileInfo(saved).size()))),
                      -1)
                << records[2].m_strStatus.GetString();
            EXPECT_FALSE(QFileInfo::exists(local.Q())) << "no part of it";
            EXPECT_FALSE(records[4].m_bSucceeded);
            // The engine refuses the upload without a text of its own; nothing reaches the host.
            EXPECT_EQ(records[4].m_strStatus.Find("Failed"), 0) << records[4].m_strStatus.GetString();
            EXPECT_FALSE(QFileInfo::exists(s_two->IfsDirectory() + "/QSYS.LIB/" + target.Q() + ".LIB/" + savf.Q() +
                                           ".SAVF"));
            EXPECT_FALSE(records[5].m_bSucceeded) << "nothing to restore";
            return;
        }
        EXPECT_TRUE(records[2].m_bSucceeded) << records[2].m_strStatus.GetString();
        QFile downloaded(local.Q());
        ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
        QFile hostCopy(saved);
        ASSERT_TRUE(hostCopy.open(QIODevice::ReadOnly));
        EXPECT_TRUE(downloaded.readAll() == hostCopy.readAll()) << "the save file's bytes as the host holds them";
        for (int i = 4; i < 6; ++i)
            EXPECT_TRUE(records[static_cast<size_t>(i)].m_bSucceeded)
                << records[static_cast<size_t>(i)].m_strCommand.GetString() << ": "
                << records[static_cast<size_t>(i)].m_strStatus.GetString();
        std::vector<QString> restored = Rows(kTwo, "SELECT * FROM " + target + "/QAPMCONF");
        std::sort(restored.begin(), restored.end());
        EXPECT_EQ(restored, original);
        EXPECT_EQ(Rows(kTwo, "SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '" + target +
                                 "' AND TABLE_NAME = 'QAPMCONF'"),
                  std::vector<QString>{member.Q()});
    }
    // The configuration member the collection's save takes, its rows read sorted through an alias.
    bool PrepareSource(const CString& alias, CString& member, std::vector<QString>& original)
    {
        const std::vector<QString> members =
            Rows(kSystem, "SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                          "TABLE_NAME = 'QAPMCONF' ORDER BY TABLE_PARTITION");
        if (members.empty())
            return false;
        member = CString(members.front());
        // The library the save goes to, as the tree's Save leaves it.
        Run("QSYS/CRTLIB LIB(QZKMTMP)");
        Exec(kSystem, "CREATE ALIAS QTEMP/" + alias + " FOR QPFRDATA/QAPMCONF (" + member + ")");
        original = Rows(kSystem, "SELECT * FROM QTEMP/" + alias);
        std::sort(original.begin(), original.end());
        return !original.empty();
    }

    static HostSimFixture* s_two;
    static std::unique_ptr<PartitionPeerFixture> s_peer;
    static std::string s_peerError;
};
HostSimFixture* TransferRoundTripUserPathTest::s_two = nullptr;
std::unique_ptr<PartitionPeerFixture> TransferRoundTripUserPathTest::s_peer;
std::string TransferRoundTripUserPathTest::s_peerError;
} // namespace

// Plain FTP, passive TLS and SQL (whose download the file's size refuses, and whose upload the
// engine refuses).
TEST_F(TransferRoundTripUserPathTest, EachMethodCarriesTheSavedCollectionToTheSecondHostRowForRow)
{
    CString member;
    std::vector<QString> original;
    ASSERT_TRUE(PrepareSource("RTSOURCE", member, original));
    for (const int method : {TRANSFER_WININET, TRANSFER_SSL_PASSIVE, TRANSFER_DISABLED})
    {
        CarryByMethod(method, member, original);
        ASSERT_FALSE(HasFatalFailure());
    }
}

// Active TLS (method 2), where the libcurl in use keeps the TLS layer on active data connections.
TEST_F(TransferRoundTripUserPathTest, ActiveTlsCarriesTheSavedCollectionToTheSecondHostRowForRow)
{
    if (!platform::inet::IsActiveSecureFtpAvailable())
        GTEST_SKIP() << "the libcurl in use loses the TLS layer on active data connections";
    CString member;
    std::vector<QString> original;
    ASSERT_TRUE(PrepareSource("RTACTIVE", member, original));
    CarryByMethod(TRANSFER_SSL_ACTIVE, member, original);
}

// Over each host's SSH service, signed on as the host's user with the connection's key and
// host key: tar through ssh (method 3) and pscp (method 5).
TEST_F(TransferRoundTripUserPathTest, TheSshMethodsCarryTheSavedCollectionToTheSecondHostRowForRow)
{
    if (!s_peer)
        GTEST_SKIP() << "no SSH service: " << s_peerError;
    // The hosts' user is the one the SSH service signs on: a profile of that name on each.
    const std::string user = SshServerFixture::User().toStdString();
    for (HostSimFixture* host : {s_host, s_two})
    {
        ASSERT_EQ(host->Control("addprofile " + user + " " + host->User()), "ok");
        const CString system(host->Settings().systemName);
        CVantrelRPCMgr::DisconnectAll(system, TRUE);
        CVantrelDBConnectionMap::DisconnectAll(system);
        s_peer->WriteHostSshKeys(host->Settings().systemName);
    }
    CVantrelAppWnd::RemoveAllConnectionInfo();
    for (HostSimFixture* host : {s_host, s_two})
    {
        const CString system(host->Settings().systemName);
        CVantrelPreferences::SetConnectionString(system, "User ID", CString(user.c_str()), FALSE);
        m_window->StoreSignon(system, CString(user.c_str()), CString(host->Password()));
        ASSERT_TRUE(m_window->CheckConnection(system)) << system.GetString();
    }
    CString member;
    std::vector<QString> original;
    ASSERT_TRUE(PrepareSource("RTSSH", member, original));
    for (const int method : {TRANSFER_SSH, TRANSFER_SSH_PSCP})
    {
        s_peer->ClearCommandLog(kSystem);
        s_peer->ClearCommandLog(kTwo);
        CarryByMethod(method, member, original);
        ASSERT_FALSE(HasFatalFailure());
        // Each copy went through the host's SSH service, in its method's form (pscp names a
        // save file NAME.file, as the host's library file system calls it).
        const CString savf = CString::Formatted("RT%d", method);
        const QString download = method == TRANSFER_SSH
                                     ? "tar cvf - -C '/QSYS.LIB/QZKMTMP.LIB/' '" + savf.Q() + ".SAVF' "
                                     : "scp -f /QSYS.LIB/QZKMTMP.LIB/" + savf.Q() + ".file";
        const QString upload = method == TRANSFER_SSH ? QStringLiteral("cd '/QSYS.LIB/XFER3.LIB/' && tar xvf -")
                                                      : "scp -t /QSYS.LIB/XFER5.LIB/" + savf.Q() + ".file";
        EXPECT_EQ(s_peer->CommandLog(kSystem).join('\n').toStdString(), download.toStdString());
        EXPECT_EQ(s_peer->CommandLog(kTwo).join('\n').toStdString(), upload.toStdString());
    }
}
