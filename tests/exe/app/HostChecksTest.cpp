// The main window's host checks against the simulated host: the remote command session a
// good connection check leaves, the product's subsystem check and the secure-sockets
// setting of new system objects.
#include "CoreTestSupport.h"
#include "HostSimFixture.h"
#include "PumpUntil.h"
#include "ScriptedPrompt.h"

#include "AppLog.h"
#include "AppWndTestSupport.h"
#include "ClientAccessInstall.h"
#include "CoreMessages.h"
#include "DataManagerLink.h"
#include "Registry.h"
#include "SignonPrompt.h"
#include "SystemCache.h"
#include "VantrelAppWnd.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>

namespace
{
const char* const kChecksSystem = "simhost";

void WriteSystemKey(const std::string& system, const char* address, DWORD port)
{
    const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, system) + "\\Communication";
    WriteRegText(path.c_str(), "IP Address", address);
    WriteRegDword(path.c_str(), "Database Server Port", port);
}

// The main window with the user's answer to its questions.
class AnsweringAppWnd : public CVantrelAppWnd
{
public:
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override
    {
        if ((type & MB_YESNO) != MB_YESNO)
            return CVantrelAppWnd::ShowMessageBox(window, text, type, caption, kind, value, flag);
        m_questions.push_back(text);
        return m_answer;
    }
    int m_answer = ID_MESSAGE_BAR_NO;
    std::vector<CString> m_questions;
};

class HostChecksTest : public CoreTest
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
        WriteSystemKey(kChecksSystem, "127.0.0.1", s_host->Port());
        CVantrelPreferences::SetConnectionDWORD(kChecksSystem, "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetConnectionString(kChecksSystem, "User ID", "TESTUSER", FALSE);
        CSystemCache::Cleanup();
        SetSystemTypeSource([](const CString& system)
                            { return system.CompareNoCase(kChecksSystem) == 0 ? "Halvos" : ""; });
        CVantrelAppWnd::RemoveAllConnectionInfo();
        RegisterSignonPrompt(&m_prompt);
        m_window = std::make_unique<AnsweringAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        CVantrelRPCMgr::DisconnectAll(kChecksSystem, TRUE);
        RegisterSignonPrompt(nullptr);
        m_window.reset();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        SetSystemTypeSource(nullptr);
        CoreTest::TearDown();
    }
    BOOL Check(CString& user, CString& password)
    {
        return m_window->IsConnectionAvailable(m_window->GetWindowHandle(), m_window->GetWindowHandle(), kChecksSystem,
                                               user, password, TRUE, TRUE, -1);
    }
    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown == text)
                return true;
        return false;
    }
    CVantrelRPC* SignedOnSession()
    {
        CString user = "TESTUSER";
        CString password(s_host->Password());
        if (!Check(user, password))
            return nullptr;
        CVantrelRPC* session = CVantrelRPCMgr::FindConnection(kChecksSystem, 0, FALSE);
        return CVantrelRPC::IsValid(session) ? session : nullptr;
    }

    static HostSimFixture* s_host;
    ScriptedPrompt m_prompt;
    std::unique_ptr<AnsweringAppWnd> m_window;
};
HostSimFixture* HostChecksTest::s_host = nullptr;
} // namespace

TEST_F(HostChecksTest, AGoodCheckLeavesTheSystemsRemoteCommandJobOnTheHost)
{
    const std::string before = s_host->Control("jobs");
    CString user = "TESTUSER";
    CString password(s_host->Password());
    ASSERT_TRUE(Check(user, password)) << [this]
    {
        PumpUntil([] { return false; }, 200);
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.Q().toStdString() + "\n";
        return texts;
    }();
    EXPECT_EQ(user, "TESTUSER");
    CVantrelRPC* session = CVantrelRPCMgr::FindConnection(kChecksSystem, 0, FALSE);
    ASSERT_TRUE(CVantrelRPC::IsValid(session));
    const CString job = CVantrelRPCMgr::GetHostJob(kChecksSystem, 0);
    ASSERT_FALSE(job.IsEmpty());
    const std::string after = s_host->Control("jobs");
    EXPECT_EQ(QString::fromStdString(before).count('\n') + 1, QString::fromStdString(after).count('\n'));
    EXPECT_NE(after.find(job.Q().toStdString()), std::string::npos) << job.GetString() << " in " << after;
    EXPECT_EQ(session->RunCommand(kChecksSystem, "CHKOBJ OBJ(QZKMGUI/QZKMJOBQ) OBJTYPE(*DTAARA)"), 0);

    // Signed on: the next check takes the record and its session as they are.
    CString again;
    CString againPassword;
    EXPECT_TRUE(Check(again, againPassword));
    EXPECT_EQ(s_host->Control("jobs"), after);
}

