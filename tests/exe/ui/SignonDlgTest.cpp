// The sign-on and expired-password dialogs on the offscreen platform, and the host
// sign-on through them against the simulated host.
#include "CoreTestSupport.h"
#include "HostSimFixture.h"

#include "AppLog.h"
#include "CButton.h"
#include "CFrameWnd.h"
#include "ClientAccessInstall.h"
#include "Clock.h"
#include "DataManagerLink.h"
#include "MainFrameLink.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "SignonDialogPrompt.h"
#include "SignonDlgIds.h"
#include "SignonFiles.h"
#include "SignonPrompt.h"
#include "SystemCache.h"
#include "UiResourceIds.h"
#include "AppWndTestSupport.h"
#include "VantrelAppWnd.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDlg.h"
#include "VantrelPasswordExpiredDlg.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSignonDlg.h"
#include "VantrelView.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace
{
// Runs the action on the open sign-on dialog as soon as one is up (polled from the event loop).
void OnOpenSignonDialog(std::function<void(CVantrelSignonDlg&)> action)
{
    // Owned by the application and bounded in time, so a dialog that never opens leaves nothing behind.
    auto* timer = new QTimer(QCoreApplication::instance());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, action, deadline]
                     {
                         auto* dialog =
                             dynamic_cast<CVantrelSignonDlg*>(CWnd::FromHandle(CVantrelSignonDlg::GetOpenDialog()));
                         if (!dialog)
                         {
                             if (std::chrono::steady_clock::now() > deadline)
                             {
                                 timer->stop();
                                 timer->deleteLater();
                             }
                             return;
                         }
                         timer->stop();
                         timer->deleteLater();
                         action(*dialog);
                     });
    timer->start(10);
}

void PressOk(CWnd& dialog)
{
    dialog.SendMessage(WM_COMMAND, IDOK);
}

class SignonDlgTest : public CoreTest
{
protected:
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }
    void SetUp() override
    {
        CoreTest::SetUp();
        CSignonFiles::DeleteAll();
        ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
    }
};

TEST_F(SignonDlgTest, OkChecksTheEntriesThenSavesTheTrimmedPassword)
{
    CVantrelSignonDlg dialog("sysa", "", nullptr, CString(), false);
    std::vector<CString> errors;
    QTimer::singleShot(10,
                       [&]
                       {
                           const std::pair<const char*, const char*> refused[] = {
                               {"", "pw"}, {"ALICE", "   "}, {"ALICE", "p;w"}, {"ALICE", "p\"w"}, {"ALICE", "{pw}"}};
                           for (const auto& [user, password] : refused)
                           {
                               dialog.SetDlgItemText(IDC_SIGNON_USER_ID, user);
                               dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, password);
                               PressOk(dialog);
                               errors.push_back(dialog.m_strLastError);
                           }
                           dialog.SetDlgItemText(IDC_SIGNON_USER_ID, "  ALICE ");
                           dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, " Secret1 ");
                           PressOk(dialog);
                       });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::vector<CString> expected = {"The user ID cannot be blank.", "The password cannot be blank.",
                                           kForbiddenPasswordText, kForbiddenPasswordText, kForbiddenPasswordText};
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(dialog.m_strUserID, "ALICE");
    EXPECT_EQ(dialog.m_strPassword, "Secret1");
    CString saved;
    ASSERT_TRUE(CSignonFiles::Load("SYSA", "alice", saved));
    EXPECT_EQ(saved, "Secret1");
    EXPECT_TRUE(QFile::exists(CVantrelPaths::AppDataDir().Q() + "/sysa_alice.info"));
}

