#pragma once
// A main window for the transfer engine's host tests.
#include "FTPTransfer.h"
#include "HostTestSupport.h"
#include "TransferEngineLink.h"
#include "TransferMethods.h"

#include <atomic>

// A main window whose file-transfer test signs the system's session on to the host's own
// FTP server with the host's user, as the real test does for the plain method.
class EngineTestAppWnd : public HostTestAppWnd
{
public:
    explicit EngineTestAppWnd(const HostSimFixture& host) : HostTestAppWnd(host), m_host(host) {}

    using CVantrelAppWndLink::IsFTPConnectionAvailable;
    ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, BOOL, DWORD* error, CString&, int method, BOOL,
                                               BOOL partition) override
    {
        ++m_iTransferTests;
        const ConnectionInfoPtr record = GetConnectionInfo(system);
        if (!record->m_pTransferSession)
            record->m_pTransferSession = std::make_unique<CFTPTransfer>(system, partition);
        CFTPTransfer& session = *record->m_pTransferSession;
        const int used = method == -1 ? session.GetMethod() : method;
        if (used == TRANSFER_DISABLED)
            return nullptr;
        if (session.IsCreatedYet(used))
            return record;
        if (used == TRANSFER_SSH || used == TRANSFER_SSH_PSCP)
        {
            session.SetConnected(TRUE, used);
            return record;
        }
        // The secure methods through the engine's helper, as the real test does.
        ITransferEngine* engine = GetTransferEngine();
        if (engine && (used == TRANSFER_SSL_PASSIVE || used == TRANSFER_SSL_ACTIVE))
        {
            CString log;
            if (!engine->IsSecureFTPConnectionAvailable(session, log, FALSE, TRUE))
                return nullptr;
            session.SetConnected(TRUE, used);
            return record;
        }
        if (!session.Connect(used, m_host.FtpPort(), CString(m_host.User().c_str()),
                             CString(m_host.Password().c_str())))
        {
            if (error)
                *error = GetLastError();
            return nullptr;
        }
        return record;
    }

    std::atomic<int> m_iTransferTests{0};

private:
    const HostSimFixture& m_host;
};
