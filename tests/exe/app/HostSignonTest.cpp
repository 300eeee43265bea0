// The main window's host sign-on against the simulated host, with a scripted sign-on
// dialog, and its record and CCSID maps.
#include "CoreTestSupport.h"
#include "HostSimFixture.h"
#include "ScriptedPrompt.h"

#include "AppLog.h"
#include "ClientAccessInstall.h"
#include "Registry.h"
#include "SignonCache.h"
#include "SignonFiles.h"
#include "SignonPrompt.h"
#include "SystemCache.h"
#include "AppWndTestSupport.h"
#include "VantrelAppWnd.h"
#include "VantrelPreferences.h"
#include "Workstation.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>

#include <atomic>
#include <deque>
#include <thread>

namespace
{
void WriteSignonSystemKey(const std::string& system, const char* address, DWORD port)
{
    const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, system) + "\\Communication";
    WriteRegText(path.c_str(), "IP Address", address);
    WriteRegDword(path.c_str(), "Database Server Port", port);
}

class HostSignonTest : public CoreTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
    }
    static void TearDownTestSuite()
    {
        StopSuiteHost(s_host);
    }
    void SetUp() override
    {
        CoreTest::SetUp();
        CVantrelLog::SetDebugLog(true);
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
        WriteSignonSystemKey("simhost", "127.0.0.1", s_host->Port());
        CVantrelPreferences::SetConnectionDWORD("simhost", "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetConnectionString("simhost", "User ID", "TESTUSER", FALSE);
        CSystemCache::Cleanup();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        // The client-access cache keeps what earlier cases signed on with.
        fklSignonCacheClear(std::string());
        RegisterSignonPrompt(&m_prompt);
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        RegisterSignonPrompt(nullptr);
        m_window.reset();
        // Whatever the sign-on did, the password reached no log line.
        EXPECT_FALSE(Logged().contains(Password().Q()));
        CVantrelAppWnd::RemoveAllConnectionInfo();
        CoreTest::TearDown();
    }
    SignonParms Parms(const CString& system, const CString& user = CString(), const CString& password = CString())
    {
        SignonParms parms;
        parms.m_strSystem = system;
        parms.m_strUserID = user;
        parms.m_strPassword = password;
        parms.m_hWndOwner = m_window->GetWindowHandle();
        return parms;
    }
    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown == text)
                return true;
        return false;
    }
    static CString Password() { return CString(s_host->Password()); }
    // The log as written so far.
    QString Logged() const
    {
        CVantrelLog::Close();
        return LogText();
    }

    static HostSimFixture* s_host;
    ScriptedPrompt m_prompt;
    std::unique_ptr<CVantrelAppWnd> m_window;
};
HostSimFixture* HostSignonTest::s_host = nullptr;

TEST_F(HostSignonTest, RefusesBadRequestsBeforeDoingAnything)
{
    EXPECT_FALSE(m_window->CreateNewConnection(nullptr));
    SignonParms parms = Parms("simhost", "TESTUSER", Password());
    parms.m_hWndOwner = nullptr;
    EXPECT_FALSE(m_window->CreateNewConnection(&parms));
    EXPECT_EQ(parms.m_hSystem, 0u);
    EXPECT_TRUE(m_window->GetMessageBarTexts().empty());
    EXPECT_TRUE(Logged().contains("CreateNewConnection failed - pParms is NULL"));
    EXPECT_TRUE(Logged().contains("CreateNewConnection failed - invalid Main Window HWND"));
}

TEST_F(HostSignonTest, ASystemThatIsNoHalvosHostNeverReachesTheClientLibrary)
{
    CVantrelPreferences::SetConnectionString("zebrun1", "Type", "Zebrun", TRUE);
    SignonParms parms = Parms("zebrun1", "TESTUSER", Password());
    EXPECT_FALSE(m_window->CreateNewConnection(&parms));
    EXPECT_TRUE(Shown("zebrun1 - Can't connect.  System is not in Halvos Connections view"));
    EXPECT_FALSE(Logged().contains("fklCO_CreateSystem"));
    EXPECT_TRUE(m_prompt.m_shown.empty());
}