TEST_F(HostChecksTest, TheSubsystemCheckReadsTheJobQueueAreaAndStartsTheSubsystemOnYes)
{
    CVantrelRPC* session = SignedOnSession();
    ASSERT_TRUE(session);
    EXPECT_FALSE(m_window->CheckSubsystemActive(nullptr));

    struct Case
    {
        const char* area;
        const char* text;
    };
    const Case refusals[] = {
        // Three words name nothing: both names stay empty.
        {"QSYS QZKMVK QGPL", "Subsystem / defined in data area QZKMGUI/QZKMJOBQ not found.  Reinstall server builds."},
        {"QZKMGUI NOSBS QGPL QZKMVK",
         "Subsystem QZKMGUI/NOSBS defined in data area QZKMGUI/QZKMJOBQ not found.  Reinstall server builds."},
        {"QZKMGUI QZKMSBS QGPL NOJOBQ",
         "Job queue QGPL/NOJOBQ defined in data area QZKMGUI/QZKMJOBQ not found.  Reinstall server builds."},
    };
    for (const Case& test : refusals)
    {
        ASSERT_EQ(session->RunCommand(kChecksSystem,
                                      CString("CHGDTAARA DTAARA(QZKMGUI/QZKMJOBQ) VALUE('") + test.area + "')"),
                  0);
        m_window->ClearMessageBarTexts();
        EXPECT_FALSE(m_window->CheckSubsystemActive(session)) << test.area;
        EXPECT_TRUE(Shown(test.text)) << test.area;
    }
    EXPECT_TRUE(m_window->m_questions.empty());

    // The inactive QZKMSBS: No leaves it so, Yes starts it on the host.
    ASSERT_EQ(
        session->RunCommand(kChecksSystem, "CHGDTAARA DTAARA(QZKMGUI/QZKMJOBQ) VALUE('QZKMGUI QZKMSBS QGPL QZKMVK')"),
        0);
    s_host->Control("endsubsystem QZKMGUI/QZKMSBS");
    m_window->ClearMessageBarTexts();
    EXPECT_FALSE(m_window->CheckSubsystemActive(session));
    EXPECT_TRUE(Shown("Subsystem QZKMSBS is not active.  Unable to start any collections until this subsystem is "
                      "started."));
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    m_window->m_answer = ID_MESSAGE_BAR_YES;
    EXPECT_TRUE(m_window->CheckSubsystemActive(session));
    EXPECT_EQ(m_window->m_questions.size(), 2u);
    // Now it runs on the host: no question the next time.
    EXPECT_TRUE(m_window->CheckSubsystemActive(session));
    EXPECT_EQ(m_window->m_questions.size(), 2u);

    ASSERT_EQ(session->RunCommand(kChecksSystem,
                                  "CHGDTAARA DTAARA(QZKMGUI/QZKMJOBQ) VALUE('QSYS       QZKMVK     QGPL       "
                                  "QZKMVK')"),
              0);
}

TEST_F(HostChecksTest, OnlySecureSocketsLayerOneMakesTheSystemObjectSecure)
{
    struct Case
    {
        DWORD setting;
        UINT secure;
    };
    for (const Case test : {Case{0, 0}, Case{1, 1}, Case{2, 0}})
    {
        CVantrelPreferences::SetConnectionDWORD(kChecksSystem, "Secure Sockets Layer", test.setting, FALSE);
        FKLHANDLE object = 0;
        ASSERT_EQ(fklCO_CreateSystem(kChecksSystem, &object), FKL_OK);
        m_window->ConfigureSSL(kChecksSystem, object, 3);
        UINT secure = 7;
        EXPECT_EQ(fklCO_GetUseSecureSockets(object, &secure), FKL_OK);
        EXPECT_EQ(secure, test.secure) << test.setting;
        fklCO_DeleteSystem(object);
    }
    // A secure object never sends its password over the plain link: the check fails at
    // the remote command session and drops the record.
    CVantrelPreferences::SetConnectionDWORD(kChecksSystem, "Secure Sockets Layer", 1, FALSE);
    const std::string before = s_host->Control("jobs");
    CString user = "TESTUSER";
    CString password(s_host->Password());
    EXPECT_FALSE(Check(user, password)) << [this]
    {
        PumpUntil([] { return false; }, 200);
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.Q().toStdString() + "\n";
        return texts;
    }();
    EXPECT_TRUE(PumpUntil([this] { return Shown("simhost - No connection - IsConnectionAvailable returned false"); }));
    // No job started for it; one the case before left may end meanwhile.
    for (const QString& job : QString::fromStdString(s_host->Control("jobs")).split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(QString::fromStdString(before).contains(job)) << job.toStdString();
    const CVantrelRPC* session = CVantrelRPCMgr::FindConnection(kChecksSystem, 0, FALSE);
    EXPECT_TRUE(!CVantrelRPC::IsValid(session) || !session->m_sysHandle);
    CVantrelPreferences::SetConnectionDWORD(kChecksSystem, "Secure Sockets Layer", 0, FALSE);
}
