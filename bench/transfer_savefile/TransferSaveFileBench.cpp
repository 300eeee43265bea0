// The save-file transfer benchmark: see CMakeLists.txt. VANTREL_BENCH_SAVEFILE_MB changes
// the file's size.
#include "AppWndLink.h"
#include "BenchFolders.h"
#include "ConnectionInfo.h"
#include "FTPTransfer.h"
#include "FTPTransferEngine.h"
#include "HostSimFixture.h"
#include "MessageCore.h"
#include "PartitionPeerFixture.h"
#include "Partitions.h"
#include "PuttyLocation.h"
#include "RemoteCommand.h"
#include "SecureFtpHelper.h"
#include "TransferEngineLink.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"
#include "ZebrunHelper.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>

namespace
{
const char* const kName = "transfer_savefile";
const char* const kSystem = "simhost";

// The main window as the engine reaches it: the system's connection record and the file
// transfer test, which signs on to the host's FTP server as the real one does.
class BenchAppWnd : public CVantrelAppWndLink, public platform::IWindowTarget
{
public:
    BenchAppWnd(const HostSimFixture& host) : m_host(host), m_hWnd(platform::RegisterWindow(this))
    {
        RegisterAppWnd(this);
    }
    ~BenchAppWnd() override
    {
        UnregisterAppWnd(this);
        platform::UnregisterWindow(m_hWnd);
    }
    HWND GetWindowHandle() const override { return m_hWnd; }
    LRESULT HandleWindowMessage(HWND, UINT, WPARAM, LPARAM) override { return 0; }
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL) override
    {
        std::fprintf(stderr, "%s: %s\n", kName, text.GetString());
        return 0;
    }
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override
    {
        std::fprintf(stderr, "%s: %s\n", kName, text.GetString());
        return 0;
    }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        ConnectionInfoPtr& record = m_records[system];
        if (!record)
        {
            record = std::make_shared<ConnectionInfo>();
            // The partition signs on by its key file alone.
            const bool partition = system != kSystem;
            record->m_strUserID = partition ? CString(SshServerFixture::User()) : CString(m_host.User().c_str());
            record->m_strPassword = partition ? CString() : CString(m_host.Password().c_str());
            record->m_bIsHalvos = partition ? 0 : 1;
        }
        return record;
    }
    using CVantrelAppWndLink::IsFTPConnectionAvailable;
    ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, BOOL, DWORD*, CString&, int method, BOOL,
                                               BOOL partition) override
    {
        const ConnectionInfoPtr record = GetConnectionInfo(system);
        if (!record->m_pTransferSession)
            record->m_pTransferSession = std::make_unique<CFTPTransfer>(system, partition);
        CFTPTransfer& session = *record->m_pTransferSession;
        const int used = method == -1 ? session.GetMethod() : method;
        if (session.IsCreatedYet(used))
            return record;
        if (used == TRANSFER_SSL_PASSIVE || used == TRANSFER_SSL_ACTIVE)
        {
            CString log;
            if (!GetTransferEngine()->IsSecureFTPConnectionAvailable(session, log, FALSE, TRUE))
                return nullptr;
            session.SetConnected(TRUE, used);
            return record;
        }
        return session.Connect(used, m_host.FtpPort(), CString(m_host.User().c_str()),
                               CString(m_host.Password().c_str()))
                   ? record
                   : nullptr;
    }

private:
    const HostSimFixture& m_host;
    HWND m_hWnd;
    std::mutex m_mutex;
    std::map<CString, ConnectionInfoPtr> m_records;
};

// The engine's transfer, queued as the explorer queues it, run as the queue's worker runs it.
double EngineSeconds(const CString& verb, const CString& local, const CString& remote, const CString& system = kSystem)
{
    CFTPTransfer& transfer = *GetAppWnd()->GetConnectionInfo(system)->m_pTransferSession;
    CommandInfo info;
    info.m_strSystem = system;
    info.m_bOwnSettingsKey = transfer.IsPartition() ? 1 : 0;
    info.m_strCommand = verb == "get" ? "get " + remote + " " + local : "put " + local + " " + remote;
    info.m_strLocalPath = local;
    info.m_strRemotePath = remote;
    info.m_strStatus = "Running";
    transfer.m_dwTransferFlags = INTERNET_FLAG_RELOAD | FTP_TRANSFER_TYPE_BINARY;
    QElapsedTimer timer;
    timer.start();
    const int result = transfer.RunCommand(&info);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (result != 0)
    {
        std::fprintf(stderr, "%s: %s failed: %s\n", kName, verb.GetString(), info.m_strStatus.GetString());
        return -1;
    }
    return seconds;
}

