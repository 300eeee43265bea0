// The installer's start-up and exit: the program run as a user starts it, the wizard
// dialog that InitInstance runs closed by a real close, and the start-up threads that
// exit waits for.
#include "InstallerTestFiles.h"
#include "VantrelMFCVisualManager.h"
#include "VantrelSetupApp.h"

#include "CDialog.h"
#include "ChildProcess.h"
#include "InstallerLinks.h"
#include "PlatformLog.h"
#include "PumpUntil.h"
#include "ResourceSet.h"
#include "VantrelCmdLineInfo.h"
#include "WindowStyles.h"
#include "globals.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
const QRegularExpression kLogName(
    QStringLiteral("^installVantreldebug_C\\d{5}\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{3}\\.log$"));

// The one debug log of a data folder's run, empty when there is none or more than one.
QString OnlyLog(const QString& dataFolder)
{
    const QStringList logs = QDir(dataFolder).entryList({QStringLiteral("installVantreldebug_*")}, QDir::Files);
    return logs.size() == 1 ? QDir(dataFolder).filePath(logs.front()) : QString();
}

// A stand-in for the wizard dialog: one Cancel button.
class TestWizardDialog : public CDialog
{
public:
    INT_PTR DoModal() override
    {
        resources::DialogTemplate dialog;
        dialog.rect = RECT{0, 0, 160, 60};
        dialog.caption = QStringLiteral("Vantrel for Halvos installation");
        dialog.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
        dialog.controls.push_back(
            resources::DialogControlTemplate{IDCANCEL, QStringLiteral("Button"), QStringLiteral("Cancel"),
                                             WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, RECT{100, 40, 150, 54}});
        if (!CreateFromTemplate(dialog, nullptr, true))
            return -1;
        return RunModalLoop();
    }
};

TEST(InstallerProgram, StartsFromItsCommandLineAndWritesItsDebugLog)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString data = root.filePath(QStringLiteral("data"));
    const QStringList environment = {QStringLiteral("XDG_DATA_HOME=") + data,
                                     QStringLiteral("XDG_CONFIG_HOME=") + root.filePath(QStringLiteral("config")),
                                     QStringLiteral("XDG_RUNTIME_DIR=") + root.filePath(QStringLiteral("run")),
                                     // The desktop folder under the child's own home, not the user's.
                                     QStringLiteral("HOME=") + root.path()};
    const QString program = ProgramPath(QStringLiteral("InstallVantrel"));
    const ChildResult run =
        RunChild(program, {"-SILENT", "hidegui", "installfrom=abc", "installdir=/home/u/My Dir"}, 60000, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString log = OnlyLog(data + QStringLiteral("/KVD/Vantrel"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(kLogName.match(QFileInfo(log).fileName()).hasMatch()) << log.toStdString();
    const QByteArray text = ReadFileBytes(log);
    EXPECT_TRUE(text.contains(" DEBUG Creating UI\r\n")) << text.toStdString();
    for (const char* tag : {" INFO  ", " SQLIF ", " RPCIF ", " FTPIF "})
        EXPECT_FALSE(text.contains(tag)) << tag;

    // A second run writes a file of its own.
    ASSERT_EQ(RunChild(program, {"-SILENT"}, 60000, environment).exitCode, 0);
    EXPECT_EQ(QDir(data + QStringLiteral("/KVD/Vantrel")).entryList({QStringLiteral("installVantreldebug_*")}).size(),
              2);
}

TEST(InstallerApplication, RunsTheWizardDialogUntilTheUserClosesIt)
{
    CVantrelSetupApp app;
    CVantrelCmdLineInfo seen;
    bool closedByUser = false;
    bool programsLook = false;
    INT_PTR result = 0;
    installer_links::SetWizardDialogRunner(
        [&](CVantrelCmdLineInfo& commandLine) -> INT_PTR
        {
            seen = commandLine;
            CMFCVisualManager* look = CMFCVisualManager::GetInstance();
            programsLook = look && look->IsKindOf(RUNTIME_CLASS(CVantrelMFCVisualManager));
            TestWizardDialog dialog;
            QTimer closer;
            closer.setInterval(20);
            QObject::connect(&closer, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* widget = dialog.GetWidget();
                                 if (!closedByUser && widget && widget->window()->isVisible())
                                 {
                                     closedByUser = true;
                                     widget->window()->close();
                                 }
                             });
            closer.start();
            result = dialog.DoModal();
            return result;
        });
    EXPECT_EQ(app.InitInstance(), TRUE);
    installer_links::SetWizardDialogRunner(nullptr);
    EXPECT_TRUE(closedByUser);
    EXPECT_TRUE(programsLook) << "the wizard draws through the program's visual manager";
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(seen.m_nRunMode, CVantrelCmdLineInfo::RunInteractive);
    EXPECT_EQ(seen.m_nInstallFrom, -1);
    // This test program's folder holds no "InstallVantrel".
    if (!QFile::exists(QDir::current().filePath(QStringLiteral("InstallVantrel"))))
    {
        EXPECT_TRUE(g_strInstallerBuildStamp.IsEmpty());
    }

    const CString path = g_strLogFilePath.Get();
    EXPECT_TRUE(path.Q().startsWith(GetAppDataDir().Q() + QLatin1Char('/')));
    EXPECT_TRUE(kLogName.match(QFileInfo(path.Q()).fileName()).hasMatch()) << path;
    EXPECT_TRUE(ReadFileBytes(path.Q()).contains(" DEBUG Creating UI\r\n"));
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_TRUE(g_bClosing.load());
}

// Start-up thread procedures: one that ends once the program closes, one that hangs.
std::atomic<bool> g_releaseStalled{false};
std::promise<void>* g_stalledDone = nullptr;
UINT EndsWhenClosing(LPVOID ended)
{
    while (!g_bClosing.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    static_cast<std::atomic<bool>*>(ended)->store(true);
    return 0;
}
UINT Stalls(LPVOID)
{
    while (!g_releaseStalled.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    g_stalledDone->set_value();
    return 0;
}

TEST(InstallerExit, WaitsForEachStartupThreadAtMostFiveSeconds)
{
    std::mutex outputMutex;
    std::vector<std::string> output;
    platform::SetDebugOutputSink(
        [&](const std::string& text)
        {
            std::lock_guard lock(outputMutex);
            output.push_back(text);
        });
    std::promise<void> stalledDone;
    g_stalledDone = &stalledDone;
    std::atomic<bool> ended{false};
    ASSERT_TRUE(CVantrelSetupApp::StartStartupThread(&Stalls, nullptr));
    ASSERT_TRUE(CVantrelSetupApp::StartStartupThread(&EndsWhenClosing, &ended));
    EXPECT_EQ(CVantrelSetupApp::StartupThreadCount(), 2u);

    CVantrelSetupApp app;
    QElapsedTimer timer;
    timer.start();
    app.ExitInstance();
    const qint64 elapsed = timer.elapsed();
    platform::SetDebugOutputSink(nullptr);

    EXPECT_GE(elapsed, 4900);
    EXPECT_LT(elapsed, 9000);
    EXPECT_TRUE(ended.load());
    EXPECT_EQ(CVantrelSetupApp::StartupThreadCount(), 0u);
    {
        std::lock_guard lock(outputMutex);
        EXPECT_EQ(output, std::vector<std::string>{"Warning: startup thread did not exit in time\n"});
    }
    g_releaseStalled = true;
    EXPECT_EQ(stalledDone.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}
} // namespace
