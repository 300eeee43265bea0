#pragma once
// The install run through the real wizard and status dialog: the test fills the settings,
// walks to the last page and clicks Finish; a step then drives the status dialog once the
// run has ended. Install workers are recording doubles that hold until released and then
// set their row's result.
#include "ConnectionRecords.h"
#include "HostSimFixture.h"
#include "InstallStatusDlg.h"
#include "InstallerWizardFixture.h"
#include "ListCtrlView.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "fklco.h"
#include "globals.h"

#include <QtCore/QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// What the recording workers saw, shared by every worker of a test.
struct WorkerLog
{
    std::mutex lock;
    std::condition_variable released;
    bool hold = false;
    std::vector<InstallWorkerRequest> started;
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<int> stopped{0};
    // The job a worker shows on its row, and the row's final text and state.
    CString job;
    CString finalText = "Installed successfully";
    int finalState = 1;

    void Release()
    {
        const std::lock_guard<std::mutex> guard(lock);
        hold = false;
        released.notify_all();
    }
    size_t StartedCount()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return started.size();
    }
};

class RecordingInstallWorker : public IInstallWorker
{
public:
    RecordingInstallWorker(const InstallWorkerRequest& request, WorkerLog& log) : m_request(request), m_log(log) {}
    ~RecordingInstallWorker() override
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool Start() override
    {
        m_running = true;
        m_thread = std::thread([this] { Run(); });
        return true;
    }
    bool IsRunning() const override { return m_running; }
    void RequestStop() override
    {
        m_stop = true;
        const std::lock_guard<std::mutex> guard(m_log.lock);
        m_log.released.notify_all();
    }
    bool HasEnded() const override { return m_ended || !m_thread.joinable(); }

private:
    void Run()
    {
        const int now = ++m_log.running;
        for (int most = m_log.mostAtOnce; now > most && !m_log.mostAtOnce.compare_exchange_weak(most, now);)
        {
        }
        {
            std::unique_lock<std::mutex> guard(m_log.lock);
            m_log.started.push_back(m_request);
            m_log.released.wait(guard, [this] { return !m_log.hold || m_stop; });
        }
        CInstallStatusDlg* dialog = CInstallStatusDlg::GetActive();
        const CString name = NormalizeComponentName(m_request.componentCode);
        for (int row = 0; dialog && row < dialog->GetRowCount(); ++row)
            if (dialog->GetRowText(row, 0) == m_request.systemText && dialog->GetRowText(row, 2) == name)
            {
                const CString release = dialog->GetRowText(row, 1);
                if (!m_log.job.IsEmpty())
                    dialog->SetRowJob(m_request.systemText, release, m_request.componentCode, m_log.job);
                if (m_stop)
                    dialog->UpdateRow(m_request.systemText, release, m_request.componentCode, "Canceled", 2);
                else
                    dialog->UpdateRow(m_request.systemText, release, m_request.componentCode, m_log.finalText,
                                      m_log.finalState);
                break;
            }
        if (m_stop)
            ++m_log.stopped;
        --m_log.running;
        m_running = false;
        m_request.sheet->ReleaseWorkerSlot(this);
        m_ended = true;
    }

    InstallWorkerRequest m_request;
    WorkerLog& m_log;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
};

