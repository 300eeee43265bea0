// The installer sheet's host sign-on against the demo host: CreateNewConnection's paths,
// the connection check with its worker, the restore system value and the object-check
// cache, on the real host dialog and sheet.
#include "InstallerWizardFixture.h"

#include "ConnectionParms.h"
#include "ConnectionRecords.h"
#include "HostSimFixture.h"
#include "InstallerTestFiles.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"
#include "fklco.h"
#include "globals.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>

#include <future>
#include <thread>

namespace
{
class InstallerSignOnTest : public InstallerWizardFixture
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        InstallerWizardFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("debug.log"))));
        CConnectionRecords::RemoveAll();
        for (const char* name : {"Signon Mode", "Secure Sockets Layer", "Port Lookup Mode"})
            CVantrelPreferences::SetConnectionDWORD(System(), name, 0);
        CVantrelPreferences::SetInt("VerifyConnections", 0, TRUE);
        s_host->Control("signonlog reset");
    }
    void TearDown() override
    {
        DropSignOns();
        installer_links::SetConnectionInfoRunner({});
        installer_links::SetConnectionFailedRunner({});
        installer_links::SetSignOnRunner({});
        g_strLogFilePath.Set(CString());
        InstallerWizardFixture::TearDown();
    }
    // The system objects the records hold go with the records.
    static void DropSignOns()
    {
        ConnectionInfo record;
        for (const CString& name : {System(), CString("simhostx")})
            if (CConnectionRecords::Find(name, record) && record.systemHandle)
                fklCO_DeleteSystem(record.systemHandle);
        CConnectionRecords::RemoveAll();
    }
    static CString System() { return CString(s_host->Settings().systemName); }
    static CString User() { return CString(s_host->User()); }
    static CString Password() { return CString(s_host->Password()); }
    static std::string SignOnLog() { return s_host->Control("signonlog"); }

    // A request of the sheet for the host.
    static std::unique_ptr<ConnectionParms> Request(CInstallWizardSheet& sheet, const CString& user,
                                                    const CString& password, int number = 0)
    {
        auto parms = std::make_unique<ConnectionParms>();
        parms->system = System();
        parms->connectionNumber = number;
        parms->userId = user;
        parms->password = password;
        parms->statusWindow = sheet.GetSafeHwnd();
        parms->ownerWindow = sheet.GetSafeHwnd();
        return parms;
    }
    static void StoreRecord(const CString& user, const CString& password, bool canceled = false)
    {
        ConnectionInfo record = CConnectionRecords::Get(System());
        record.userId = user;
        record.password = password;
        record.canceled = canceled;
        CConnectionRecords::Store(System(), record);
    }
    void RunOnWizard(const std::function<void(CInstallWizardSheet&)>& step)
    {
        CVantrelCmdLineInfo commandLine;
        CInstallWizardSheetDlg dialog(&commandLine);
        bool ran = false;
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      ran = true;
                      step(*host.GetSheet());
                  });
        EXPECT_TRUE(ran);
    }

    static inline HostSimFixture* s_host = nullptr;
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(InstallerSignOnTest, CreateNewConnectionsPaths)
{
    RunOnWizard(
        [&](CInstallWizardSheet& sheet)
        {
            struct Case
            {
                const char* name;
                std::function<void()> prepare;
                CString user;
                CString password;
                bool signedOn;
                const char* status; // after the prefix; null: the connecting text stays
                const char* hostLog;
            };
            const CString prefix = CString(System()).MakeLower() + " - ";
            const Case cases[] = {
                {"record with user and password", [] { StoreRecord(User(), Password()); }, "", "", true, nullptr,
                 "ok"},
                {"no record, nothing given", [] {}, "", "", false, "No connection", "none"},
                {"canceled", [] { StoreRecord(User(), Password(), true); }, User(), Password(), false,
                 "Can't connect (canceled)", "none"},
                {"Signon Mode 1 takes the stored user",
                 []
                 {
                     CVantrelPreferences::SetConnectionDWORD(System(), "Signon Mode", 1);
                     CVantrelPreferences::SetConnectionString(System(), "User ID", User());
                 },
                 "", Password(), true, nullptr, "ok"},
                {"Signon Mode 2 keeps the record's password",
                 []
                 {
                     CVantrelPreferences::SetConnectionDWORD(System(), "Signon Mode", 2);
                     StoreRecord(User(), Password());
                 },
                 User(), "wrong1", true, nullptr, "ok"},
                {"wrong password", [] {}, User(), "wrong1", false, "No connection", "refused"},
            };
            for (const Case& each : cases)
            {
                SCOPED_TRACE(each.name);
                DropSignOns();
                CVantrelPreferences::SetConnectionDWORD(System(), "Signon Mode", 0);
                s_host->Control("signonlog reset");
                sheet.SetError(CString(), 1);
                each.prepare();
                auto parms = Request(sheet, each.user, each.password);
                EXPECT_EQ(sheet.CreateNewConnection(*parms), each.signedOn ? TRUE : FALSE);
                EXPECT_EQ(parms->result.load() != 0, each.signedOn);
                EXPECT_NE(SignOnLog().find(each.hostLog), std::string::npos) << SignOnLog();
                if (each.status)
                {
                    EXPECT_EQ(sheet.GetMessageText().Find(prefix + each.status), 0)
                        << sheet.GetMessageText().GetString();
                }
                ConnectionInfo record;
                if (each.signedOn)
                {
                    ASSERT_TRUE(CConnectionRecords::Find(System(), record));
                    EXPECT_EQ(record.userId, User());
                    EXPECT_EQ(record.password, Password());
                    EXPECT_EQ(record.systemHandle, parms->result.load());
                }
                else if (CString(each.name) != "canceled")
                {
                    EXPECT_FALSE(CConnectionRecords::Find(System(), record));
                }
            }
            CVantrelPreferences::SetConnectionDWORD(System(), "Signon Mode", 0);

            // VerifyConnections 1: the three services are checked on the host, in order.
            DropSignOns();
            s_host->Control("signonlog reset");
            CVantrelPreferences::SetInt("VerifyConnections", 1, TRUE);
            auto verified = Request(sheet, User(), Password(), 7);
            EXPECT_TRUE(sheet.CreateNewConnection(*verified));
            EXPECT_NE(SignOnLog().find("ok\nverify 4\nsignon " + s_host->User() + " ok\nverify 5\nsignon " +
                                       s_host->User() + " ok\nverify 7"),
                      std::string::npos)
                << SignOnLog();
            CVantrelPreferences::SetInt("VerifyConnections", 0, TRUE);

            // The numbers 1 to 9999 show in the texts, 0 and 10000 do not.
            for (const auto& [number, shown] : {std::pair{0, ""}, {1, " (1)"}, {9999, " (9999)"}, {10000, ""}})
            {
                DropSignOns();
                auto parms = Request(sheet, "", "", number);
                sheet.CreateNewConnection(*parms);
                EXPECT_EQ(sheet.GetMessageText(), CString(System()).MakeLower() + shown + " - No connection");
            }
        });
    // Passwords never reach the log.
    const QByteArray log = ReadDebugLog();
    EXPECT_FALSE(log.contains(s_host->Password().c_str()));
    EXPECT_FALSE(log.contains("wrong1"));
}

