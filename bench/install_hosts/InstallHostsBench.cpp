// The parallel server install benchmark: see CMakeLists.txt. VANTREL_BENCH_INSTALL_OBJECTS
// changes how many data areas the support tools library carries (default 200).
#include "BenchFolders.h"
#include "HostSimFixture.h"
#include "InstallThread.h"
#include "InstallerHostSignOn.h"
#include "InstallWorkerLinks.h"
#include "InstallerLinks.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
const char* const kName = "install_hosts";
constexpr int kHosts = 8;

std::vector<std::unique_ptr<HostSimFixture>> g_hosts;

HostSimFixture* HostOf(const CString& system)
{
    for (const auto& host : g_hosts)
        if (CString(host->Settings().systemName).CompareNoCase(system) == 0)
            return host.get();
    return nullptr;
}

class Rows : public IInstallStatusRows
{
public:
    explicit Rows(CVantrelRPCMgr& sessions) : m_sessions(sessions) {}
    void UpdateRow(const CString& system, const CString&, const CString&, const CString& text, int state) override
    {
        std::lock_guard lock(m_mutex);
        m_final[system] = {text, state};
    }
    void SetRowJob(const CString&, const CString&, const CString&, const CString&) override {}
    CString GetRowStatus(const CString& system, const CString&, const CString&) override
    {
        std::lock_guard lock(m_mutex);
        return m_final[system].first;
    }
    void UpdateButtons() override {}
    void ReleaseWorkerSlot(const CString& system, int number) override { m_sessions.Disconnect(system, number, TRUE); }
    bool AllInstalled(const std::vector<CString>& systems)
    {
        std::lock_guard lock(m_mutex);
        bool all = true;
        for (const CString& system : systems)
            if (m_final[system].second != 1)
            {
                std::fprintf(stderr, "%s: %s: %s\n", kName, system.GetString(), m_final[system].first.GetString());
                all = false;
            }
        return all;
    }

private:
    CVantrelRPCMgr& m_sessions;
    std::mutex m_mutex;
    std::map<CString, std::pair<CString, int>> m_final;
};

// A command on a session of the bench's own; true when it ran without an error.
bool Run(CVantrelRPCMgr& sessions, const CString& system, const CString& command)
{
    CString error;
    CVantrelRPC* session =
        sessions.GetConnection(system, static_cast<CWnd*>(nullptr), error, 99, CString(), CString(), 0, TRUE);
    return session && session->RunCommand(system, command, TRUE) == 0;
}

// The support tools image saved on the host, then its library deleted there.
bool MakeImage(CVantrelRPCMgr& sessions, const HostSimFixture& host, const QString& folder, int objects)
{
    const CString system(host.Settings().systemName);
    if (!Run(sessions, system, "QSYS/CRTLIB QZGTOOLS"))
        return false;
    for (int i = 0; i < objects; ++i)
        if (!Run(sessions, system,
                 CString::Formatted("QSYS/CRTDTAARA DTAARA(QZGTOOLS/QGV%05d) TYPE(*CHAR) LEN(100) VALUE('%d')", i, i)))
            return false;
    if (!Run(sessions, system, "QSYS/CRTSAVF FILE(QGPL/ZGIMAGE)") ||
        !Run(sessions, system, "QSYS/SAVLIB LIB(QZGTOOLS) DEV(*SAVF) SAVF(QGPL/ZGIMAGE)"))
        return false;
    QFile stream(host.IfsDirectory() + QStringLiteral("/QSYS.LIB/QGPL.LIB/ZGIMAGE.SAVF"));
    if (!stream.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = stream.readAll();
    QFile image(folder + QStringLiteral("/ZGV7R5.savf"));
    QFile sums(folder + QStringLiteral("/SHA256SUMS"));
    if (!image.open(QIODevice::WriteOnly) || image.write(bytes) != bytes.size() ||
        !sums.open(QIODevice::WriteOnly))
        return false;
    sums.write(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "  ZGV7R5.savf\n");
    return Run(sessions, system, "QSYS/DLTF FILE(QGPL/ZGIMAGE)") && Run(sessions, system, "QSYS/DLTLIB QZGTOOLS");
}

// Installs the support tools on the hosts, one worker each with its host's settings, all
// started together as the install run starts its slots; the seconds taken.
double Install(CVantrelRPCMgr& sessions, const std::vector<std::pair<CString, CVantrelWizData*>>& hosts, bool& ok)
{
    Rows rows(sessions);
    std::vector<std::shared_ptr<InstallWorkerControl>> workers;
    std::vector<CString> systems;
    QElapsedTimer timer;
    timer.start();
    for (const auto& [system, settings] : hosts)
    {
        InstallThreadRequest request;
        request.systemText = system;
        request.component = "ZG";
        request.threadNumber = static_cast<int>(workers.size()) + 1;
        request.settings = settings;
        request.status = &rows;
        request.sessions = &sessions;
        systems.push_back(system);
        workers.push_back(CInstallThread::Start(request));
    }
    for (const auto& worker : workers)
        ok = worker && WaitForSingleObject(worker->thread, 600000) == WAIT_OBJECT_0 && ok;
    const double seconds = timer.nsecsElapsed() / 1e9;
    ok = rows.AllInstalled(systems) && ok;
    return seconds;
}
} // namespace

