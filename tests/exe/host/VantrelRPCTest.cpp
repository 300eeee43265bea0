// Remote program-call sessions and their manager against the simulated host, with a
// main window that signs on through the client-access system objects.
#include "VantrelRPC.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "CoreMessages.h"
#include "Globals.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "MessageCore.h"
#include "SyncObjects.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"
#include "fklrc.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTimer>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace
{
class VantrelRPCTest : public HostSuite
{
};

TEST_F(VantrelRPCTest, ConnectsOnAWorkerWhileTheUserInterfaceKeepsRunning)
{
    ASSERT_EQ(s_host->Control("delay 500"), "ok");
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    CVantrelRPC* session = Session(0);
    timer.stop();
    ASSERT_NE(session, nullptr);
    EXPECT_GE(ticks, 5);
    EXPECT_FALSE(m_window->m_signonOnUiThread);
    EXPECT_NE(session->m_sysHandle, 0u);
    // INITJOB2 reported the job and its CCSID.
    EXPECT_EQ(session->m_strJob.GetLength(), 26);
    EXPECT_EQ(session->m_strJob.Left(10), "QZRCSRVS  ");
    EXPECT_NE(s_host->Control("jobs").find(session->m_strJob.GetString()), std::string::npos);
    EXPECT_EQ(session->m_lJobCCSID, 37);
    EXPECT_EQ(m_window->GetCCSID("simhost"), 37);

    // The same key gives the same session at once; another thread number its own job.
    EXPECT_EQ(Session(0), session);
    EXPECT_EQ(m_window->m_signons, 1);
    CVantrelRPC* second = Session(2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, session);
    EXPECT_NE(second->m_strJob, session->m_strJob);
    EXPECT_EQ(second->m_lJobCCSID, 37);
    EXPECT_EQ(CVantrelRPCMgr::GetHostJob(kSystem, 2), second->m_strJob);
    EXPECT_EQ(CVantrelRPCMgr::GetConnectionText(kSystem, 0),
              "0: QZRC-" + session->m_strJob.Right(6) + "  (37) 0.0 mins");

    std::vector<CVantrelRPC*> sessions;
    CVantrelRPCMgr::GetConnections("simhost", &sessions);
    EXPECT_EQ(sessions.size(), 2u);
}

TEST_F(VantrelRPCTest, ProgramCallGivesEachParameterKindItsView)
{
    CVantrelRPC* session = Session(0);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->InitProgramCall("QUSRJOBI", "QSYS", 6, "test"));
    BYTE length[4] = {0, 0, 0x03, 0xE8};
    session->AddParm(CVantrelRPC::kParmBinary, 1000, 0, CString(), TRUE);
    session->AddParmBytes(CVantrelRPC::kParmBinary, 4, 1, length);
    session->AddParm(CVantrelRPC::kParmTextInput, 8, 2, "JOBI0400 and more", FALSE);
    session->AddParm(CVantrelRPC::kParmTextInput, 26, 3, "*", FALSE);
    session->AddParm(CVantrelRPC::kParmTextInput, 16, 4, CString(), FALSE);
    session->AddParm(CVantrelRPC::kParmText, 250, 5, CString(), FALSE);
    EXPECT_EQ(session->GetParm(3, TRUE), "*" + CString(QString(25, QLatin1Char(' '))));
    ASSERT_TRUE(session->CallProgram()) << session->GetHostMessages().GetString();
    // The converted receiver: text fields read as PC text, binary fields from the raw view.
    const BYTE* text = session->GetParmBuffer(0, TRUE);
    const BYTE* raw = session->GetParmBuffer(0, FALSE);
    ASSERT_TRUE(text && raw);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 8), 10), "QZRCSRVS  ");
    EXPECT_EQ(static_cast<BYTE>(raw[8]), 0xD8); // EBCDIC "Q"
    EXPECT_EQ((raw[300] << 24) | (raw[301] << 16) | (raw[302] << 8) | raw[303], 37);
    EXPECT_EQ(session->GetParm(2, TRUE), "JOBI0400");
    EXPECT_EQ(session->GetParmBuffer(6, TRUE), nullptr);
    EXPECT_EQ(session->GetParmBuffer(-1, TRUE), nullptr);

    // Kind 35 and 51 outputs come back as PC text.
    ASSERT_TRUE(session->InitProgramCall("INITJOB2", "QZKMGUI", 4, "test"));
    session->AddParm(CVantrelRPC::kParmTextInput, 1, 0, "0", FALSE);
    session->AddParm(CVantrelRPC::kParmIndicator, 26, 1, CString(), FALSE);
    session->AddParm(CVantrelRPC::kParmText, 10, 2, CString(), FALSE);
    session->AddParm(CVantrelRPC::kParmText, 10, 3, CString(), FALSE);
    ASSERT_TRUE(session->CallProgram());
    EXPECT_EQ(session->GetParm(1, TRUE), session->m_strJob);
    EXPECT_EQ(session->GetParm(3, TRUE).Trim(), "37");

    // The server library's GETSYSNAME gives the partition's name, the host's system name.
    ASSERT_TRUE(session->InitProgramCall("GETSYSNAME", "QZKMGUI", 1, "test"));
    session->AddParm(CVantrelRPC::kParmText, 8, 0, CString(), FALSE);
    ASSERT_TRUE(session->CallProgram());
    EXPECT_EQ(session->GetParm(0, TRUE).Trim(), CString(kSystem).MakeUpper());

    EXPECT_FALSE(session->InitProgramCall("NOSUCHPGM", "QZKMGUI", 1, "test"));
}

