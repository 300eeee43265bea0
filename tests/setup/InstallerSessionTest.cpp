// The installer's program-call session against the simulated host, through the real
// client-access calls: sign-on through the sheet's link, the server job's start-up
// program, commands, program calls, and a link the host drops.
#include "HostSimFixture.h"
#include "InstallerLinks.h"
#include "InstallerSignOn.h"
#include "InstallerTestFiles.h"
#include "PumpUntil.h"
#include "VantrelRPC.h"
#include "fklco.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <cstring>
#include <string>

namespace
{
class InstallerSessionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartSuiteHost(s_host, options);
    }
    static void TearDownTestSuite()
    {
        StopSuiteHost(s_host);
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("session.log"))));
        m_signOns = 0;
        installer_links::SetConnectionInfoRunner([](const CString& name, ConnectionInfo& info) {
            CString system = name;
            if (system.MakeLower() != "simhost")
                return false;
            info.system = system;
            info.userId = CString(s_host->User());
            info.password = CString(s_host->Password());
            return true;
        });
        installer_links::SetSignOnRunner(
            [this](const CString& system, int, CString& user, CString& password, HWND) -> ULONG {
                ++m_signOns;
                const ULONG object = SignOnToHost(system, user, password);
                if (object)
                    m_systemObjects.push_back(object);
                return object;
            });
    }
    void TearDown() override
    {
        installer_links::SetConnectionInfoRunner({});
        installer_links::SetSignOnRunner({});
        for (FKLHANDLE object : m_systemObjects)
            fklCO_DeleteSystem(object);
        s_host->Control("dropafter ");
        g_strLogFilePath.Set(CString());
    }
    // A session signed on through the sheet with the record's user and password.
    static bool Connect(CVantrelRPC& session, const CString& system = "SimHost", int number = 0)
    {
        CRPCConnectRequest request;
        request.system = system;
        request.connectionNumber = number;
        request.userId = CString(s_host->User());
        request.password = CString(s_host->Password());
        return session.Connect(request) == TRUE;
    }
    static int Count(const std::string& answer)
    {
        return std::stoi(answer.substr(answer.rfind(' ') + 1));
    }

    static HostSimFixture* s_host;
    QTemporaryDir m_dir;
    int m_signOns = 0;
    std::vector<FKLHANDLE> m_systemObjects;
};

HostSimFixture* InstallerSessionTest::s_host = nullptr;

TEST_F(InstallerSessionTest, ConnectStartsTheServerJobAndLearnsItsJobAndCcsid)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    EXPECT_EQ(m_signOns, 1);
    EXPECT_EQ(session.GetSystem(), CString("simhost"));
    const CString job = session.GetJob();
    ASSERT_EQ(job.GetLength(), 26) << job.ToStdString();
    EXPECT_NE(s_host->Control("jobs").find(job.ToStdString()), std::string::npos) << "the host runs that job";
    EXPECT_EQ(session.GetJobCCSID(), 37);
    EXPECT_TRUE(Connect(session)) << "a session with its server job connects at once";
    EXPECT_EQ(m_signOns, 1);

    session.Disconnect(TRUE);
    EXPECT_FALSE(session.IsConnected());
    EXPECT_TRUE(PumpUntil([&] { return s_host->Control("jobs").find(job.ToStdString()) == std::string::npos; }))
        << "the end-job flag ends it";
}

TEST_F(InstallerSessionTest, SignOnRefusedOrUnavailableConnectsNothing)
{
    CVantrelRPC refused;
    CRPCConnectRequest request;
    request.system = "simhost";
    request.userId = CString(s_host->User());
    request.password = "wrong password";
    EXPECT_FALSE(refused.Connect(request));
    EXPECT_TRUE(refused.SignOnFailed());
    EXPECT_FALSE(refused.IsConnected());

    CVantrelRPC noSignOn;
    request.signOn = FALSE;
    EXPECT_FALSE(noSignOn.Connect(request));
    EXPECT_FALSE(noSignOn.SignOnFailed()) << "no sign-on was asked for";

    CVantrelRPC unknown;
    EXPECT_EQ(unknown.RunCommand("othersys", "CHKOBJ OBJ(QSYS/QGPL) OBJTYPE(*LIB)"), -1)
        << "no record for the system: no connection";
    EXPECT_TRUE(ReadDebugLog().contains("RunCommand(CHKOBJ OBJ(QSYS/QGPL) OBJTYPE(*LIB)) failed - no connection"));
}

TEST_F(InstallerSessionTest, CommandsRunInTheServerJobWithTheirHostMessages)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    EXPECT_EQ(session.RunCommand("SIMHOST", "CHKOBJ OBJ(QSYS/QGPL) OBJTYPE(*LIB)"), 0);
    EXPECT_EQ(session.GetLastActivity(), CString("QSYS/CHKOBJ OBJ(QSYS/QGPL) OBJTYPE(*LIB)"))
        << "a command without a library runs as QSYS's";
    EXPECT_NE(session.RunCommand("simhost", "CHKOBJ OBJ(QSYS/NOSUCHLIB) OBJTYPE(*LIB)"), 0);
    ASSERT_GE(session.GetHostMessageCount(), 1);
    EXPECT_EQ(session.GetHostMessageID(0), CString("CPF9801"));
    EXPECT_TRUE(session.GetHostMessages().Find("NOSUCHLIB") >= 0) << session.GetHostMessages().ToStdString();
    EXPECT_TRUE(session.GetHostMessageData(0).Find("NOSUCHLIB") >= 0)
        << "replacement data comes back converted: " << session.GetHostMessageData(0).ToStdString();
    EXPECT_EQ(session.GetHostMessageText(99), CString());

    // Names that are no object names never reach the host.
    s_host->Control("counter reset");
    for (const char* library : {"QSYS) OBJTYPE(*LIB", "", "TOOLONGNAME1", "*ALL"})
        EXPECT_FALSE(session.CheckObject(library, "QGPL", "*LIB")) << library;
    EXPECT_FALSE(session.CheckObject("QSYS", "QGPL", "*LIB) AUT(*ALL"));
    EXPECT_EQ(s_host->Control("counter command CHKOBJ"), "CHKOBJ 0");
    EXPECT_TRUE(session.CheckObject("qsys", "qgpl", "*lib"));
}

