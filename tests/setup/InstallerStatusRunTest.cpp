#include "InstallerRunFixture.h"

#include "HttpServerFixture.h"
#include "InstallLogFile.h"
#include "Shell.h"

#include <QtCore/QFile>

TEST(InstallLogFileTest, ALineRepeatedWithItsLineEndIsWrittenOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        std::vector<CString> lines;
        QByteArray written;
    } cases[] = {
        {{"no end", "no end"}, "no end\nno end\n"},
        {{"with end\n", "with end\n"}, "with end\n"},
        {{"first", "first\n"}, "first\n"},
        {{"", "after empty", ""}, "after empty\n"},
    };
    for (const auto& test : cases)
    {
        const CString path(dir.filePath(QStringLiteral("setup.log")));
        {
            CInstallLogFile log;
            ASSERT_TRUE(log.Open(path));
            for (const CString& line : test.lines)
                log.WriteString(line);
        }
        QFile file(path.Q());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), test.written) << test.lines.front().GetString();
    }
    CInstallLogFile log;
    CString reason;
    EXPECT_FALSE(log.Open(CString(dir.filePath(QStringLiteral("missing/setup.log"))), &reason));
    EXPECT_FALSE(reason.IsEmpty());
}

namespace
{
class InstallRunTest : public InstallerRunFixture
{
};
} // namespace