TEST_F(SignonDlgTest, ASavedSignonAnswersWithoutShowingTheDialogUnlessRejected)
{
    ASSERT_TRUE(CSignonFiles::Save("default_vantrel_signon", "BOB", "fromdefault"));
    CVantrelSignonDlg silent("AnySystem", "bob", nullptr, CString(), false);
    ASSERT_EQ(silent.DoModal(), IDOK);
    EXPECT_EQ(silent.m_strPassword, "fromdefault");

    CVantrelSignonDlg rejected("AnySystem", "bob", nullptr, CString(), true);
    bool shown = false;
    QTimer::singleShot(10,
                       [&]
                       {
                           shown = rejected.GetSafeHwnd() != nullptr;
                           rejected.SendMessage(WM_COMMAND, IDCANCEL);
                       });
    EXPECT_EQ(rejected.DoModal(), IDCANCEL);
    EXPECT_TRUE(shown);
    // The clear touched only the system's own file name.
    EXPECT_TRUE(QFile::exists(CSignonFiles::GetDefaultPath("bob").Q()));
}

TEST_F(SignonDlgTest, AnonymousNeverShowsAndNeverWritesAFile)
{
    CVantrelSignonDlg dialog("sysa", "anonymous", nullptr, CString(), false);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(QFile::exists(CSignonFiles::GetPath("sysa", "anonymous").Q()));
}

TEST_F(SignonDlgTest, AForbiddenOrUnreadableSavedPasswordIsDiscarded)
{
    ASSERT_TRUE(CSignonFiles::Save("sysa", "carol", "bad;one"));
    {
        QFile file(CSignonFiles::GetPath("sysb", "carol").Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a protected blob");
    }
    for (const char* system : {"sysa", "sysb"})
    {
        CVantrelSignonDlg dialog(system, "carol", nullptr, CString(), false);
        QTimer::singleShot(10, [&] { dialog.SendMessage(WM_COMMAND, IDCANCEL); });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << system;
        EXPECT_TRUE(dialog.m_bSavedSignonRejected) << system;
        EXPECT_FALSE(QFile::exists(CSignonFiles::GetPath(system, "carol").Q())) << system;
    }
}

TEST_F(SignonDlgTest, ShowPasswordSwitchesTheEcho)
{
    CVantrelSignonDlg dialog("sysa", "dave", nullptr, CString(), true);
    std::vector<bool> hidden;
    QTimer::singleShot(10,
                       [&]
                       {
                           CWnd* edit = dialog.GetDlgItem(IDC_SIGNON_PASSWORD);
                           hidden.push_back((edit->GetStyle() & ES_PASSWORD) != 0);
                           static_cast<CButton*>(dialog.GetDlgItem(IDC_SIGNON_SHOW_PASSWORD))->SetCheck(BST_CHECKED);
                           dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SIGNON_SHOW_PASSWORD, BN_CLICKED));
                           hidden.push_back((edit->GetStyle() & ES_PASSWORD) != 0);
                           dialog.SendMessage(WM_COMMAND, IDCANCEL);
                       });
    dialog.DoModal();
    EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
}

TEST_F(SignonDlgTest, TheExpiredPasswordDialogChecksItsEntries)
{
    CVantrelPasswordExpiredDlg dialog(0, "sysa", "EVE", "old", nullptr);
    std::vector<CString> errors;
    bool clearAfterMismatch = false;
    QTimer::singleShot(10,
                       [&]
                       {
                           const std::tuple<const char*, const char*, const char*> refused[] = {
                               {"", "new1", "new1"},
                               {"old", "", "new1"},
                               {"old", "new1", ""},
                               {"old", "new1", "new2"},
                               {"old", "ne;w", "ne;w"}};
                           for (const auto& [old, fresh, confirm] : refused)
                           {
                               dialog.SetDlgItemText(IDC_SIGNON_OLD_PASSWORD, old);
                               dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, fresh);
                               dialog.SetDlgItemText(IDC_SIGNON_CONFIRM_PASSWORD, confirm);
                               PressOk(dialog);
                               errors.push_back(dialog.m_strLastError);
                               if (CString(confirm) == "new2")
                                   clearAfterMismatch =
                                       (dialog.GetDlgItem(IDC_SIGNON_CONFIRM_PASSWORD)->GetStyle() & ES_PASSWORD) == 0;
                           }
                           dialog.SendMessage(WM_COMMAND, IDCANCEL);
                       });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::vector<CString> expected = {"Please enter your old password.", "Please enter your new password.",
                                           "Please confirm your new password.", "New passwords do not match.",
                                           kForbiddenPasswordText};
    EXPECT_EQ(errors, expected);
    EXPECT_TRUE(clearAfterMismatch);
}