TEST_F(InstallerSignOnTest, ASignOnLockHeldPastItsBudgetGivesAlreadyInUseAndNoFailureText)
{
    RunOnWizard(
        [&](CInstallWizardSheet& sheet)
        {
            std::promise<void> held;
            std::promise<void> release;
            std::thread holder(
                [&]
                {
                    std::lock_guard<std::timed_mutex> lock(CInstallWizardSheet::SignOnLock());
                    held.set_value();
                    release.get_future().wait_for(std::chrono::seconds(3));
                });
            held.get_future().wait();
            sheet.SetError(CString(), 1);
            auto parms = Request(sheet, User(), Password());
            QElapsedTimer timer;
            timer.start();
            EXPECT_FALSE(sheet.CreateNewConnection(*parms));
            EXPECT_GE(timer.elapsed(), 2400);
            release.set_value();
            holder.join();
            EXPECT_EQ(SignOnLog(), "none");
            EXPECT_EQ(sheet.GetMessageText().Find("No connection"), -1);
            EXPECT_TRUE(ReadDebugLog().contains("fklCO_Signon NOT CALLed - already in use!"));
            // The record the request made is kept.
            ConnectionInfo record;
            EXPECT_TRUE(CConnectionRecords::Find(System(), record));
        });
}

TEST_F(InstallerSignOnTest, ASystemSetToSecureSocketsFailsWithoutSendingItsPassword)
{
    RunOnWizard(
        [&](CInstallWizardSheet& sheet)
        {
            CVantrelPreferences::SetConnectionDWORD(System(), "Secure Sockets Layer", 1);
            auto parms = Request(sheet, User(), Password());
            EXPECT_FALSE(sheet.CreateNewConnection(*parms));
            EXPECT_EQ(SignOnLog(), "none");
            EXPECT_GE(sheet.GetMessageText().Find("No connection - "), 0);
            EXPECT_GE(sheet.GetMessageText().Find("Secure sockets are not available"), 0)
                << sheet.GetMessageText().GetString();
            CVantrelPreferences::SetConnectionDWORD(System(), "Secure Sockets Layer", 0);
        });
}