// The rows a run lists and the ones it hands to workers, by install type, entries and slots.
TEST_F(InstallRunTest, RowsAndWorkersFollowTheInstallTypeTheEntriesAndTheSlots)
{
    const CString release = HostRelease();
    ASSERT_EQ(release.GetLength(), 3);
    const CString other = release == "740" ? "730" : "740";
    const CString version = "V" + release.Left(1) + "R" + release.Mid(1, 1) + "M0";
    const CString waiting = "Using " + Folder("image") + " images.  Please wait...";
    const CString done = "Installed successfully";
    struct Case
    {
        const char* name;
        int type;
        std::vector<CString> systems;
        std::vector<CString> components;
        CString slotCount;
        CString password;
        std::vector<Row> rows;
        size_t workers;
    };
    const CString system = System();
    const CString named = system + " (test)";
    const std::vector<Case> cases = {
        {"server only: the host's release, no date skipped, another release skipped",
         1,
         {system},
         {release + "BA250612", release + "VK250612", other + "GV250612", release + "ZG"},
         "10",
         Password(),
         {{system, version, "BA", done, 1}, {system, version, "VK", done, 1}},
         2},
        {"a system with a comment keeps it in its rows",
         1,
         {named},
         {release + "BA250612"},
         "10",
         Password(),
         {{named, version, "BA", done, 1}},
         1},
        {"no slots: nothing is handed on",
         1,
         {system},
         {release + "BA250612", release + "VK250612"},
         "0",
         Password(),
         {{system, version, "BA", waiting, 0}, {system, version, "VK", waiting, 0}},
         0},
        {"a wrong password fails the system's rows, none is handed on",
         1,
         {system},
         {release + "BA250612", release + "VK250612"},
         "10",
         "wrong1",
         {{system, "", "BA", "Unable to connect to the system using the username and password provided.", 2}},
         0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_workers.started.clear();
        std::vector<Row> rows;
        RunInstall(
            [&](CInstallWizardSheet&, CVantrelWizData& settings)
            {
                Prepare(settings, test.type);
                settings.m_vecSystems = test.systems;
                settings.m_vecComponents = test.components;
                settings.m_strMaxThreads = test.slotCount;
                settings.m_strPassword = test.password;
            },
            [&](CInstallStatusDlg& dialog, CInstallWizardSheet&)
            {
                PumpUntil([&] { return m_workers.StartedCount() == test.workers && m_workers.running == 0; });
                rows = Rows(dialog);
            });
        ASSERT_EQ(rows.size(), test.rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ(rows[i].system, test.rows[i].system) << i;
            EXPECT_EQ(rows[i].release, test.rows[i].release) << i;
            EXPECT_EQ(rows[i].component, NormalizeComponentName(test.rows[i].component)) << i;
            EXPECT_EQ(rows[i].status, test.rows[i].status) << i;
            EXPECT_EQ(rows[i].state, test.rows[i].state) << i;
        }
        EXPECT_EQ(m_workers.StartedCount(), test.workers);
        for (const InstallWorkerRequest& request : m_workers.started)
        {
            EXPECT_EQ(request.systemText, test.systems.front());
            EXPECT_GE(request.slot, 1);
        }
    }
}

TEST_F(InstallRunTest, TwoSlotsNeverRunMoreThanTwoWorkers)
{
    const CString release = HostRelease();
    RunInstall(
        [&](CInstallWizardSheet&, CVantrelWizData& settings)
        {
            Prepare(settings, 1);
            settings.m_vecSystems = {System() + " (one)", System() + " (two)"};
            settings.m_vecComponents = {release + "BA250612", release + "VK250612", release + "GV250612"};
            settings.m_strMaxThreads = "2";
            m_workers.hold = true;
        },
        [&](CInstallStatusDlg& dialog, CInstallWizardSheet& sheet)
        {
            // Two are held; the rest wait for a slot.
            ASSERT_TRUE(PumpUntil([&] { return m_workers.StartedCount() == 2; }));
            EXPECT_EQ(sheet.GetBusySlotCount(), 2);
            m_workers.Release();
            ASSERT_TRUE(PumpUntil([&] { return m_workers.StartedCount() == 6 && !sheet.IsRunInProgress(); }, 30000));
            for (const Row& row : Rows(dialog))
                EXPECT_EQ(row.state, 1) << row.system.GetString();
        },
        false);
    EXPECT_EQ(m_workers.mostAtOnce, 2);
    std::vector<int> slotNumbers;
    for (const InstallWorkerRequest& request : m_workers.started)
        slotNumbers.push_back(request.slot);
    for (int slot : slotNumbers)
        EXPECT_TRUE(slot == 1 || slot == 2) << slot;
}

// The buttons by selection and run state, the log buttons' targets, and Abort.
TEST_F(InstallRunTest, TheButtonsFollowTheSelectionAndAnAbortEndsTheRunForGood)
{
    const CString release = HostRelease();
    std::vector<std::string> opened;
    platform::SetDesktopOpener(
        [&](const std::string& target)
        {
            opened.push_back(target);
            return DWORD{0};
        });
    struct Viewed
    {
        CString name;
        CString user;
        CString number;
    };
    std::vector<Viewed> viewed;
    CInstallStatusDlg::SetJobLogViewer(
        [&](CVantrelRPC*, const CString& name, const CString& user, const CString& number, CString&)
        {
            viewed.push_back({name, user, number});
            return true;
        });
    ConnectionInfo record = CConnectionRecords::Get(System());
    record.userId = User();
    record.password = Password();
    CConnectionRecords::Store(System(), record);
    m_workers.job = "QZKMINSTBAKVDUSER   123456";
    RunInstall(
        [&](CInstallWizardSheet&, CVantrelWizData& settings)
        {
            Prepare(settings, 1);
            settings.m_vecSystems = {System() + " (test)"};
            settings.m_vecComponents = {release + "BA250612", release + "VK250612"};
            settings.m_strMaxThreads = "1";
        },
        [&](CInstallStatusDlg& dialog, CInstallWizardSheet& sheet)
        {
            ASSERT_EQ(dialog.GetRowCount(), 2);
            EXPECT_EQ(Text(dialog, CInstallStatusDlg::kAbortId), CString("Exit"));
            for (UINT id :
                 {CInstallStatusDlg::kJobLogId, CInstallStatusDlg::kSetupLogId, CInstallStatusDlg::kReinstallId})
                EXPECT_FALSE(Enabled(dialog, id)) << id;

            ClickRow(dialog, 0);
            EXPECT_TRUE(Enabled(dialog, CInstallStatusDlg::kSetupLogId));
            EXPECT_TRUE(Enabled(dialog, CInstallStatusDlg::kJobLogId));
            EXPECT_TRUE(Enabled(dialog, CInstallStatusDlg::kReinstallId));
            Click(dialog, CInstallStatusDlg::kSetupLogId);
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(CString(opened[0].c_str()), Folder("logs") + "/setup" + System() + "_BA.log");
            Click(dialog, CInstallStatusDlg::kJobLogId);
            ASSERT_EQ(viewed.size(), 1u);
            EXPECT_EQ(viewed[0].name, CString("QZKMINSTBA"));
            EXPECT_EQ(viewed[0].user, CString("KVDUSER"));
            EXPECT_EQ(viewed[0].number, CString("123456"));

            // A job of any other length has no log.
            for (const CString& job : {CString("QZKMINSTBAKVDUSER   12345"), CString("QZKMINSTBAKVDUSER   1234567")})
            {
                dialog.SetRowJob(dialog.GetRowText(0, 0), dialog.GetRowText(0, 1), "BA", job);
                Click(dialog, CInstallStatusDlg::kJobLogId);
                EXPECT_EQ(dialog.GetMessageText(), CString(CInstallStatusDlg::kNoJobLog));
            }
            EXPECT_EQ(viewed.size(), 1u);

            ClickRow(dialog, 1, Qt::ControlModifier);
            EXPECT_EQ(dialog.m_list.GetSelectedCount(), 2u);
            EXPECT_FALSE(Enabled(dialog, CInstallStatusDlg::kSetupLogId));
            EXPECT_FALSE(Enabled(dialog, CInstallStatusDlg::kJobLogId));
            EXPECT_TRUE(Enabled(dialog, CInstallStatusDlg::kReinstallId));

            // An unfinished row has no setup log yet.
            dialog.SetRowState(1, 0);
            ClickRow(dialog, 1);
            EXPECT_FALSE(Enabled(dialog, CInstallStatusDlg::kSetupLogId));

            // Reinstall the selected row with a worker held: the run is in progress.
            dialog.SetRowState(1, 1);
            m_workers.hold = true;
            Click(dialog, CInstallStatusDlg::kReinstallId);
            ASSERT_TRUE(PumpUntil([&] { return m_workers.StartedCount() == 3; }));
            EXPECT_EQ(m_workers.started.back().componentCode, CString("VK"));
            EXPECT_EQ(Text(dialog, CInstallStatusDlg::kAbortId), CString("Abort"));
            EXPECT_FALSE(Enabled(dialog, CInstallStatusDlg::kReinstallId));

            // Enter, Escape and the window's close do nothing while it runs.
            QWidget* window = dialog.GetWidget()->window();
            QTest::keyClick(window, Qt::Key_Return);
            QTest::keyClick(window, Qt::Key_Escape);
            window->close();
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog.IsWindowVisible());
            EXPECT_EQ(dialog.GetMessageText(), CString(CVantrelDlg::kInUse));

            Click(dialog, CInstallStatusDlg::kAbortId);
            EXPECT_TRUE(CInstallWizardSheet::IsAbortRequested());
            ASSERT_TRUE(PumpUntil([&] { return !sheet.IsRunInProgress() && !dialog.m_view.IsBusy(); }, 30000));
            EXPECT_EQ(m_workers.stopped, 1);
            EXPECT_EQ(dialog.GetRowText(1, 3), CString("Canceled"));
            EXPECT_EQ(Text(dialog, CInstallStatusDlg::kAbortId), CString("Exit"));
            ClickRow(dialog, 0);
            EXPECT_FALSE(Enabled(dialog, CInstallStatusDlg::kReinstallId));
        });
    platform::SetDesktopOpener({});
}