// The whole path: an expired password, its change through the dialog, and a sign-on
// that then needs no dialog; the password is nowhere in the log, the files or argv.
class SignonFlowTest : public SignonDlgTest
{
protected:
    static void SetUpTestSuite()
    {
        SignonDlgTest::SetUpTestSuite();
        StartSuiteHost(s_host);
    }
    static void TearDownTestSuite()
    {
        StopSuiteHost(s_host);
        SignonDlgTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        SignonDlgTest::SetUp();
        CVantrelLog::SetDebugLog(true);
        const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, "simhost") + "\\Communication";
        WriteRegText(path.c_str(), "IP Address", "127.0.0.1");
        WriteRegDword(path.c_str(), "Database Server Port", s_host->Port());
        CVantrelPreferences::SetConnectionDWORD("simhost", "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetConnectionString("simhost", "User ID", "TESTUSER", FALSE);
        CSystemCache::Cleanup();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        InstallSignonDialogs();
        // fkllogon is a recording stand-in: it writes its arguments, then runs the real one.
        m_logonFolder = QString::fromLocal8Bit(std::getenv("VANTREL_TEST_ROOT")) + "/fkl/";
        QDir().mkpath(m_logonFolder);
        QFile script(m_logonFolder + "fkllogon");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\necho \"$@\" >> '" + m_logonFolder + "argv.txt'\nexec '" +
                      QCoreApplication::applicationDirPath() + "/fkllogon' \"$@\"\n")
                         .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(RegisterClientAccessInstall(m_logonFolder));
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        RegisterSignonPrompt(nullptr);
        m_window.reset();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        SignonDlgTest::TearDown();
    }
    SignonParms Parms()
    {
        SignonParms parms;
        parms.m_strSystem = "simhost";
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
    // Every place the password must not be: the log, the sign-on files, fkllogon's arguments.
    void ExpectNowhere(const std::string& password)
    {
        CVantrelLog::Close();
        EXPECT_FALSE(LogText().contains(QString::fromStdString(password)));
        QDirIterator files(CVantrelPaths::AppDataDir().Q(), {QStringLiteral("*.info")}, QDir::Files);
        int count = 0;
        while (files.hasNext())
        {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(password.c_str())) << file.fileName().toStdString();
            ++count;
        }
        EXPECT_GT(count, 0);
        QFile argv(m_logonFolder + "argv.txt");
        ASSERT_TRUE(argv.open(QIODevice::ReadOnly));
        const QByteArray arguments = argv.readAll();
        EXPECT_FALSE(arguments.isEmpty());
        EXPECT_FALSE(arguments.contains(password.c_str()));
    }

    static HostSimFixture* s_host;
    QString m_logonFolder;
    std::unique_ptr<CVantrelAppWnd> m_window;
};
HostSimFixture* SignonFlowTest::s_host = nullptr;

TEST_F(SignonFlowTest, WrongPasswordKeepsTheDialogThenTheRightOneSignsOn)
{
    std::vector<CString> openingErrors;
    const std::string password = s_host->Password();
    std::function<void(CVantrelSignonDlg&)> answer;
    int answered = 0;
    answer = [&](CVantrelSignonDlg& dialog)
    {
        openingErrors.push_back(dialog.m_strLastError);
        dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, answered++ == 0 ? "wrong-pass" : password.c_str());
        if (answered == 1)
            QTimer::singleShot(0, [&] { OnOpenSignonDialog(answer); });
        PressOk(dialog);
    };
    OnOpenSignonDialog(answer);
    SignonParms parms = Parms();
    ASSERT_TRUE(m_window->CreateNewConnection(&parms));
    ASSERT_EQ(openingErrors.size(), 2u);
    EXPECT_EQ(openingErrors[1], "No connection: Password or user ID TESTUSER is not correct.");
    CString saved;
    ASSERT_TRUE(CSignonFiles::Load("simhost", "TESTUSER", saved));
    EXPECT_EQ(saved.ToStdString(), password);
    ExpectNowhere(password);
}

