// The whole wizard on the program's own page table against the simulated host: every page
// from Welcome to Finish by real clicks, and the unattended start from the auto-install
// files beside the installer. These tests write into the program's folder.
#include "InstallerPagesFixture.h"

#include "InstallWelcomePage.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPCMgr.h"
#include "globals.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <sys/stat.h>

namespace
{
// The whole wizard, every page of the program's table, from Welcome to Finish against the
// simulated host; the install status dialog (registered by the install run) is recorded.
class InstallerWholeWizardTest : public WithSuiteHost<InstallerPagesFixture>
{
protected:
    void SetUp() override
    {
        WithSuiteHost::SetUp();
        SetClientAccessProduct("4163-RW5");
        ASSERT_TRUE(m_dir.isValid());
        CInstallWizardSheet::SetStatusDialogRunner([this](CInstallWizardSheet& sheet)
                                                   { m_finished.push_back(*sheet.GetWizData()); });
    }
    struct Finished
    {
        Finished(const CVantrelWizData& data)
            : systems(data.m_vecSystems), components(data.m_vecComponents), clientDir(data.m_strClientDir),
              logDir(data.m_strLogDir), installType(data.m_nInstallType), user(data.m_strUser)
        {
        }
        std::vector<CString> systems;
        std::vector<CString> components;
        CString clientDir;
        CString logDir;
        int installType;
        CString user;
    };
    std::vector<Finished> m_finished;
    QTemporaryDir m_dir;
};

TEST_F(InstallerWholeWizardTest, FromWelcomeToFinishWithRealClicksOnEveryPage)
{
    QTemporaryDir images;
    for (const char* name : {"BAV7R2.savf", "VKV7R2.savf", "BAV7R3.savf", "VKV7R3.savf", "BAV7R4.savf", "VKV7R4.savf",
                             "BAV7R5.savf", "VKV7R5.savf", "BAV7R6.savf", "VKV7R6.savf"})
    {
        QFile file(images.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("savf");
    }
    m_commandLine.m_nInstallFrom = 2;
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ASSERT_EQ(ActiveTitle(host), "Welcome");
                  Type(*Active(host), IDC_WELCOME_PATH, images.path());
                  Click(*Active(host), IDC_WELCOME_RELOAD);
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "License Agreements");
                  AcceptAll(host);
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Options");
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Connections");
                  CWnd& connections = *Active(host);
                  Type(connections, IDC_SERVER_SYSTEM, CString(s_host->Settings().systemName).Q());
                  Type(connections, IDC_SERVER_USER, QString::fromStdString(s_host->User()));
                  Type(connections, IDC_SERVER_PASSWORD, QString::fromStdString(s_host->Password()));
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Transfer Options") << host.GetMessageText().ToStdString();
                  Click(*Active(host), IDC_FTP_CHECK_CONNECTION);
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Client Options");
                  TypeInto(static_cast<QComboBox*>(Control(*Active(host), IDC_CLIENT_PATH_FOLDER))->lineEdit(),
                           m_dir.filePath("client"));
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Summary");
                  Click(*host.GetSheet(), ID_WIZFINISH);
                  ASSERT_EQ(m_finished.size(), 1u) << host.GetMessageText().ToStdString();
              });
    ASSERT_EQ(m_finished.size(), 1u);
    const Finished& run = m_finished.front();
    EXPECT_EQ(run.systems, (std::vector<CString>{System()}));
    EXPECT_EQ(run.components.size(), 10u);
    EXPECT_EQ(run.installType, 0);
    EXPECT_EQ(run.clientDir, CString(m_dir.filePath("client")));
    EXPECT_EQ(run.logDir, CString(m_dir.filePath("client/setuplogs")));
    EXPECT_EQ(run.user, CString(s_host->User()).MakeUpper());
}

QByteArray AutoInstallLine(const QString& system, const QString& codes, const QString& alias)
{
    return (system.leftJustified(100) + QString("QSECOFR").leftJustified(10) + QString("/unused").leftJustified(128) +
            codes.leftJustified(20) + alias)
               .toUtf8() +
           "\r\n";
}

QByteArray SendOptionsLine(const QString& user, const QString& password)
{
    return (QString("options").leftJustified(100) + user.leftJustified(50) + password.leftJustified(20) +
            QString().leftJustified(10) + "00" + QString("image.zip").leftJustified(255) + QString().leftJustified(255) +
            "0")
               .toUtf8() +
           "\n";
}