TEST_F(InstallRunTest, RowsAreFoundByTheirFirstThreeColumnsAndAClosedDialogEndsTheWizard)
{
    bool ended = false;
    RunInstall([&](CInstallWizardSheet&, CVantrelWizData& settings) { Prepare(settings, 1); },
               [&](CInstallStatusDlg& dialog, CInstallWizardSheet& sheet)
               {
                   EXPECT_EQ(dialog.FindRow("SYS1", "", "BA"), -1);
                   dialog.AddRow("SYS1", "", "BA");
                   dialog.AddRow("SYS1", "", "BA");
                   dialog.UpdateRow("SYS1", "", "BA", "first", 2);
                   EXPECT_EQ(dialog.GetRowText(0, 3), CString("first"));
                   EXPECT_EQ(dialog.GetRowState(0), 2);
                   EXPECT_EQ(dialog.GetRowText(1, 3), CString());
                   dialog.SetRowRelease("SYS1", "", "BA", "V7R4M0");
                   EXPECT_EQ(dialog.FindRow("SYS1", "V7R4M0", "BA"), 0);
                   EXPECT_EQ(dialog.FindRow("SYS1", "", "BA"), 1);
                   EXPECT_EQ(dialog.GetRowStatus("SYS1", "V7R4M0", "BA"), CString("first"));
                   EXPECT_EQ(dialog.GetRowStatus("SYS1", "V7R4M0", "VK"), CString());
                   dialog.UpdateRow("SYS2", "", "BA", "nothing", 1);
                   // The client row is found by either of the client's codes.
                   dialog.AddRow("LOCALPC", "", "GUI");
                   EXPECT_EQ(dialog.FindRow("LOCALPC", "", "CLIENT"), 2);
                   // Closing the window when nothing runs ends the installer.
                   CWnd* host = sheet.GetHostDialog();
                   dialog.GetWidget()->window()->close();
                   ended = PumpUntil([&] { return !dialog.IsWindowVisible() && !host->IsWindowVisible(); });
               });
    EXPECT_TRUE(ended);
    EXPECT_EQ(CInstallStatusDlg::GetActive(), nullptr);
}