TEST_F(SignonFlowTest, AnExpiredPasswordIsChangedAndTheNextSignonNeedsNoDialog)
{
    const std::string old = s_host->Password();
    ASSERT_EQ(s_host->Control("expire TESTUSER"), "ok");
    OnOpenSignonDialog(
        [&](CVantrelSignonDlg& dialog)
        {
            dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, old.c_str());
            PressOk(dialog);
        });
    SignonParms parms = Parms();
    ASSERT_FALSE(m_window->CreateNewConnection(&parms));
    EXPECT_TRUE(Shown("simhost - Your password has expired."));
    EXPECT_FALSE(QFile::exists(CSignonFiles::GetPath("simhost", "TESTUSER").Q()));

    FKLHANDLE system = 0;
    ASSERT_EQ(fklCO_CreateSystem("simhost", &system), FKL_OK);
    CVantrelPasswordExpiredDlg change(system, "simhost", "TESTUSER", old.c_str(), nullptr);
    QTimer::singleShot(10,
                       [&]
                       {
                           change.SetDlgItemText(IDC_SIGNON_PASSWORD, "Fresh2pass");
                           change.SetDlgItemText(IDC_SIGNON_CONFIRM_PASSWORD, "Fresh2pass  ");
                           PressOk(change);
                           if (!change.m_strLastError.IsEmpty())
                               change.SendMessage(WM_COMMAND, IDCANCEL);
                       });
    ASSERT_EQ(change.DoModal(), IDOK) << change.m_strLastError;
    fklCO_DeleteSystem(system);
    EXPECT_EQ(m_window->GetConnectionInfo("simhost")->m_strPassword, "Fresh2pass");

    // The sign-on file answers the dialog, which therefore never shows itself.
    CVantrelAppWnd::RemoveAllConnectionInfo();
    m_window->ClearMessageBarTexts();
    SignonParms again = Parms();
    ASSERT_TRUE(m_window->CreateNewConnection(&again));
    EXPECT_EQ(CVantrelSignonDlg::GetOpenDialog(), nullptr);
    EXPECT_EQ(m_window->GetConnectionInfo("simhost")->m_strPassword, "Fresh2pass");
    ExpectNowhere(old);
    ExpectNowhere("Fresh2pass");
}

TEST_F(SignonFlowTest, AWorkerWaitsForTheDialogThatTheUserInterfaceThreadRuns)
{
    const std::string password = s_host->Password();
    DWORD dialogThread = 0;
    OnOpenSignonDialog(
        [&](CVantrelSignonDlg& dialog)
        {
            dialogThread = GetCurrentThreadId();
            dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, password.c_str());
            PressOk(dialog);
        });
    SignonParms parms = Parms();
    std::atomic<int> result{-1};
    std::thread worker([&] { result = m_window->CreateNewConnection(&parms); });
    while (result < 0)
        platform::PumpEvents(nullptr, 50);
    worker.join();
    EXPECT_EQ(result, TRUE);
    EXPECT_EQ(dialogThread, GetCurrentThreadId());
    EXPECT_NE(parms.m_hSystem, 0u);
}

TEST_F(SignonFlowTest, ARefusedChangeShowsTheHostsMessagesAndKeepsTheDialogOpen)
{
    FKLHANDLE system = 0;
    ASSERT_EQ(fklCO_CreateSystem("simhost", &system), FKL_OK);
    CVantrelPasswordExpiredDlg change(system, "simhost", "TESTUSER", "not-the-old-one", nullptr);
    CString shown;
    QTimer::singleShot(10,
                       [&]
                       {
                           change.SetDlgItemText(IDC_SIGNON_PASSWORD, "Fresh2pass");
                           change.SetDlgItemText(IDC_SIGNON_CONFIRM_PASSWORD, "Fresh2pass");
                           PressOk(change);
                           shown = change.m_strLastError;
                           change.SendMessage(WM_COMMAND, IDCANCEL);
                       });
    EXPECT_EQ(change.DoModal(), IDCANCEL);
    fklCO_DeleteSystem(system);
    EXPECT_TRUE(shown.Find("FKLCO8002") >= 0) << shown;
}
} // namespace