TEST_F(VantrelRPCTest, FailingCommandLeavesItsHostMessages)
{
    CVantrelRPC* session = Session(0);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->RunCommand(kSystem, "CRTLIB LIB(RPCLIB1)"), 0);
    ASSERT_EQ(session->RunCommand(kSystem, "CRTLIB LIB(RPCLIB1)"), static_cast<int>(FKL_RC_COMMAND_FAILED));
    EXPECT_EQ(session->m_strLastActivity, "QSYS/CRTLIB LIB(RPCLIB1)");
    ASSERT_EQ(session->GetHostMessageCount(), 1);
    EXPECT_EQ(session->GetHostMessageText(0), "CPF2111 - Library RPCLIB1 already exists.");
    EXPECT_EQ(session->GetHostMessageData(0), "RPCLIB1   ");
    EXPECT_EQ(session->GetHostMessages(), "CPF2111 - Library RPCLIB1 already exists.\r\n");
    EXPECT_EQ(session->RunCommand(kSystem, "NOSUCH X(1)"), static_cast<int>(FKL_RC_COMMAND_FAILED));
    EXPECT_EQ(session->GetHostMessages(),
              "CPD0030 - Command NOSUCH in library QSYS not found.\r\nCPF0006 - Errors occurred in command.\r\n");
    EXPECT_EQ(session->RunCommand(kSystem, "QSH CMD('rm -r /../../x')"), static_cast<int>(FKL_RC_COMMAND_FAILED));
    EXPECT_NE(session->GetHostMessages().Find("QSH0005"), -1);
}

TEST_F(VantrelRPCTest, EndedJobMakesTheNextCallReconnect)
{
    CVantrelRPC* session = Session(0);
    ASSERT_NE(session, nullptr);
    const CString firstJob = session->m_strJob;
    ASSERT_EQ(s_host->Control("endjob " + std::string(firstJob.GetString())), "ok");
    // The command never reached the host, so it runs once on the new job.
    EXPECT_EQ(session->RunCommand(kSystem, "CRTLIB LIB(RPCLIB2)"), 0);
    EXPECT_NE(session->m_strJob, firstJob);
    EXPECT_TRUE(session->m_bReconnected);
    EXPECT_EQ(session->RunCommand(kSystem, "CHKOBJ OBJ(RPCLIB2) OBJTYPE(*LIB)"), 0);

    // A call is not repeated: it fails and tells the caller that a retry can work.
    ASSERT_TRUE(session->InitProgramCall("CHKINSTALL", "QZKMGUI", 1, "test"));
    session->AddParm(CVantrelRPC::kParmText, 4000, 0, CString(), FALSE);
    ASSERT_EQ(s_host->Control("endjob " + std::string(session->m_strJob.GetString())), "ok");
    EXPECT_FALSE(session->CallProgram());
    EXPECT_TRUE(session->m_bReconnected);
    ASSERT_TRUE(session->InitProgramCall("CHKINSTALL", "QZKMGUI", 1, "test"));
    session->AddParm(CVantrelRPC::kParmText, 4000, 0, CString(), FALSE);
    ASSERT_TRUE(session->CallProgram());
    EXPECT_GE(session->GetParm(0, TRUE).Trim().GetLength(), 200);
}

TEST_F(VantrelRPCTest, LinkDroppedAfterTheCommandIsNotRunTwice)
{
    CVantrelRPC* session = Session(0);
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(s_host->Control("dropafter CRTLIB"), "ok");
    // A second run would have ended with CPF2111 instead of the lost link's code.
    EXPECT_EQ(session->RunCommand(kSystem, "CRTLIB LIB(RPCLIB3)"), static_cast<int>(FKL_RC_LINK_DROPPED));
    EXPECT_TRUE(session->m_bReconnected);
    EXPECT_NE(session->m_sysHandle, 0u);
    EXPECT_EQ(session->RunCommand(kSystem, "CHKOBJ OBJ(RPCLIB3) OBJTYPE(*LIB)"), 0);
    EXPECT_EQ(session->RunCommand(kSystem, "CRTLIB LIB(RPCLIB3)"), static_cast<int>(FKL_RC_COMMAND_FAILED));
    EXPECT_EQ(session->GetHostMessageText(0), "CPF2111 - Library RPCLIB3 already exists.");
}