TEST_F(HostSignonTest, FirstSignonWithTheCallersCredentialsThenTheRememberedOnes)
{
    SignonParms parms = Parms("SimHost", "TESTUSER", Password());
    parms.m_iConnectionNumber = 3;
    ASSERT_TRUE(m_window->CreateNewConnection(&parms));
    EXPECT_NE(parms.m_hSystem, 0u);
    EXPECT_TRUE(Shown("SimHost (3) - Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                      "minute to reestablish connection."));
    EXPECT_TRUE(Shown("SimHost (3) - Connected as TESTUSER")) << "the connecting text is replaced";
    EXPECT_FALSE(Logged().contains("fklCO_Signon"));
    const ConnectionInfoPtr info = m_window->GetConnectionInfo("simhost");
    EXPECT_EQ(info->m_hSystem, parms.m_hSystem);
    EXPECT_EQ(info->m_strUserID, "TESTUSER");
    EXPECT_EQ(info->m_strPassword, Password());

    // The second sign-on reuses the remembered user and password and asks the host.
    SignonParms again = Parms("simhost");
    ASSERT_TRUE(m_window->CreateNewConnection(&again));
    EXPECT_TRUE(Logged().contains("fklCO_Signon() RC = 0"));
    EXPECT_TRUE(m_prompt.m_shown.empty());
    EXPECT_EQ(info->m_hSystem, again.m_hSystem);
}

TEST_F(HostSignonTest, AFailedRememberedSignonGoesToTheDialogAndAWrongPasswordKeepsItOpen)
{
    SignonParms first = Parms("simhost", "TESTUSER", "wrong-one");
    ASSERT_TRUE(m_window->CreateNewConnection(&first)); // accepted unasked, as the caller's credentials
    m_prompt.m_answers = {{IDOK, "", "still-wrong"}, {IDOK, "", Password()}};
    SignonParms parms = Parms("simhost");
    ASSERT_TRUE(m_window->CreateNewConnection(&parms));
    ASSERT_EQ(m_prompt.m_shown.size(), 2u);
    EXPECT_TRUE(m_prompt.m_shown[0].m_bIgnoreSaved);
    EXPECT_EQ(m_prompt.m_shown[0].m_strUserID, "TESTUSER");
    EXPECT_TRUE(m_prompt.m_shown[0].m_strPassword.IsEmpty());
    EXPECT_EQ(m_prompt.m_shown[1].m_strError, "No connection: Password or user ID TESTUSER is not correct.");
    EXPECT_GE(m_prompt.m_cleared.size(), 2u);
    EXPECT_EQ(m_window->GetConnectionInfo("simhost")->m_strPassword, Password());
    EXPECT_FALSE(Logged().contains(Password().Q()));
    EXPECT_FALSE(Logged().contains("still-wrong"));
}

// Without a password from the caller or a remembered one, the client-access layer's shared
// cache (what the installer or the driver signed on with) answers, unless the workbench has
// a sign-on file of its own or the mode always asks.
TEST_F(HostSignonTest, WithoutAPasswordTheSharedCacheSignsOnUnlessASignonFileOrModeTwoComesFirst)
{
    struct Case
    {
        const char* name;
        DWORD mode;
        const char* cachedUser;
        bool signonFile;
        bool fromCache; // else the dialog shows with no password preset
    };
    const Case cases[] = {
        {"mode 1, the configured user's password is cached", 1, "TESTUSER", false, true},
        {"the cache ignores the user's case", 1, "testuser", false, true},
        {"only another user's password is cached", 1, "OTHER", false, false},
        {"the workbench's own sign-on file comes first", 1, "TESTUSER", true, false},
        {"mode 2 always asks", 2, "TESTUSER", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVantrelAppWnd::RemoveAllConnectionInfo();
        fklSignonCacheClear(std::string());
        CSignonFiles::Delete("simhost", "TESTUSER");
        CVantrelPreferences::SetConnectionDWORD("simhost", "Signon Mode", c.mode, FALSE);
        ASSERT_TRUE(fklSignonCachePutPassword("SIMHOST", c.cachedUser, s_host->Password()));
        if (c.signonFile)
        {
            ASSERT_TRUE(CSignonFiles::Save("simhost", "TESTUSER", "from-the-file"));
        }
        m_prompt.m_shown.clear();
        SignonParms parms = Parms("simhost", c.mode == 2 ? "TESTUSER" : "");
        EXPECT_EQ(m_window->CreateNewConnection(&parms), c.fromCache ? TRUE : FALSE); // the script cancels
        EXPECT_EQ(m_prompt.m_shown.empty(), c.fromCache);
        if (c.fromCache)
        {
            const ConnectionInfoPtr info = m_window->GetConnectionInfo("simhost");
            EXPECT_EQ(info->m_strUserID, "TESTUSER");
            EXPECT_EQ(info->m_strPassword, Password());
            EXPECT_NE(parms.m_hSystem, 0u);
            EXPECT_TRUE(Logged().contains("fklCO_Signon() RC = 0"));
        }
        else
        {
            ASSERT_EQ(m_prompt.m_shown.size(), 1u);
            EXPECT_TRUE(m_prompt.m_shown[0].m_strPassword.IsEmpty());
        }
        CSignonFiles::Delete("simhost", "TESTUSER");
    }
}

// A cached password the host refuses is asked for again, neither preset nor kept; without a
// dialog the sign-on ends with the host's refusal.
TEST_F(HostSignonTest, AStaleCachedPasswordGoesToTheDialogClearedAndWithoutOneEndsRefused)
{
    ASSERT_TRUE(fklSignonCachePutPassword("simhost", "TESTUSER", "stale-one"));
    m_prompt.m_answers = {{IDOK, "", Password()}};
    SignonParms parms = Parms("simhost");
    ASSERT_TRUE(m_window->CreateNewConnection(&parms));
    ASSERT_EQ(m_prompt.m_shown.size(), 1u);
    EXPECT_TRUE(m_prompt.m_shown[0].m_strPassword.IsEmpty());
    EXPECT_TRUE(m_prompt.m_shown[0].m_bIgnoreSaved);
    EXPECT_EQ(m_prompt.m_cleared, std::vector<CString>{"simhost/TESTUSER"});
    std::string cached;
    EXPECT_TRUE(fklSignonCacheGetPassword("simhost", "TESTUSER", cached) && cached == s_host->Password())
        << "the accepted password replaced the stale one";

    RegisterSignonPrompt(nullptr);
    CVantrelAppWnd::RemoveAllConnectionInfo();
    ASSERT_TRUE(fklSignonCachePutPassword("simhost", "TESTUSER", "stale-one"));
    m_window->ClearMessageBarTexts();
    SignonParms unattended = Parms("simhost");
    EXPECT_FALSE(m_window->CreateNewConnection(&unattended));
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "simhost - No connection: Password or user ID TESTUSER is not correct.");
    EXPECT_FALSE(Logged().contains("stale-one"));
}

TEST_F(HostSignonTest, SignonModesChooseTheUser)
{
    struct Case
    {
        DWORD mode;
        CString callerUser;
        CString expected;
    };
    const Case cases[] = {
        {0, "CALLER", GetWindowsUserName()},
        {3, "CALLER", GetWindowsUserName()},
        {1, "", "TESTUSER"},
        {1, "CALLER", "CALLER"},
        {7, "CALLER", "CALLER"},
    };
    for (const Case& c : cases)
    {
        CVantrelAppWnd::RemoveAllConnectionInfo();
        CVantrelPreferences::SetConnectionDWORD("simhost", "Signon Mode", c.mode, FALSE);
        m_prompt.m_shown.clear();
        SignonParms parms = Parms("simhost", c.callerUser);
        EXPECT_FALSE(m_window->CreateNewConnection(&parms)); // the script cancels
        ASSERT_EQ(m_prompt.m_shown.size(), 1u) << c.mode;
        EXPECT_EQ(m_prompt.m_shown[0].m_strUserID, c.expected) << c.mode;
        EXPECT_FALSE(m_prompt.m_shown[0].m_bIgnoreSaved) << c.mode;
    }
}

TEST_F(HostSignonTest, ModeTwoAlwaysShowsTheDialogWithTheSavedSignonCleared)
{
    CVantrelPreferences::SetConnectionDWORD("simhost", "Signon Mode", 2, FALSE);
    m_prompt.m_answers = {{IDOK, "TESTUSER", Password()}};
    SignonParms parms = Parms("simhost", "TESTUSER");
    ASSERT_TRUE(m_window->CreateNewConnection(&parms));
    ASSERT_EQ(m_prompt.m_shown.size(), 1u);
    EXPECT_TRUE(m_prompt.m_shown[0].m_bIgnoreSaved);
    EXPECT_TRUE(m_prompt.m_shown[0].m_strPassword.IsEmpty());
    ASSERT_EQ(m_prompt.m_cleared.size(), 1u);
    EXPECT_EQ(m_prompt.m_cleared[0], "simhost/TESTUSER");

    // With a remembered user the caller's password is not used, only the remembered one.
    SignonParms again = Parms("simhost", "TESTUSER", "not-used");
    ASSERT_TRUE(m_window->CreateNewConnection(&again));
    EXPECT_EQ(m_prompt.m_shown.size(), 1u);
    EXPECT_EQ(m_window->GetConnectionInfo("simhost")->m_strPassword, Password());
}

TEST_F(HostSignonTest, CancelStopsLaterSignonsOfTheSystem)
{
    SignonParms parms = Parms("simhost");
    EXPECT_FALSE(m_window->CreateNewConnection(&parms));
    EXPECT_TRUE(Shown("simhost - user canceled"));
    EXPECT_TRUE(m_window->GetConnectionInfo("simhost")->m_bCanceled);
    m_prompt.m_shown.clear();
    m_prompt.m_answers = {{IDOK, "", Password()}};
    EXPECT_FALSE(m_window->CreateNewConnection(&parms));
    EXPECT_TRUE(Shown("simhost - Can't connect (canceled)"));
    EXPECT_TRUE(m_prompt.m_shown.empty());
    EXPECT_EQ(parms.m_hSystem, 0u);
}

TEST_F(HostSignonTest, AnExpiredPasswordEndsTheCallAndDropsTheRecord)
{
    const ConnectionInfoPtr held = m_window->GetConnectionInfo("simhost");
    held->m_strSSHKeyFile = "kept by the holder";
    ASSERT_EQ(s_host->Control("expire TESTUSER"), "ok");
    m_prompt.m_answers = {{IDOK, "", Password()}};
    SignonParms parms = Parms("simhost");
    const BOOL result = m_window->CreateNewConnection(&parms);
    ASSERT_EQ(s_host->Control("renew TESTUSER"), "ok");
    EXPECT_FALSE(result);
    EXPECT_TRUE(Shown("simhost - Your password has expired."));
    EXPECT_EQ(parms.m_hSystem, 0u);
    const ConnectionInfoPtr fresh = m_window->GetConnectionInfo("simhost");
    EXPECT_NE(fresh, held);
    EXPECT_TRUE(fresh->m_strUserID.IsEmpty());
    EXPECT_EQ(held->m_strSSHKeyFile, "kept by the holder");
}

TEST_F(HostSignonTest, FailuresThatEndTheCallShowTheirTexts)
{
    WriteSignonSystemKey("ghost", "nosuchhost.invalid", 1);
    WriteSignonSystemKey("closed", "127.0.0.1", 1);
    struct Case
    {
        CString system;
        CString text;
    };
    const Case cases[] = {
        {"ghost", "ghost - No connection: System name or IP address not found."},
        {"closed", "closed - No connection rc=10061"},
    };
    for (const Case& c : cases)
    {
        CVantrelPreferences::SetConnectionDWORD(c.system, "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetConnectionString(c.system, "User ID", "TESTUSER", FALSE);
        const ConnectionInfoPtr before = m_window->GetConnectionInfo(c.system);
        m_prompt.m_answers = {{IDOK, "", Password()}};
        SignonParms parms = Parms(c.system);
        EXPECT_FALSE(m_window->CreateNewConnection(&parms));
        EXPECT_TRUE(Shown(c.text)) << c.text;
        EXPECT_NE(m_window->GetConnectionInfo(c.system), before) << c.text;
    }
}

TEST_F(HostSignonTest, WithoutADialogTheSignonEndsWithItsOwnError)
{
    // An unattended run registers no dialog: each failure ends the sign-on at once, and its
    // own text is the last one shown, which the headless check line prints.
    RegisterSignonPrompt(nullptr);
    WriteSignonSystemKey("closed", "127.0.0.1", 1);
    struct Case
    {
        CString system;
        CString password; // stored as the password file stores it; empty: none saved
        CString text;
    };
    const Case cases[] = {
        {"closed", "whatever", "closed - No connection rc=10061"},
        {"simhost", "wrong-one", "simhost - No connection: Password or user ID TESTUSER is not correct."},
        {"simhost", "", "simhost - No password is saved and no sign-on dialog can ask for one"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text.ToStdString());
        CVantrelAppWnd::RemoveAllConnectionInfo();
        CVantrelPreferences::SetConnectionDWORD(c.system, "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetConnectionString(c.system, "User ID", "TESTUSER", FALSE);
        if (!c.password.IsEmpty())
            m_window->StoreSignon(c.system, "TESTUSER", c.password);
        m_window->ClearMessageBarTexts();
        SignonParms parms = Parms(c.system);
        EXPECT_FALSE(m_window->CreateNewConnection(&parms));
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), c.text);
        EXPECT_TRUE(m_prompt.m_shown.empty());
    }
}

TEST_F(HostSignonTest, VerifiedSignonFromAWorkerThread)
{
    CVantrelPreferences::SetInt("VerifyConnections", 1, TRUE);
    m_prompt.m_answers = {{IDOK, "testuser", Password()}};
    SignonParms parms = Parms("simhost");
    std::atomic<int> result{-1};
    std::thread worker([&] { result = m_window->CreateNewConnection(&parms); });
    while (result < 0)
        platform::PumpEvents(nullptr, 50);
    worker.join();
    ASSERT_EQ(result, TRUE);
    // The record holds the user as the host spells it; the texts reached the window.
    EXPECT_EQ(m_window->GetConnectionInfo("simhost")->m_strUserID, "TESTUSER");
    EXPECT_TRUE(Shown("simhost - Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                      "minute to reestablish connection."));
}

TEST_F(HostSignonTest, ABlankPasswordFromTheDialogAsksAgain)
{
    m_prompt.m_answers = {{IDOK, "", ""}, {IDCANCEL, "", ""}};
    SignonParms parms = Parms("simhost");
    EXPECT_FALSE(m_window->CreateNewConnection(&parms));
    EXPECT_TRUE(Shown("simhost - Password cannot be blank"));
    EXPECT_EQ(m_prompt.m_shown.size(), 2u);
}

TEST_F(HostSignonTest, AnonymousAfterAFailedAttemptEndsWithNoConnection)
{
    m_prompt.m_answers = {{IDOK, "", "wrong-one"}, {IDOK, "anonymous", "x"}};
    SignonParms parms = Parms("simhost");
    EXPECT_FALSE(m_window->CreateNewConnection(&parms));
    EXPECT_TRUE(Shown("simhost - No connection"));
    EXPECT_EQ(m_prompt.m_shown.size(), 2u);
    EXPECT_EQ(parms.m_hSystem, 0u);
}

TEST(ConnectionRecordsTest, RecordsArePerSystemIgnoringCaseAndSharedOwned)
{
    CVantrelAppWnd window;
    CVantrelAppWnd::RemoveAllConnectionInfo();
    const ConnectionInfoPtr first = window.GetConnectionInfo("SysA");
    EXPECT_EQ(window.GetConnectionInfo("sysa"), first);
    EXPECT_TRUE(first->m_bIsHalvos);
    first->m_hSignonThread = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    CVantrelAppWnd::RemoveConnectionInfo("SYSA");
    EXPECT_EQ(first->m_hSignonThread, nullptr);
    EXPECT_NE(window.GetConnectionInfo("sysa"), first);
    const ConnectionInfoPtr local = window.GetConnectionInfo("LOCAL_VANTREL_VK");
    EXPECT_FALSE(local->m_bIsHalvos);
    EXPECT_TRUE(local->m_strType.IsEmpty());
    EXPECT_FALSE(window.GetConnectionInfo("default_vantrel_signon")->m_bIsHalvos);
    CVantrelAppWnd::RemoveAllConnectionInfo();
}

TEST(ConnectionRecordsTest, ReadsThePerSystemValues)
{
    CVantrelAppWnd window;
    CVantrelAppWnd::RemoveAllConnectionInfo();
    CVantrelPreferences::SetConnectionString("sysv", "ASPGroup", "  iasp1 ", FALSE);
    CVantrelPreferences::SetConnectionString("sysv", "RDBName", "rdb1", FALSE);
    CVantrelPreferences::SetConnectionString("sysv", "Type", "Pellor", TRUE);
    const ConnectionInfoPtr info = window.GetConnectionInfo("sysv");
    EXPECT_EQ(info->m_strASPGroup, "IASP1");
    EXPECT_EQ(info->m_strRDBName, "RDB1");
    EXPECT_EQ(info->m_strType, "Pellor");
    EXPECT_FALSE(info->m_bIsHalvos);
    CVantrelAppWnd::RemoveAllConnectionInfo();
}

TEST(ConnectionRecordsTest, CcsidsAreCachedPerSystem)
{
    CVantrelAppWnd window;
    CVantrelAppWnd::RemoveAllConnectionInfo();
    EXPECT_EQ(window.GetCCSID("never"), 0);
    window.SetCCSID("SysC", 0);
    EXPECT_EQ(window.GetCCSID("sysc"), 37);
    window.SetCCSID("sysc", 273);
    EXPECT_EQ(window.GetCCSID("SYSC"), 273);
    CVantrelAppWnd::RemoveAllConnectionInfo();
    EXPECT_EQ(window.GetCCSID("sysc"), 0);
}
} // namespace