class InstallerRunFixture : public InstallerWizardFixture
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
        CInstallStatusDlg::RegisterAsStatusDialog();
        installer_links::SetInstallWorkerMaker(
            [this](const InstallWorkerRequest& request)
            { return std::make_unique<RecordingInstallWorker>(request, m_workers); });
        QDir().mkpath(m_dir.filePath(QStringLiteral("image")));
    }
    void TearDown() override
    {
        m_workers.Release();
        installer_links::SetInstallWorkerMaker({});
        CInstallStatusDlg::SetJobLogViewer({});
        CConnectionRecords::RemoveAll();
        g_strLogFilePath.Set(CString());
        InstallerWizardFixture::TearDown();
    }

    static CString System() { return CString(s_host->Settings().systemName); }
    static CString User() { return CString(s_host->User()); }
    static CString Password() { return CString(s_host->Password()); }
    // The host's release code ("750"), from a check of its user and password.
    static CString HostRelease()
    {
        FKLHANDLE object = 0;
        if (fklCO_CreateSystem(System().GetString(), &object) != FKL_OK)
            return CString();
        fklCO_VerifyUserIDPassword(object, User().GetString(), Password().GetString(), 0);
        fklCO_DeleteSystem(object);
        return GetHostReleaseCode(System());
    }
    CString Folder(const char* name) const { return CString(m_dir.filePath(QString::fromUtf8(name))); }

    // Settings of a run: the host's user and password, the test's folders, images from a
    // folder, ten slots.
    void Prepare(CVantrelWizData& settings, int installType)
    {
        settings.m_nInstallType = installType;
        settings.m_strUser = User();
        settings.m_strPassword = Password();
        settings.m_nInstallFrom = 1;
        settings.m_strInstallFromPath = Folder("image");
        settings.m_strLogDir = Folder("logs");
        settings.m_strClientDir = Folder("client");
        settings.m_strMaxThreads = "10";
        settings.m_bCreateShortcuts = 0;
        settings.m_vecSystems.clear();
        settings.m_vecComponents.clear();
    }

    // Fills the settings on the wizard, walks to its last page and clicks Finish; the step
    // runs on the status dialog once the first run has ended. Exit is clicked after it.
    void RunInstall(const std::function<void(CInstallWizardSheet&, CVantrelWizData&)>& fill,
                    const std::function<void(CInstallStatusDlg&, CInstallWizardSheet&)>& step,
                    bool waitForTheRunsEnd = true)
    {
        CVantrelCmdLineInfo commandLine;
        CInstallWizardSheetDlg host(&commandLine);
        bool stepped = false;
        RunWizard(host,
                  [&](CInstallWizardSheetDlg& dialog)
                  {
                      CInstallWizardSheet& sheet = *dialog.GetSheet();
                      sheet.m_strImageFolder = Folder("image") + "/";
                      fill(sheet, *sheet.GetWizData());
                      Click(sheet, ID_WIZNEXT);
                      Click(sheet, ID_WIZNEXT);
                      ASSERT_EQ(ActiveTitle(dialog), CString("Last"));
                      QTimer watch;
                      watch.setInterval(20);
                      QObject::connect(&watch, &QTimer::timeout,
                                       [&]
                                       {
                                           CInstallStatusDlg* status = CInstallStatusDlg::GetActive();
                                           if (stepped || !status || !status->IsWindowVisible())
                                               return;
                                           if (waitForTheRunsEnd &&
                                               (sheet.IsRunInProgress() || status->m_view.IsBusy()))
                                               return;
                                           stepped = true;
                                           watch.stop();
                                           step(*status, sheet);
                                           if (CInstallStatusDlg::GetActive() && status->IsWindowVisible())
                                           {
                                               m_workers.Release();
                                               PumpUntil([&] { return !sheet.IsRunInProgress(); }, 30000);
                                               Click(*status, CInstallStatusDlg::kAbortId);
                                           }
                                       });
                      watch.start();
                      Click(sheet, ID_WIZFINISH);
                  });
        EXPECT_TRUE(stepped);
    }

    struct Row
    {
        CString system;
        CString release;
        CString component;
        CString status;
        int state = 0;
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Rows(CInstallStatusDlg& dialog)
    {
        std::vector<Row> rows;
        for (int row = 0; row < dialog.GetRowCount(); ++row)
            rows.push_back(Row{dialog.GetRowText(row, 0), dialog.GetRowText(row, 1), dialog.GetRowText(row, 2),
                               dialog.GetRowText(row, 3), dialog.GetRowState(row)});
        return rows;
    }
    static void ClickRow(CInstallStatusDlg& dialog, int row, Qt::KeyboardModifiers modifiers = {})
    {
        auto* table = dynamic_cast<ListCtrlView*>(dialog.m_list.GetWidget());
        ASSERT_NE(table, nullptr);
        const QModelIndex index = table->model()->index(row, 0);
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, table->visualRect(index).center());
        QCoreApplication::processEvents();
    }
    static bool Enabled(CInstallStatusDlg& dialog, UINT id)
    {
        CWnd* button = dialog.GetDlgItem(static_cast<int>(id));
        return button && button->IsWindowEnabled();
    }
    static CString Text(CInstallStatusDlg& dialog, UINT id)
    {
        CString text;
        if (CWnd* button = dialog.GetDlgItem(static_cast<int>(id)))
            button->GetWindowText(text);
        return text;
    }

    static inline HostSimFixture* s_host = nullptr;
    QTemporaryDir m_dir;
    WorkerLog m_workers;
};