TEST_F(VantrelRPCTest, PasswordsOfCommandsNeverReachTheLog)
{
    const QString logPath = qEnvironmentVariable("VANTREL_TEST_ROOT") + QStringLiteral("/rpc.log");
    CVantrelLog::Close();
    g_strLogFilePath = CString(logPath);
    CVantrelLog::SetDebugLog(true);
    CVantrelRPC* session = Session(0);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->RunCommand(kSystem, "CHGUSRPRF USRPRF(TESTUSER) PASSWORD(Secret9x)"),
              static_cast<int>(FKL_RC_COMMAND_FAILED));
    EXPECT_EQ(session->RunCommand(kSystem, "CHGUSRPRF USRPRF(NOBODY) PASSWORD('Quoted7z')"),
              static_cast<int>(FKL_RC_COMMAND_FAILED));
    EXPECT_EQ(session->GetHostMessageText(0), "CPF2204 - User profile NOBODY not found.");
    EXPECT_EQ(session->m_strLastActivity.Find("Quoted7z"), -1) << session->m_strLastActivity.GetString();
    CVantrelLog::LogFlushTimer();
    CVantrelLog::Close();
    CVantrelLog::SetDebugLog(false);
    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    g_strLogFilePath.Empty();
    EXPECT_TRUE(log.contains("CHGUSRPRF")) << log.toStdString();
    EXPECT_FALSE(log.contains("Secret9x"));
    EXPECT_FALSE(log.contains("Quoted7z"));
    EXPECT_FALSE(log.contains(QByteArray::fromStdString(s_host->Password())));
}

TEST_F(VantrelRPCTest, KeepAliveSkipsASessionInUse)
{
    CVantrelRPC* session = Session(0);
    ASSERT_NE(session, nullptr);
    CEvent held(FALSE, TRUE);
    CEvent release(FALSE, TRUE);
    std::thread user(
        [&]
        {
            session->m_lock.Lock();
            held.SetEvent();
            WaitForSingleObject(release.m_hObject, 10000);
            session->m_lock.Unlock();
        });
    WaitForSingleObject(held.m_hObject, 10000);
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    EXPECT_TRUE(CVantrelRPCMgr::KeepAlive(FALSE));
    EXPECT_EQ(CommandCalls(*s_host), 0);
    release.SetEvent();
    user.join();
    EXPECT_TRUE(CVantrelRPCMgr::KeepAlive(FALSE));
    EXPECT_EQ(CommandCalls(*s_host), 1);
    EXPECT_TRUE(CVantrelRPCMgr::KeepAlive(TRUE)); // no laboratory hosts
    EXPECT_EQ(CommandCalls(*s_host), 1);
}

TEST_F(VantrelRPCTest, GivenUpConnectLeavesADeadEntryUntilDisconnect)
{
    CVantrelPreferences::SetString("Timeout", "1", TRUE);
    ASSERT_EQ(s_host->Control("delay 1500"), "ok");
    QElapsedTimer sinceDelay;
    sinceDelay.start();
    CString error;
    EXPECT_EQ(CVantrelRPCMgr::GetConnection(kSystem, m_window->GetWindowHandle(), error, 5), nullptr);
    EXPECT_EQ(error, "ERROR: simhost (5) Unable to create RPC connection (pWnd)  - timeout");
    EXPECT_EQ(CVantrelRPCMgr::GetConnection(kSystem, m_window->GetWindowHandle(), error, 5), nullptr);
    CVantrelRPCMgr::Disconnect(kSystem, 5, TRUE);
    CVantrelPreferences::SetString("Timeout", "30", TRUE);
    CVantrelRPC* session = Session(5);
    ASSERT_NE(session, nullptr);
    EXPECT_NE(session->m_sysHandle, 0u);
    // The given-up worker ends its late job by itself; let it finish before the host goes.
    CVantrelRPCMgr::Disconnect(kSystem, 5, TRUE);
    while (sinceDelay.elapsed() < 2500)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int i = 0; i < 50 && s_host->Control("jobs").find("QZRCSRVS") != std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(s_host->Control("jobs").find("QZRCSRVS"), std::string::npos);
}

TEST_F(VantrelRPCTest, RefusedSignonGivesNoSessionAndTheNextRequestSignsOnAgain)
{
    m_window->m_refuse = true;
    CString error;
    EXPECT_EQ(CVantrelRPCMgr::GetConnection(kSystem, m_window->GetWindowHandle(), error, 3), nullptr);
    EXPECT_NE(error.Find("sign-on to simhost failed or was canceled"), -1) << error.GetString();
    const int signons = m_window->m_signons;
    error.Empty();
    EXPECT_EQ(CVantrelRPCMgr::GetConnection(kSystem, m_window->GetWindowHandle(), error, 3), nullptr);
    EXPECT_EQ(m_window->m_signons, signons + 1) << "the next request signs on again";
    EXPECT_FALSE(error.IsEmpty());
    // Once the sign-on succeeds, the key's session has its job.
    m_window->m_refuse = false;
    CVantrelRPC* session = Session(3);
    ASSERT_NE(session, nullptr);
    EXPECT_NE(session->m_sysHandle, 0u);
    ASSERT_TRUE(session->InitProgramCall("CHKINSTALL", "QZKMGUI", 1, "test"));
    session->AddParm(CVantrelRPC::kParmText, 4000, 0, CString(), FALSE);
    ASSERT_TRUE(session->CallProgram());
    EXPECT_EQ(session->GetParm(0, TRUE).Left(1), "1"); // the server library is installed
}
} // namespace
