// The install settings and the wizard data: defaults from a fresh store, one run's values
// the next run's, the name tables, the folder helpers, and the subsystem and job-queue
// check against the demo host.
#include "InstallerHostTest.h"
#include "InstallerSignOn.h"
#include "InstallerTestFiles.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelWizData.h"
#include "WizardData.h"
#include "globals.h"

#include "PumpUntil.h"
#include "Registry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <gtest/gtest.h>

namespace
{
const char* const kGeneral = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings";

void ForgetStoredSettings()
{
    RegDeleteTreeA(HKEY_CURRENT_USER, kGeneral);
    CVantrelPreferences::ClearCaches();
}

// The main window the installer's message box logs for while it exists.
class LoggingMainWindow : public IInstallMainWindow
{
public:
    LoggingMainWindow() { installer_links::SetMainWindow(this); }
    ~LoggingMainWindow() override { installer_links::SetMainWindow(nullptr); }
    HWND GetSafeHwnd() const override { return nullptr; }
    void SetError(const CString&, int) override {}
    BOOL IsBusy() const override { return FALSE; }
};
} // namespace

TEST(InstallSettingsTest, AFreshStoreGivesTheDefaultsAndOneRunsValuesStartTheNext)
{
    ForgetStoredSettings();
    {
        CWizardData fresh;
        EXPECT_EQ(fresh.m_strTransferMethod, "WININET (unsecure)");
        EXPECT_EQ(fresh.m_strTransferPort, "0");
        EXPECT_EQ(fresh.m_strSSLProtocol, "Tls12");
        EXPECT_EQ(fresh.m_strPuttyDir, "C:\\putty");
        EXPECT_EQ(fresh.m_strSSHKeyFile, "C:\\users\\" + GetWindowsUserName() + "\\.ssh\\id_rsa.pub");
        EXPECT_EQ(fresh.m_strVKQueueName, "QZKMVK");
        EXPECT_EQ(fresh.m_strVKQueueLib, "QGPL");
        EXPECT_EQ(fresh.m_strVKSubsystemName, "QZKMVK");
        EXPECT_EQ(fresh.m_strVKSubsystemLib, "QSYS");
        EXPECT_EQ(fresh.m_strVKSubsystemPool, "1");
        EXPECT_EQ(fresh.m_strMaxThreads, "10");
        EXPECT_EQ(fresh.m_strASPLimit, "90");
        EXPECT_EQ(fresh.m_nInstallFrom, 1);
        EXPECT_EQ(fresh.m_bUseDefaultSettings, 1);
        EXPECT_EQ(fresh.m_bCreateShortcuts, 1);
        EXPECT_EQ(fresh.m_bClearLibraries, 1);
        EXPECT_EQ(fresh.m_bCreateUserProfile, 0);
        EXPECT_EQ(fresh.m_bAdvanced, 0);
        EXPECT_EQ(fresh.m_strClientDir, GetLastInstallDirectory());
        CString client = fresh.m_strClientDir;
        client.TrimRight("\\/");
        EXPECT_EQ(fresh.m_strLogDir, client + "\\setuplogs");
        // The log folder is made in its mapped place.
        EXPECT_TRUE(QFileInfo(MapInstallerPath(fresh.m_strLogDir).Q()).isDir());

        // Texts as the user gave them, judged where they are used.
        fresh.m_strTransferMethod = "SSH (SCP.exe)";
        fresh.m_strMaxThreads = "abc";
        fresh.m_strSSLProtocol = "tls12";
        fresh.m_strTransferPort = "99999";
        fresh.m_bClearLibraries = 0;
        fresh.m_bAdvanced = 1;
        fresh.m_strUser = "QSECOFR";
        fresh.m_strPassword = "secret";
    }
    CVantrelPreferences::ClearCaches();
    CWizardData next;
    EXPECT_EQ(next.m_strTransferMethod, "SSH (SCP.exe)");
    EXPECT_EQ(next.m_strMaxThreads, "abc");
    EXPECT_EQ(next.m_strSSLProtocol, "tls12");
    EXPECT_EQ(next.GetSSLProtocolValue(), "0");
    EXPECT_EQ(next.m_strTransferPort, "99999");
    EXPECT_EQ(next.m_bAdvanced, 1);
    // InstallCLRLIB was saved as 0, but every run starts with 1.
    EXPECT_EQ(CVantrelPreferences::GetInt("InstallCLRLIB", 1), 0);
    EXPECT_EQ(next.m_bClearLibraries, 1);
    // The user and password are never saved.
    EXPECT_TRUE(next.m_strUser.IsEmpty());
    EXPECT_TRUE(next.m_strPassword.IsEmpty());
    EXPECT_EQ(CVantrelPreferences::GetString("InstallSSHKey", ""), next.m_strSSHKeyFile);
}