namespace
{
// Real time that can be moved forward at once; sleeps are real.
class JumpingClock : public platform::IClock
{
public:
    JumpingClock() { platform::SetClock(this); }
    ~JumpingClock() override { platform::SetClock(nullptr); }
    ULONGLONG TickCount64() override { return m_real.TickCount64() + m_nOffset.load(); }
    void Sleep(DWORD ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void Jump(ULONGLONG ms) { m_nOffset += ms; }

private:
    struct RealClock
    {
        ULONGLONG TickCount64() const
        {
            return static_cast<ULONGLONG>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
        }
    } m_real;
    std::atomic<ULONGLONG> m_nOffset{0};
};
} // namespace

TEST_F(SignonFlowTest, TimeInTheDialogDoesNotCountAgainstTheConnectionWait)
{
    const std::string password = s_host->Password();
    SetSystemTypeSource([](const CString& system) { return system.CompareNoCase("simhost") == 0 ? "Halvos" : ""; });
    for (const bool onWorker : {true, false})
    {
        SCOPED_TRACE(onWorker ? "worker" : "user-interface thread");
        CVantrelAppWnd::RemoveAllConnectionInfo();
        JumpingClock clock;
        OnOpenSignonDialog(
            [&](CVantrelSignonDlg& dialog)
            {
                // The user takes two minutes, far past the wait's 10 s.
                clock.Jump(120000);
                dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, password.c_str());
                PressOk(dialog);
            });
        const HWND window = m_window->GetWindowHandle();
        CString user;
        CString typed;
        std::atomic<int> result{-1};
        if (onWorker)
        {
            std::thread worker(
                [&]
                { result = m_window->IsConnectionAvailable(window, window, "simhost", user, typed, TRUE, FALSE, -1); });
            while (result < 0)
                platform::PumpEvents(nullptr, 50);
            worker.join();
        }
        else
            result = m_window->IsConnectionAvailable(window, window, "simhost", user, typed, TRUE, FALSE, -1);
        EXPECT_EQ(result, TRUE) << [&]
        {
            std::string texts;
            for (const CString& shown : m_window->GetMessageBarTexts())
                texts += std::string(shown.GetString()) + " | ";
            return texts;
        }();
        EXPECT_EQ(typed, password.c_str());
        // Signed on: the next check needs neither the dialog nor bClearCanceled.
        CString again;
        EXPECT_TRUE(m_window->IsConnectionAvailable(window, window, "simhost", user, again, TRUE, FALSE, -1));
    }
    SetSystemTypeSource(nullptr);
}

namespace
{
// A main frame that shows the simulated host.
class SystemFrame : public CFrameWnd, public CMainFrameLink
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    CString GetSystemName() override { return "simhost"; }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString&, int, int, UINT, BOOL, BOOL) override { return 0; }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
};
} // namespace