TEST_F(InstallerWholeWizardTest, AnAutoInstallListStartsTheRunFromTheWelcomePage)
{
    // The images of every release the host may have, beside the installer.
    std::vector<std::unique_ptr<ProgramFolderFile>> images;
    for (const char* name : {"VKV7R2.savf", "VKV7R3.savf", "VKV7R4.savf", "VKV7R5.savf", "VKV7R6.savf"})
        images.push_back(std::make_unique<ProgramFolderFile>(name, "savf"));
    // The list's systems sign on with the default sign-on.
    const auto defaults = [](const CString& name, ConnectionInfo& info)
    {
        if (name != "DEFAULT_VANTREL_SIGNON")
            return false;
        info.userId = CString(s_host->User());
        info.password = CString(s_host->Password());
        return true;
    };
    // Whatever source an earlier run saved (the walk above saves a folder of the user's), the
    // list picks from the images of the installer's own folder.
    const CString system(s_host->Settings().systemName);
    struct Case
    {
        QByteArray list;
        mode_t optionsMode;
        std::vector<CString> systems;
        const char* user;
        const char* message;
    };
    const Case cases[] = {
        {"-- the demo host\r\n" + AutoInstallLine(system.Q(), "VK", "Demo"), 0600, {system + " (Demo)"},
         "INSTALLER", ""},
        {AutoInstallLine(system.Q(), "VK", "Demo"), 0644, {system + " (Demo)"}, "", "must be your own file with mode 0600"},
        {AutoInstallLine(system.Q(), "VK", "") + AutoInstallLine("nohost.invalid", "VK", "Lost"), 0600, {system}, "",
         "Cannot connect to system Lost using supplied system name, user ID, password file "},
    };
    for (const Case& c : cases)
    {
        m_finished.clear();
        const ProgramFolderFile list("VantrelAutoInstallSystemList.txt", c.list);
        const ProgramFolderFile options("VantrelAutoInstallSendOptions.txt", SendOptionsLine("INSTALLER", "secret"));
        ASSERT_EQ(::chmod(options.Path().toUtf8().constData(), c.optionsMode), 0);
        CInstallWizardSheetDlg dialog(&m_commandLine);
        installer_links::SetConnectionInfoRunner(defaults);
        CString message;
        RunWizard(dialog, [&](CInstallWizardSheetDlg& host) { message = host.GetMessageText(); });
        ASSERT_EQ(m_finished.size(), 1u) << c.list.toStdString() << " -> " << message.ToStdString();
        const Finished& run = m_finished.front();
        EXPECT_EQ(run.systems, c.systems) << message.ToStdString();
        ASSERT_EQ(run.components.size(), 1u) << message.ToStdString();
        EXPECT_EQ(run.components[0].Mid(3, 2), CString("VK"));
        EXPECT_EQ(run.user, CString(c.user));
        EXPECT_TRUE(message.Find(c.message) >= 0) << message.ToStdString();
        CConnectionRecords::RemoveAll();
    }
}
// A PC that never signed on: the list's systems sign on with the send options' user and
// password, and a wrong password reaches no run.
TEST_F(InstallerWholeWizardTest, WithoutADefaultSignOnTheSendOptionsSignTheListsSystemsOn)
{
    std::vector<std::unique_ptr<ProgramFolderFile>> images;
    for (const char* name : {"VKV7R2.savf", "VKV7R3.savf", "VKV7R4.savf", "VKV7R5.savf", "VKV7R6.savf"})
        images.push_back(std::make_unique<ProgramFolderFile>(name, "savf"));
    const CString system(s_host->Settings().systemName);
    const QString user = QString::fromStdString(s_host->User());
    struct Case
    {
        QString password;
        size_t runs;
        const char* message;
    };
    // The wrong password first: a session of the right one would be kept for the next.
    for (const Case& c : {Case{QStringLiteral("wrong"), 0, "Cannot connect to system Demo"},
                          Case{QString::fromStdString(s_host->Password()), 1, ""}})
    {
        m_finished.clear();
        // No session of an earlier run stands in for the sign-on.
        if (CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager())
            sessions->DisconnectAll(CString(), TRUE);
        CConnectionRecords::RemoveAll();
        const ProgramFolderFile list("VantrelAutoInstallSystemList.txt", AutoInstallLine(system.Q(), "VK", "Demo"));
        const ProgramFolderFile options("VantrelAutoInstallSendOptions.txt", SendOptionsLine(user, c.password));
        ASSERT_EQ(::chmod(options.Path().toUtf8().constData(), 0600), 0);
        CInstallWizardSheetDlg dialog(&m_commandLine);
        CString message;
        RunWizard(dialog, [&](CInstallWizardSheetDlg& host) { message = host.GetMessageText(); });
        ASSERT_EQ(m_finished.size(), c.runs) << message.ToStdString();
        EXPECT_TRUE(message.Find(c.message) >= 0) << message.ToStdString();
        if (c.runs == 0)
            continue;
        EXPECT_EQ(m_finished.front().systems, std::vector<CString>{system + " (Demo)"});
        EXPECT_EQ(m_finished.front().user, CString(user));
    }
    CConnectionRecords::RemoveAll();
}
} // namespace