TEST(InstallSettingsTest, MethodAndProtocolTables)
{
    const char* const methods[] = {"WININET (unsecure)", "SSL (passive)", "SSL (active)",
                                   "SSH (PSCP.exe)",     "SSH (SCP.exe)", "DISABLED"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GetInstallTransferMethodName(i), methods[i]);
    EXPECT_EQ(GetInstallTransferMethodName(-1), "");
    EXPECT_EQ(GetInstallTransferMethodName(6), "");

    ForgetStoredSettings();
    CWizardData data;
    const std::pair<const char*, const char*> protocols[] = {{"Ssl2", "12"},    {"Ssl3", "48"}, {"Tls", "192"},
                                                             {"Tls11", "768"},  {"Tls12", "3072"},
                                                             {"tls12", "0"},    {"TLS12", "0"}, {"", "0"}};
    for (const auto& [name, value] : protocols)
    {
        data.m_strSSLProtocol = name;
        EXPECT_EQ(data.GetSSLProtocolValue(), value) << name;
    }
}

TEST(InstallSettingsTest, EnsureDirectoryExistsMakesEveryLevelOfTheTrimmedPath)
{
    LoggingMainWindow main;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CString nested = CString(root.filePath(QStringLiteral("a/b/c")));
    EXPECT_TRUE(EnsureDirectoryExists(nested + "  ", TRUE));
    EXPECT_TRUE(QFileInfo(nested.Q()).isDir());
    EXPECT_FALSE(QFileInfo(nested.Q() + QStringLiteral("  ")).exists());

    // Below a file no folder can be made: asked, FALSE with the report in the log; not
    // asked, TRUE whatever came of it.
    QFile file(root.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const CString blocked = CString(root.filePath(QStringLiteral("plain/sub")));
    QTemporaryDir logs;
    g_strLogFilePath.Set(CString(logs.filePath(QStringLiteral("debug.log"))));
    EXPECT_FALSE(EnsureDirectoryExists(blocked, TRUE));
    EXPECT_TRUE(EnsureDirectoryExists(blocked, FALSE));
    const QByteArray log = ReadDebugLog();
    g_strLogFilePath.Set(CString());
    EXPECT_TRUE(log.contains("The directory specified does not exist, create it now?"));
    EXPECT_TRUE(log.contains(("Unable to create directory " + blocked).GetString()));
}

TEST(InstallSettingsTest, TheFolderBrowserStartsAtTheFolderAndGivesNothingWhenCancelled)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QString shown;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                         {
                             answer.stop();
                             shown = dialog->directory().absolutePath();
                             dialog->reject();
                         }
                     });
    answer.start();
    EXPECT_EQ(BrowseForFolder(nullptr, CString(root.path()), "Client folder"), "");
    EXPECT_EQ(shown, QDir(root.path()).absolutePath());
}