TEST_F(InstallerSignOnTest, TheConnectionCheckSignsOnOnceReusesItAndMarksAFailureCanceled)
{
    RunOnWizard(
        [&](CInstallWizardSheet& sheet)
        {
            const HWND window = sheet.GetSafeHwnd();
            CString user = User();
            CString password = Password();
            ASSERT_EQ(sheet.IsConnectionAvailable(window, window, System(), user, password, TRUE, FALSE), 1);
            EXPECT_EQ(user, CString(User()).MakeUpper());
            EXPECT_EQ(CVantrelPreferences::GetConnectionString(System(), "User ID"), user);
            // The system's session is there, signed on with the record's user.
            CVantrelRPC* session = sheet.GetRPCConnection(System());
            ASSERT_NE(session, nullptr);
            EXPECT_TRUE(session->IsConnected());
            // Its conversation counts for the system's name.
            ULONG conversations = 0;
            ASSERT_EQ(fklCO_GetActiveConversations(CString(System()).MakeUpper().GetString(), &conversations), FKL_OK);
            EXPECT_GE(conversations, 1u);

            // An active sign-on is used again: the host sees no new one.
            s_host->Control("signonlog reset");
            CString again;
            CString againPassword;
            EXPECT_EQ(sheet.IsConnectionAvailable(window, window, System(), again, againPassword, TRUE, FALSE), 1);
            EXPECT_EQ(again, user);
            EXPECT_EQ(againPassword, Password());
            EXPECT_EQ(SignOnLog(), "none");

            // A failed check marks the system canceled until a check resets it: a system whose
            // record's sign-on is refused.
            const CString other("simhostx");
            ConnectionInfo known = CConnectionRecords::Get(other);
            known.userId = User();
            known.password = "wrong1";
            CConnectionRecords::Store(other, known);
            CString wrongUser = User();
            CString wrong("wrong1");
            EXPECT_EQ(sheet.IsConnectionAvailable(window, window, other, wrongUser, wrong, TRUE, FALSE), 0);
            ConnectionInfo record;
            ASSERT_TRUE(CConnectionRecords::Find(other, record));
            EXPECT_TRUE(record.canceled);
            auto direct = Request(sheet, User(), Password());
            direct->system = other;
            EXPECT_FALSE(sheet.CreateNewConnection(*direct));
            EXPECT_EQ(sheet.GetMessageText(), "simhostx - Can't connect (canceled)");

            // The check for a window: only on the user-interface thread and for a live window.
            CString someUser;
            CString somePassword;
            EXPECT_EQ(sheet.CheckConnectionForWindow(nullptr, System(), someUser, somePassword, FALSE, FALSE), 0);
            EXPECT_EQ(sheet.GetMessageText(), "Can't create or get connection.  Window is invalid.");
            // From a worker the text is sent to the host dialog, which the loop keeps serving.
            auto worker = std::async(std::launch::async, [&] {
                return sheet.CheckConnectionForWindow(&sheet, System(), someUser, somePassword, FALSE, FALSE);
            });
            ASSERT_TRUE(PumpUntil([&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
            EXPECT_EQ(worker.get(), 0);
            EXPECT_TRUE(ReadDebugLog().contains(
                "Can't create or get connection from a worker thread.  Contact Vantrel support"));

            // Removing the record ends the system's session.
            sheet.RemoveConnectionInfo(System());
            EXPECT_FALSE(session->IsConnected());
            ConnectionInfo removed;
            EXPECT_FALSE(CConnectionRecords::Find(System(), removed));

            // Blank names never reach the host.
            CString none;
            EXPECT_EQ(sheet.IsConnectionAvailable(window, window, "   ", none, none, FALSE, FALSE), 0);
            EXPECT_EQ(sheet.GetMessageText(), "No connection - system provided is blank");
        });
}

TEST_F(InstallerSignOnTest, ACheckGivesUpOnASignOnHeldPastTenSeconds)
{
    RunOnWizard(
        [&](CInstallWizardSheet& sheet)
        {
            const HWND window = sheet.GetSafeHwnd();
            // Through the record, the check's worker asks the host's sign-on service.
            StoreRecord(User(), Password());
            ASSERT_EQ(s_host->Control("holdsignon"), "ok");
            CString user = User();
            CString password = Password();
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(sheet.IsConnectionAvailable(window, window, System(), user, password, TRUE, FALSE), 0);
            EXPECT_GE(timer.elapsed(), 9500);
            EXPECT_LT(timer.elapsed(), 20000);
            ConnectionInfo record;
            ASSERT_TRUE(CConnectionRecords::Find(System(), record));
            EXPECT_TRUE(record.canceled);
            EXPECT_GE(sheet.GetMessageText().Find("No connection - CreateNewConnection failed"), 0);
            // The worker that outlived the wait finishes on its own request.
            ASSERT_EQ(s_host->Control("releasesignon"), "ok");
            ASSERT_TRUE(PumpUntil([&] { return SignOnLog().find("ok") != std::string::npos; }));
            // Reset, the check signs on again.
            EXPECT_EQ(sheet.IsConnectionAvailable(window, window, System(), user, password, TRUE, TRUE), 1);
        });
}

TEST_F(InstallerSignOnTest, TheRestoreValueAllowsEveryObjectOrSystemStateAndAdoptingProgramsBoth)
{
    RunOnWizard(
        [&](CInstallWizardSheet& sheet)
        {
            StoreRecord(User(), Password());
            struct Case
            {
                const char* value;
                BOOL allowed;
            };
            const Case cases[] = {{nullptr, TRUE},
                                  {"*ALWSYSSTT", FALSE},
                                  {"'*ALWSYSSTT *ALWPGMADP'", TRUE},
                                  {"'*ALWPGMADP *ALWSYSSTT'", TRUE},
                                  {"*NONE", FALSE},
                                  {"*ALL", TRUE}};
            for (const Case& each : cases)
            {
                SCOPED_TRACE(each.value ? each.value : "the host's default");
                CVantrelRPC* session = sheet.GetRPCConnection(System());
                ASSERT_NE(session, nullptr);
                if (each.value)
                {
                    ASSERT_EQ(session->RunCommand(System(), CString("CHGSYSVAL SYSVAL(QALWOBJRST) VALUE(") +
                                                                each.value + ")"),
                              0);
                }
                EXPECT_EQ(sheet.IsObjectRestoreAllowed(System()), each.allowed);
            }
            CVantrelRPC* session = sheet.GetRPCConnection(System());
            ASSERT_NE(session, nullptr);
            EXPECT_NE(session->RunCommand(System(), "CHGSYSVAL SYSVAL(QALWOBJRST) VALUE('*ALL *ALWPTF')"), 0);
        });
}

TEST(InstallerObjectCheckCache, KeepingProgramsKeepsServiceProgramsAndDropsFiles)
{
    CConnectionRecords::RemoveAll();
    CConnectionRecords::PutObjectCheck("SIMHOST CHKOBJ OBJ(QZKMGUI/QZKMSRV) OBJTYPE(*SRVPGM)", true);
    CConnectionRecords::PutObjectCheck("SIMHOST CHKOBJ OBJ(QZKMGUI/INITJOB) OBJTYPE(*PGM)", true);
    CConnectionRecords::PutObjectCheck("SIMHOST CHKOBJ OBJ(QZKMGUI/VERSION) OBJTYPE(*DTAARA)", false);
    CConnectionRecords::PutObjectCheck("SIMHOST CHKOBJ OBJ(QZKMGUI/QAZKMKB1) OBJTYPE(*FILE)", true);
    CInstallWizardSheet::ClearObjectCheckCache(true);
    const auto kept = CConnectionRecords::GetObjectCheckCache();
    EXPECT_EQ(kept.size(), 3u);
    bool exists = true;
    EXPECT_FALSE(CConnectionRecords::FindObjectCheck("SIMHOST CHKOBJ OBJ(QZKMGUI/QAZKMKB1) OBJTYPE(*FILE)", exists));
    EXPECT_TRUE(CConnectionRecords::FindObjectCheck("SIMHOST CHKOBJ OBJ(QZKMGUI/VERSION) OBJTYPE(*DTAARA)", exists));
    EXPECT_FALSE(exists);
    CInstallWizardSheet::ClearObjectCheckCache(false);
    EXPECT_TRUE(CConnectionRecords::GetObjectCheckCache().empty());
}

TEST(InstallerConnectionRecords, LocalAndDefaultNamesAreNoHostsAndTypesComeFromTheSettings)
{
    CConnectionRecords::RemoveAll();
    CVantrelPreferences::SetString("Type", "Linux", TRUE, HKEY_CURRENT_USER,
                                   "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections\\LNX1");
    CVantrelPreferences::SetConnectionString("HOSTA", "ASPGroup", " iasp1 ");
    struct Case
    {
        const char* name;
        bool host;
    };
    for (const Case& each : {Case{"LOCAL_VANTREL", false}, Case{"DEFAULT_VANTREL_SIGNON", false}, Case{"LNX1", false},
                             Case{"HOSTA", true}})
        EXPECT_EQ(CInstallWizardSheet::GetConnectionInfo(each.name).host, each.host) << each.name;
    EXPECT_EQ(CInstallWizardSheet::GetConnectionInfo("hosta").aspGroup, "IASP1");
    EXPECT_EQ(CInstallWizardSheet::GetConnectionInfo("LNX1").connectionType, "Linux");
    CConnectionRecords::RemoveAll();
}

TEST_F(InstallerSignOnTest, ALostLinkSignsTheSessionOnAgainWithTheRecordsUserAndPassword)
{
    RunOnWizard(
        [&](CInstallWizardSheet& sheet)
        {
            StoreRecord(User(), Password());
            CVantrelRPC* session = sheet.GetRPCConnection(System());
            ASSERT_NE(session, nullptr);
            ASSERT_TRUE(session->IsConnected());
            const CString job = session->GetJob();
            EXPECT_NE(SignOnLog().find("signon " + s_host->User() + " ok"), std::string::npos) << SignOnLog();
            s_host->Control("signonlog reset");
            ASSERT_EQ(s_host->Control("dropafter DLYJOB"), "ok");
            EXPECT_EQ(session->RunCommand(System(), "DLYJOB DLY(1)"), 0);
            EXPECT_NE(session->GetJob(), job);
            EXPECT_NE(SignOnLog().find("signon " + s_host->User() + " ok"), std::string::npos) << SignOnLog();
        });
}

TEST_F(InstallerSignOnTest, TheHostDialogsForwardedServicesFailWithoutTheSheetsWindow)
{
    CVantrelCmdLineInfo commandLine;
    CInstallWizardSheetDlg dialog(&commandLine);
    const auto failures = [&]
    {
        ConnectionParms parms;
        parms.system = System();
        parms.userId = User();
        parms.password = Password();
        EXPECT_FALSE(dialog.RunCreateNewConnectionProc(parms));
        EXPECT_EQ(parms.result.load(), 0u);
        CString user = User();
        CString password = Password();
        EXPECT_EQ(dialog.IsConnectionAvailable(nullptr, nullptr, System(), user, password, TRUE, FALSE), 0);
        EXPECT_EQ(dialog.CheckConnectionForWindow(&dialog, System(), user, password, TRUE, FALSE), 0);
        ConnectionInfo record;
        EXPECT_FALSE(dialog.GetConnectionInfo(System(), record));
        EXPECT_EQ(SignOnLog(), "none");
    };
    failures();
    RunWizard(dialog, [](CInstallWizardSheetDlg&) {});
    failures();
}

TEST(InstallerPortLookupMode, OnlyTheStoredValuesTwoAndThreeSetAMode)
{
    const CString system("PORTHOST");
    for (const auto& [stored, mode] : {std::pair{0u, 0u}, {1u, 0u}, {2u, 1u}, {3u, 2u}, {4u, 0u}})
    {
        FKLHANDLE object = 0;
        ASSERT_EQ(fklCO_CreateSystem(system.GetString(), &object), FKL_OK);
        CVantrelPreferences::SetConnectionDWORD(system, "Port Lookup Mode", stored);
        CInstallWizardSheet::SetPortLookupMode(system, object, 0);
        UINT set = 9;
        ASSERT_EQ(fklCO_GetPortLookupMode(object, &set), FKL_OK);
        EXPECT_EQ(set, mode) << stored;
        fklCO_DeleteSystem(object);
    }
}

TEST_F(InstallerSignOnTest, NamesNoHostAnswersAndMissingCredentialsNeverReachTheHost)
{
    RunOnWizard(
        [&](CInstallWizardSheet& sheet)
        {
            const CString names[] = {"sim host", "sim\\host", CString('a', 300), "localpc", "DEFAULT_VANTREL_SIGNON"};
            for (const CString& name : names)
            {
                SCOPED_TRACE(name.Left(40).GetString());
                auto parms = Request(sheet, User(), Password());
                parms->system = name;
                EXPECT_FALSE(sheet.CreateNewConnection(*parms));
                EXPECT_EQ(parms->result.load(), 0u);
                EXPECT_GE(sheet.GetMessageText().Find("No connection"), 0);
            }
            EXPECT_EQ(SignOnLog(), "none");

            // A record with a user but no password: fklCO_Signon is not called.
            StoreRecord(User(), CString());
            auto parms = Request(sheet, CString(), CString());
            EXPECT_FALSE(sheet.CreateNewConnection(*parms));
            EXPECT_TRUE(ReadDebugLog().contains("fklCO_Signon NOT CALLed user/pwd not set!"));
            EXPECT_EQ(SignOnLog(), "none");
        });
}
