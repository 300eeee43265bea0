#pragma once
// A real FTP server for tests: vsftpd, run as the test's user on a free loopback port and
// rooted at the folder the test gives (the server sees that folder as "/"). It signs on
// the anonymous account ("anonymous" or "ftp") with the one password it was given; the
// account may read, write, rename and delete everything below the root. With the secure
// option it speaks only FTP over explicit TLS, with a self-signed certificate for
// 127.0.0.1 that the client must trust. The server always stops with the fixture.
#include "SpawnedProcess.h"

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

class FtpServerFixture
{
public:
    struct Options
    {
        QString rootFolder;
        bool secure = false;
    };

    explicit FtpServerFixture(Options options);
    ~FtpServerFixture();
    FtpServerFixture(const FtpServerFixture&) = delete;
    FtpServerFixture& operator=(const FtpServerFixture&) = delete;

    // Starts the server and waits until it takes connections.
    bool Start(QString* error = nullptr);
    void Stop();

    uint16_t Port() const { return m_port; }
    static QString User() { return QStringLiteral("anonymous"); }
    QString Password() const { return m_password; }
    // The server's certificate (PEM), to be trusted by the client; secure servers only.
    QString CertificateFile() const;
    // Control connections the server has accepted so far.
    int ConnectionCount() const;

private:
    bool MakeCertificate(QString* error) const;
    bool WriteConfiguration(uint16_t port) const;
    bool WaitUntilListening() const;
    QString WorkFile(const char* name) const;
    int LoggedConnections() const;

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<SpawnedProcess> m_server;
    QString m_password;
    uint16_t m_port = 0;
    int m_probes = 0;
};

// One server of a test suite with a root folder of its own: started in the suite's
// SetUpTestSuite, stopped in its TearDownTestSuite; tests assert Started().
struct FtpSuiteServer
{
    void Start(bool secure);
    void Stop();
    bool Started() const { return server != nullptr && started; }
    // A path below the root, as the server's "/" + name.
    QString RootPath(const QString& name) const;

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<FtpServerFixture> server;
    bool started = false;
    std::string error;
};