TEST(InstallWizardDataTest, SubmitOptionsHaveTheirDefaultsAndAreWrittenBack)
{
    ForgetStoredSettings();
    {
        CVantrelWizData data(nullptr, CString());
        EXPECT_EQ(data.m_iRelease, 730);
        EXPECT_EQ(data.m_strJobD, "RUZEDUD");
        EXPECT_EQ(data.m_strJobDLib, "QZKMGUI");
        EXPECT_EQ(data.m_strSbmUser, "*CURRENT");
        EXPECT_EQ(data.m_strSbmJob, "*JOBD");
        EXPECT_EQ(data.m_strAlwMltThd, "*JOBD");
        EXPECT_EQ(data.m_strSplfAcn, "*CURRENT");
        data.m_strJobD = "MYJOBD";
        data.m_strSysLibl = "*SYSVAL";
    }
    CVantrelPreferences::ClearCaches();
    EXPECT_EQ(CVantrelPreferences::GetString("SBMJOB_JOBD", ""), "MYJOBD");
    EXPECT_EQ(CVantrelPreferences::GetString("SBMJOB_SYSLIBL", ""), "*SYSVAL");
    EXPECT_EQ(CVantrelPreferences::GetString("SBMJOB_USER", ""), "*CURRENT");
    CVantrelWizData again(nullptr, CString());
    EXPECT_EQ(again.m_strJobD, "MYJOBD");
}

class InstallWizardDataHostTest : public InstallerHostTest
{
};

TEST_F(InstallWizardDataHostTest, TheSubsystemAndJobQueueCheckGivesItsThreeTextsOnTheDemoHost)
{
    LoggingMainWindow main;
    std::vector<ULONG> signedOn;
    installer_links::SetSignOnRunner([&](const CString& system, int, CString& user, CString& password, HWND) {
        user = CString(s_host->User());
        password = CString(s_host->Password());
        const ULONG object = SignOnToHost(system, user, password);
        if (object)
            signedOn.push_back(object);
        return object;
    });
    CVantrelRPCMgr sessions;
    CVantrelDBConnectionMap::SetSessionManager(&sessions);
    ForgetStoredSettings();
    const CString system(s_host->Settings().systemName);
    CVantrelWizData data(nullptr, system);
    data.m_strJobQueueLib = "QGPL";
    data.m_strJobQueue = "QZKMVK";
    EXPECT_TRUE(data.CheckSubsystemAndJobQueue());

    struct Case
    {
        const char* subsystem;
        const char* queue;
        const char* text;
    };
    const Case cases[] = {
        {"NOSUCHSBS", "QZKMVK", "The subsystem 'QSYS/NOSUCHSBS' does not exist.  Reinstall server builds."},
        {"QZKMVK", "NOSUCHQ", "The job queue 'QGPL/NOSUCHQ' does not exist.  Reinstall server builds."},
    };
    for (const Case& each : cases)
    {
        data.m_strVKSubsystemName = each.subsystem;
        data.m_strJobQueue = each.queue;
        EXPECT_FALSE(data.CheckSubsystemAndJobQueue()) << each.text;
        EXPECT_TRUE(ReadDebugLog().contains(each.text)) << each.text;
    }
    // Inactive: the question is answered OK, so nothing starts.
    ASSERT_EQ(s_host->Control("endsubsystem QSYS/QZKMVK"), "ok");
    data.m_strVKSubsystemName = "QZKMVK";
    data.m_strJobQueue = "QZKMVK";
    EXPECT_FALSE(data.CheckSubsystemAndJobQueue());
    const QByteArray log = ReadDebugLog();
    EXPECT_TRUE(log.contains("The subsystem 'QSYS/QZKMVK' is not active.  Start it?"));
    EXPECT_TRUE(log.contains("The subsystem 'QSYS/QZKMVK' is not active.  Unable to start any collections until this "
                             "subsystem is started."));
    EXPECT_FALSE(data.CheckSubsystemAndJobQueue());
    CVantrelDBConnectionMap::SetSessionManager(nullptr);
    sessions.DisconnectAll(system, TRUE);
    installer_links::SetSignOnRunner({});
    for (ULONG object : signedOn)
        fklCO_DeleteSystem(object);
}