int main(int argc, char* argv[])
{
    BenchFolders folders;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!folders.IsReady())
        return 1;
    const char* objectsText = std::getenv("VANTREL_BENCH_INSTALL_OBJECTS");
    const int objects = objectsText ? std::atoi(objectsText) : 200;
    // Hosts 0 to 7 are installed together, host 8 makes the image and takes a first
    // install that warms the process, host 9 is installed alone.
    for (int i = 0; i < kHosts + 2; ++i)
    {
        HostSimFixture::Options options;
        options.systemName = QStringLiteral("insthost%1").arg(i);
        options.ftpServer = true;
        auto host = std::make_unique<HostSimFixture>(options);
        QString error;
        if (!host->Start(&error))
        {
            std::fprintf(stderr, "%s: host %d: %s\n", kName, i, qPrintable(error));
            return 1;
        }
        host->Control("addprofile QSECOFR " + host->User());
        g_hosts.push_back(std::move(host));
    }
    QTemporaryDir images;
    CVantrelPreferences::SetInt("Timeout", 60, TRUE);
    ScopedHostSignOn signOn([](const CString& system) { return HostOf(system); });

    CVantrelRPCMgr sessions;
    if (!MakeImage(sessions, *g_hosts[kHosts], images.path(), objects))
    {
        std::fprintf(stderr, "%s: the image could not be made\n", kName);
        return 1;
    }
    // Each host's FTP server has a port of its own, so each worker has its host's settings.
    std::vector<std::unique_ptr<CVantrelWizData>> records;
    auto settingsFor = [&](const HostSimFixture& host) {
        auto data = std::make_unique<CVantrelWizData>(nullptr, CString());
        data->m_strUser = CString(host.User());
        data->m_strPassword = CString(host.Password());
        data->m_strTransferMethod = "WININET (unsecure)";
        data->m_strTransferPort = CString::Formatted("%d", static_cast<int>(host.FtpPort()));
        data->m_nInstallFrom = 2;
        data->m_strInstallFromPath = CString(images.path());
        data->m_strLogDir = CString(images.filePath(QStringLiteral("logs")));
        data->m_bClearLibraries = 1;
        data->m_strIASPDevice.Empty();
        records.push_back(std::move(data));
        return std::make_pair(CString(host.Settings().systemName), records.back().get());
    };
    bool ok = true;
    Install(sessions, {settingsFor(*g_hosts[kHosts])}, ok);
    const double alone = Install(sessions, {settingsFor(*g_hosts[kHosts + 1])}, ok);
    std::vector<std::pair<CString, CVantrelWizData*>> eightHosts;
    for (int i = 0; i < kHosts; ++i)
        eightHosts.push_back(settingsFor(*g_hosts[i]));
    const double eight = Install(sessions, eightHosts, ok);
    sessions.DisconnectAll(CString(), TRUE);
    if (!ok)
    {
        std::fprintf(stderr, "%s: an install failed\n", kName);
        return 1;
    }
    std::printf("%s: one host %.3f s, eight hosts at once %.3f s (%d data areas)\n", kName, alone, eight, objects);
    std::printf("ratio %.3f\n", eight / alone);
    return 0;
}