TEST_F(InstallerSessionTest, ParametersAreCutPaddedAndFreedWithTheirCall)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    EXPECT_FALSE(session.InitProgramCall("NOSUCHPGM", "QZKMGUI", 1, "Test"));
    EXPECT_TRUE(ReadDebugLog().contains("CVantrelRPC::InitProgramCall(QZKMGUI / NOSUCHPGM) failed - not found"));

    ASSERT_TRUE(session.InitProgramCall("INITJOB2", "QZKMGUI", 4, CString()));
    struct Case
    {
        ULONG length;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {{3, "ABCDEF", "ABC"}, {5, "AB", "AB   "}, {4, "", "    "}, {1, "X", "X"}};
    for (int i = 0; i < 4; ++i)
    {
        session.AddParm(51, cases[i].length, i, cases[i].value, FALSE);
        const BYTE* input = session.GetParmBuffer(i, TRUE);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(input), cases[i].length), cases[i].expected);
        EXPECT_EQ(session.GetParm(i, FALSE), CString(cases[i].expected)) << i;
    }
    EXPECT_EQ(session.GetParmBuffer(4, TRUE), nullptr) << "an index equal to the count";
    EXPECT_EQ(session.GetParmBuffer(9, FALSE), nullptr);
    EXPECT_EQ(session.GetParmBuffer(-1, FALSE), nullptr);

    ASSERT_TRUE(session.InitProgramCall("INITJOB2", "QZKMGUI", 2, CString()));
    EXPECT_EQ(session.GetParmBuffer(0, TRUE), nullptr) << "the next call starts with no parameters";
    EXPECT_EQ(session.GetParmBuffer(2, TRUE), nullptr);
}

TEST_F(InstallerSessionTest, ProgramCallsGiveTheirOutputAndFailWithTheirCode)
{
    CVantrelRPC session;
    EXPECT_EQ(session.CallProgram_GetReturnCode(), -1) << "no call prepared, no connection";
    ASSERT_TRUE(Connect(session));
    ASSERT_TRUE(session.InitProgramCall("INITJOB2", "QZKMGUI", 4, CString()));
    session.AddParm(51, 1, 0, "0", FALSE);
    session.AddParm(51, 26, 1, "", FALSE);
    session.AddParm(51, 10, 2, "", FALSE);
    session.AddParm(51, 10, 3, "", FALSE);
    ASSERT_EQ(session.CallProgram_GetReturnCode(), 0);
    EXPECT_EQ(session.GetParm(1, TRUE), session.GetJob());
    EXPECT_EQ(session.GetParm(3, TRUE).Q().trimmed(), QStringLiteral("37"));
    EXPECT_TRUE(session.GetLastActivity().Find("Program call QZKMGUI/INITJOB2 took (") == 0);

    ASSERT_TRUE(session.InitProgramCall("INITJOB2", "QZKMGUI", 1, CString()));
    session.AddParm(51, 1, 0, "0", FALSE);
    EXPECT_NE(session.CallProgram_GetReturnCode(), 0) << "the host refuses a wrong parameter count";
    EXPECT_TRUE(ReadDebugLog().contains("Program call QZKMGUI/INITJOB2 took ("));
}

TEST_F(InstallerSessionTest, ALostLinkReconnectsRunsACommandOnceMoreButNeverAProgramCall)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    const CString firstJob = session.GetJob();

    s_host->Control("counter reset");
    ASSERT_EQ(s_host->Control("dropafter DLYJOB"), "ok");
    EXPECT_EQ(session.RunCommand("simhost", "DLYJOB DLY(1)"), 0) << "run once more after the reconnect";
    EXPECT_EQ(Count(s_host->Control("counter command DLYJOB")), 2);
    EXPECT_NE(session.GetJob(), firstJob) << "a new server job";
    EXPECT_TRUE(ReadDebugLog().contains("QZRCSRVS CONNECTION RECONNECTED OK!"));
    EXPECT_EQ(m_signOns, 2);

    ASSERT_TRUE(session.InitProgramCall("INITJOB2", "QZKMGUI", 4, CString()));
    for (int i = 0; i < 4; ++i)
        session.AddParm(51, i == 1 ? 26 : (i == 0 ? 1 : 10), i, i == 0 ? "0" : "", FALSE);
    s_host->Control("counter reset");
    ASSERT_EQ(s_host->Control("dropafter INITJOB2"), "ok");
    EXPECT_FALSE(session.CallProgram());
    EXPECT_TRUE(session.WasReconnected()) << "the caller learns it may call again";
    EXPECT_TRUE(session.IsConnected());
    EXPECT_EQ(Count(s_host->Control("counter program INITJOB2")), 2)
        << "the dropped call and the new job's start-up, never the call again";
    EXPECT_TRUE(ReadDebugLog().contains("failed with FKL_COMMUNICATIONS_ERROR"));
}
} // namespace