TEST_F(SignonFlowTest, ADialogsProgramCallConnectionBringsODBCConnectionThreeAndViewsJoinTheConnectionTexts)
{
    ASSERT_TRUE(CSignonFiles::Save("simhost", "TESTUSER", s_host->Password().c_str()));
    SetSystemTypeSource([](const CString&) { return CString("Halvos"); });
    CVantrelDlg dialog(IDD_PROGRESS, "simhost", nullptr, FALSE);
    ASSERT_TRUE(dialog.DoModeless());
    CVantrelRPC* session = dialog.GetRPCConnection();
    ASSERT_NE(session, nullptr) << dialog.m_strLastError.GetString();
    EXPECT_EQ(dialog.m_pRPC, session);
    CODBCConnection* odbc = CVantrelDBConnectionMap::GetConnection("simhost", 3);
    ASSERT_NE(odbc, nullptr);
    EXPECT_TRUE(odbc->IsConnected());
    EXPECT_NE(dialog.m_strLastError, "No connection");
    EXPECT_EQ(dialog.GetRPCConnection(), session) << "the same session on the second call";

    // The view mixin's connection text: the frame system's program-call text, two blanks, its SQL text.
    CString error;
    ASSERT_NE(CVantrelDBConnectionMap::ODBCConnectMulti(m_window->GetWindowHandle(), dialog.GetSafeHwnd(), "simhost",
                                                        error, 0, session->m_strUserID, session->m_strPassword, 0,
                                                        CString(), FALSE),
              nullptr)
        << error.GetString();
    SystemFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CVantrelView view;
    view.SetMainFramePointer(&frame);
    const CString text = view.GetConnectionText();
    const int gap = text.Find("  0: QZDA-");
    EXPECT_TRUE(text.Left(8) == "0: QZRC-" && gap > 8) << text.GetString();
    EXPECT_EQ(text.Left(gap), CVantrelRPCMgr::GetConnectionText("simhost", 0));
    EXPECT_EQ(text.Mid(gap + 2), CVantrelDBConnectionMap::GetConnectionText("simhost", 0));
    frame.DestroyWindow();
    dialog.DestroyWindow();
    CVantrelRPCMgr::DisconnectAll("simhost", TRUE);
    CVantrelDBConnectionMap::DisconnectAll("simhost");

    // A system whose host does not answer.
    const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, "deadhost") + "\\Communication";
    WriteRegText(path.c_str(), "IP Address", "127.0.0.1");
    WriteRegDword(path.c_str(), "Database Server Port", 1);
    CVantrelPreferences::SetConnectionDWORD("deadhost", "Signon Mode", 1, FALSE);
    CVantrelPreferences::SetConnectionString("deadhost", "User ID", "TESTUSER", FALSE);
    ASSERT_TRUE(CSignonFiles::Save("deadhost", "TESTUSER", "whatever1"));
    CVantrelDlg lost(IDD_PROGRESS, "deadhost", nullptr, FALSE);
    ASSERT_TRUE(lost.DoModeless());
    // Should a sign-on dialog open for the host that does not answer, the user gives up.
    OnOpenSignonDialog([](CVantrelSignonDlg& signon) { signon.SendMessage(WM_COMMAND, IDCANCEL); });
    CVantrelRPC* unconnected = lost.GetRPCConnection();
    EXPECT_TRUE(unconnected == nullptr || unconnected->m_sysHandle == 0);
    EXPECT_EQ(lost.m_strLastError, "No connection");
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection("deadhost", 3));
    lost.DestroyWindow();
    SetSystemTypeSource(nullptr);
}

TEST_F(SignonFlowTest, AWorkerWhoseSignonEndsElevenSecondsAfterTheDialogClosedGivesFalse)
{
    const std::string password = s_host->Password();
    SetSystemTypeSource([](const CString& system) { return system.CompareNoCase("simhost") == 0 ? "Halvos" : ""; });
    JumpingClock clock;
    const ULONGLONG closedBefore = GetSignonDialogClosedTick();
    OnOpenSignonDialog(
        [&](CVantrelSignonDlg& dialog)
        {
            // The host keeps the sign-on that follows the dialog waiting.
            ASSERT_EQ(s_host->Control("holdsignon"), "ok");
            dialog.SetDlgItemText(IDC_SIGNON_PASSWORD, password.c_str());
            PressOk(dialog);
        });
    const HWND window = m_window->GetWindowHandle();
    CString user;
    CString typed;
    std::atomic<int> result{-1};
    std::thread worker(
        [&] { result = m_window->IsConnectionAvailable(window, window, "simhost", user, typed, TRUE, FALSE, -1); });
    const bool closed = PumpUntil([&] { return GetSignonDialogClosedTick() != closedBefore; }, 30000);
    // 11 s pass after the dialog closed while the sign-on is still held.
    clock.Jump(11000);
    const bool answered = PumpUntil([&] { return result >= 0; }, 30000);
    const bool stillHeld = m_window->GetConnectionInfo("simhost")->m_hSystem == 0;
    s_host->Control("releasesignon");
    // The sign-on ends on its own thread once the host answers; the test waits for it.
    PumpUntil([&] { return m_window->GetConnectionInfo("simhost")->m_hSystem != 0; }, 30000);
    worker.join();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(stillHeld) << "the worker gave up before the host answered";
    EXPECT_EQ(result, FALSE);
    SetSystemTypeSource(nullptr);
}