TEST_F(InstallRunTest, AbortDuringADownloadCancelsItAndKeepsNoFile)
{
    if (!HttpServerFixture::SecureAvailable())
        GTEST_SKIP() << "no HTTPS server in this build";
    HttpServerFixture web(true);
    ASSERT_TRUE(web.Start());

    CVantrelPreferences::SetString("InstallImageSiteURL", CString(web.BaseUrl().c_str()) + "/images/", FALSE);
    CVantrelPreferences::SetString("InstallTrustedCertificates", CString(web.CertificateFile()), FALSE);
    const CString release = HostRelease();
    const std::string image =
        "/images/VKV" + release.Left(1).ToStdString() + "R" + release.Mid(1, 1).ToStdString() + ".savf";
    web.SetPage(image, HttpServerFixture::Page{200, std::string(100000, 'x'), 40000});
    CString progress;
    CString ended;
    int state = -1;
    RunInstall(
        [&](CInstallWizardSheet&, CVantrelWizData& settings)
        {
            Prepare(settings, 1);
            settings.m_nInstallFrom = 0;
            settings.m_vecSystems = {System()};
            settings.m_vecComponents = {release + "VK250612"};
        },
        [&](CInstallStatusDlg& dialog, CInstallWizardSheet& sheet)
        {
            ASSERT_TRUE(PumpUntil([&] { return dialog.GetRowText(0, 3).Left(18) == "Downloading file: "; }));
            progress = dialog.GetRowText(0, 3);
            Click(dialog, CInstallStatusDlg::kAbortId);
            ASSERT_TRUE(PumpUntil([&] { return !sheet.IsRunInProgress() && !dialog.m_view.IsBusy(); }, 30000));
            ended = dialog.GetRowText(0, 3);
            state = dialog.GetRowState(0);
        },
        false);
    EXPECT_NE(progress.Find(" received"), -1) << progress.GetString();
    EXPECT_EQ(ended, CString("Download canceled!"));
    EXPECT_EQ(state, 2);
    EXPECT_EQ(m_workers.StartedCount(), 0u);
    const QString name =
        QStringLiteral("VK") + CString("V" + release.Left(1) + "R" + release.Mid(1, 1)).Q() + QStringLiteral(".savf");
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("image/") + name)));
    for (const char* setting : {"InstallImageSiteURL", "InstallTrustedCertificates"})
        CVantrelPreferences::SetString(setting, CString(), FALSE);
}

// Reinstall hands on the selected server rows only, and installs the client again only
// when its row, the last, is selected.
TEST_F(InstallRunTest, ReinstallRunsTheSelectedRowsAndTheClientOnlyWhenItsRowIsSelected)
{
    const CString release = HostRelease();
    const QString clientLog = m_dir.filePath(QStringLiteral("logs/setupLOCALPC_CLIENT.log"));
    RunInstall(
        [&](CInstallWizardSheet&, CVantrelWizData& settings)
        {
            Prepare(settings, 0);
            settings.m_vecSystems = {System()};
            settings.m_vecComponents = {release + "BA250612"};
        },
        [&](CInstallStatusDlg& dialog, CInstallWizardSheet& sheet)
        {
            ASSERT_EQ(dialog.GetRowCount(), 2);
            EXPECT_EQ(dialog.GetRowText(1, 0), CString("LOCALPC"));
            EXPECT_EQ(dialog.GetRowText(1, 3), CString("Installed successfully"));
            ASSERT_EQ(m_workers.StartedCount(), 1u);
            const auto reinstall = [&](int row)
            {
                ClickRow(dialog, row);
                QFile::remove(clientLog);
                Click(dialog, CInstallStatusDlg::kReinstallId);
                ASSERT_TRUE(PumpUntil([&] { return sheet.IsRunInProgress() || !dialog.m_view.IsBusy(); }));
                ASSERT_TRUE(PumpUntil([&] { return !sheet.IsRunInProgress() && !dialog.m_view.IsBusy(); }, 30000));
            };
            // The server row alone: its worker again, no client install.
            reinstall(0);
            EXPECT_EQ(m_workers.StartedCount(), 2u);
            EXPECT_FALSE(QFile::exists(clientLog));
            // The client row alone: no worker, the client again.
            reinstall(1);
            EXPECT_EQ(m_workers.StartedCount(), 2u);
            EXPECT_TRUE(QFile::exists(clientLog));
            EXPECT_EQ(dialog.GetRowText(1, 3), CString("Installed successfully"));
            EXPECT_EQ(dialog.GetRowState(1), 1);
        });
}

namespace
{
int Deeper(int depth)
{
    if (depth == 0)
    {
        CInstallWizardSheet::LogCallStack();
        return 0;
    }
    // Not a tail call: each level keeps its frame.
    return Deeper(depth - 1) + 1;
}
} // namespace

TEST(InstallerCallStackTest, ADeepStackLogsItsSixteenInnermostFrames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    g_strLogFilePath.Set(CString(dir.filePath(QStringLiteral("debug.log"))));
    EXPECT_EQ(Deeper(24), 24);
    g_strLogFilePath.Set(CString());
    QFile file(dir.filePath(QStringLiteral("debug.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(lines[i].contains(QStringLiteral(" DEBUG   STACK[%1] ").arg(i))) << lines[i].toStdString();
}