// The same copy by the curl program; the sign-on comes from a netrc file, never its
// command line.
double CurlSeconds(const QStringList& arguments)
{
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start("curl", arguments);
    if (!curl.waitForFinished(-1) || curl.exitCode() != 0)
    {
        std::fprintf(stderr, "%s: curl failed: %s\n", kName, curl.readAllStandardError().constData());
        return -1;
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The same copy by PuTTY's pscp, signed on by the key file as the engine's copy is.
double PscpSeconds(const QStringList& arguments)
{
    QProcess pscp;
    QElapsedTimer timer;
    timer.start();
    pscp.start(GetPuttyDir().Q() + "pscp", arguments);
    if (!pscp.waitForFinished(-1) || pscp.exitCode() != 0)
    {
        std::fprintf(stderr, "%s: pscp failed: %s\n", kName, pscp.readAllStandardError().constData());
        return -1;
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// A file's digest; empty when it cannot be read.
QByteArray Digest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}
} // namespace

int main(int argc, char** argv)
{
    BenchFolders folders;
    if (!folders.IsReady())
        return 1;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::InitializeMessageCore();
    HostSimFixture::Options options;
    options.ftpServer = true;
    options.ftpTls = true;
    HostSimFixture host(options);
    QString error;
    if (!host.Start(&error))
    {
        std::fprintf(stderr, "%s: %s\n", kName, error.toLocal8Bit().constData());
        return 1;
    }
    const char* sizeText = std::getenv("VANTREL_BENCH_SAVEFILE_MB");
    const long long megabytes = sizeText ? std::max(1LL, std::atoll(sizeText)) : 200;
    {
        QFile file(host.IfsDirectory() + "/tmp/bench.savf");
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        std::mt19937_64 random(42);
        QByteArray block(1 << 20, '\0');
        for (long long i = 0; i < megabytes; ++i)
        {
            for (int j = 0; j + 8 <= block.size(); j += 8)
            {
                const std::uint64_t value = random();
                std::memcpy(block.data() + j, &value, 8);
            }
            file.write(block);
        }
    }
    const QByteArray source = Digest(host.IfsDirectory() + "/tmp/bench.savf");
    QTemporaryDir local;
    const QString netrc = local.filePath("netrc");
    {
        QFile file(netrc);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(QString("machine 127.0.0.1 login %1 password %2\n")
                       .arg(QString::fromStdString(host.User()), QString::fromStdString(host.Password()))
                       .toUtf8());
    }
    BenchAppWnd window(host);
    CFTPTransferEngine::Install();
    for (const auto& [name, value] : {std::pair<const char*, CString>{"FTPPort", CString::Formatted("%u", host.FtpPort())},
                                      {"SSLTrustedCertificates", CString(host.FtpCertificateFile())},
                                      {"IP Address", "127.0.0.1"},
                                      {"SSLProtocol", "Tls12"}})
        CVantrelPreferences::SetConnectionString(kSystem, name, value, FALSE);

    const QString url = QString("ftp://127.0.0.1:%1/tmp/").arg(host.FtpPort());
    double worst = 0;
    struct Method
    {
        const char* text;
        const char* label;
        QStringList curlSecure;
    };
    const Method methods[] = {
        {"WININET (unsecure)", "plain", {}},
        {"SSL (passive)", "tls", {"--ssl-reqd", "--cacert", host.FtpCertificateFile()}},
    };
    for (const Method& method : methods)
    {
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", method.text, FALSE);
        window.GetConnectionInfo(kSystem)->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
        const CString localFile(local.filePath(QString("engine-%1.savf").arg(method.label)));
        // The session (and for TLS the kept helper) is set up before the timed copies.
        QFile(host.IfsDirectory() + "/tmp/warm.savf").open(QIODevice::WriteOnly);
        if (EngineSeconds("get", CString(local.filePath("warm.savf")), "/tmp/warm.savf") < 0)
            return 1;
        const double engineGet = EngineSeconds("get", localFile, "/tmp/bench.savf");
        const double enginePut = EngineSeconds("put", localFile, CString("/tmp/engine-") + method.label + ".savf");
        const QStringList common = QStringList{"-s", "-S", "--netrc-file", netrc} + method.curlSecure;
        const double curlGet =
            CurlSeconds(common + QStringList{url + "bench.savf", "-o", local.filePath(QString("curl-%1.savf").arg(method.label))});
        const double curlPut = CurlSeconds(common + QStringList{"-T", localFile.Q(), url + "curl-" + method.label + ".savf"});
        if (engineGet < 0 || enginePut < 0 || curlGet < 0 || curlPut < 0)
            return 1;
        // Every copy, both ways and by both sides, is the whole file.
        const QString copies[] = {localFile.Q(), local.filePath(QString("curl-%1.savf").arg(method.label)),
                                  host.IfsDirectory() + "/tmp/engine-" + method.label + ".savf",
                                  host.IfsDirectory() + "/tmp/curl-" + method.label + ".savf"};
        for (const QString& copy : copies)
            if (source.isEmpty() || Digest(copy) != source)
            {
                std::fprintf(stderr, "%s: %s is not the whole save file\n", kName, copy.toLocal8Bit().constData());
                return 1;
            }
        std::printf("%s get: engine %.3f s, curl %.3f s; put: engine %.3f s, curl %.3f s\n", method.label, engineGet,
                    curlGet, enginePut, curlPut);
        worst = std::max({worst, engineGet / curlGet, enginePut / curlPut});
    }
    // SSH (pscp) to a simulated partition: its shell serves the copies of both sides.
    PartitionPeerFixture peer;
    if (GetPuttyDir().IsEmpty() || !peer.Start(&error))
    {
        std::printf("pscp: not measured (%s)\n",
                    GetPuttyDir().IsEmpty() ? "PuTTY is not installed" : error.toLocal8Bit().constData());
    }
    else
    {
        const CString partition = "LP01";
        InstallPartitions();
        peer.WriteConnectionKeys(partition.Q(), TRANSFER_SSH_PSCP);
        const QString home = PartitionPeerFixture::Home();
        QFile::copy(host.IfsDirectory() + "/tmp/bench.savf", peer.LocalPath(partition.Q(), home + "/bench.savf"));
        window.GetConnectionInfo(partition)->m_pTransferSession = std::make_unique<CFTPTransfer>(partition, TRUE);
        // A download keeps the remote file's name in the local folder, an upload the local one's
        // in the remote folder: each side has folders of its own.
        for (const QString& folder : {local.filePath("engine-pscp"), local.filePath("pscp")})
            QDir().mkpath(folder);
        for (const QString& folder : {home + "/engine-up", home + "/pscp-up"})
            QDir().mkpath(peer.LocalPath(partition.Q(), folder));
        const CString localFile(local.filePath("engine-pscp/bench.savf"));
        const double engineGet = EngineSeconds("get", localFile, CString(home + "/bench.savf"), partition);
        const double enginePut = EngineSeconds("put", localFile, CString(home + "/engine-up/bench.savf"), partition);
        const QStringList common = {"-scp", "-batch", "-q", "-hostkey", peer.HostKeyFingerprint(), "-P",
                                    QString::number(peer.Port(partition.Q())), "-i", peer.UserKeyFile()};
        const QString remote = SshServerFixture::User() + "@127.0.0.1:";
        const double pscpGet =
            PscpSeconds(common + QStringList{remote + home + "/bench.savf", local.filePath("pscp/bench.savf")});
        const double pscpPut =
            PscpSeconds(common + QStringList{local.filePath("pscp/bench.savf"), remote + home + "/pscp-up/bench.savf"});
        if (engineGet < 0 || enginePut < 0 || pscpGet < 0 || pscpPut < 0)
            return 1;
        const QString copies[] = {localFile.Q(), local.filePath("pscp/bench.savf"),
                                  peer.LocalPath(partition.Q(), home + "/engine-up/bench.savf"),
                                  peer.LocalPath(partition.Q(), home + "/pscp-up/bench.savf")};
        for (const QString& copy : copies)
            if (Digest(copy) != source)
            {
                std::fprintf(stderr, "%s: %s is not the whole save file\n", kName, copy.toLocal8Bit().constData());
                return 1;
            }
        std::printf("pscp get: engine %.3f s, pscp %.3f s; put: engine %.3f s, pscp %.3f s\n", engineGet, pscpGet,
                    enginePut, pscpPut);
        worst = std::max({worst, engineGet / pscpGet, enginePut / pscpPut});
        SetZebrunHelperFactory(nullptr);
    }
    SecureFtpHelper::EndAllFTPHelpers();
    CFTPTransferEngine::Uninstall();
    std::printf("ratio %.3f\n", worst);
    return 0;
}
