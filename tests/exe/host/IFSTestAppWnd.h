#pragma once
// A main window for host tests whose file-transfer test signs the record's session on to a
// test FTP server with the system's method, as the real test does; a method without an FTP
// session is recorded as connected and left to its users.
#include "FTPTransfer.h"
#include "FtpServerFixture.h"
#include "HostTestSupport.h"
#include "SqlMessages.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"

#include <atomic>

class IFSTestAppWnd : public HostTestAppWnd
{
public:
    IFSTestAppWnd(const HostSimFixture& host, const FtpServerFixture& ftp) : HostTestAppWnd(host), m_ftp(ftp) {}

    using CVantrelAppWndLink::IsFTPConnectionAvailable;
    ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, BOOL, DWORD* error, CString&, int method, BOOL,
                                               BOOL partition) override
    {
        ++m_iTransferTests;
        const int used = method == -1 ? CVantrelPreferences::GetConnectionFTPMethod(system, partition) : method;
        if (used == TRANSFER_DISABLED)
            return nullptr;
        const ConnectionInfoPtr record = GetConnectionInfo(system);
        if (!record->m_pTransferSession)
            record->m_pTransferSession = std::make_unique<CFTPTransfer>(system, partition);
        CFTPTransfer& session = *record->m_pTransferSession;
        if (session.IsCreatedYet(used))
            return record;
        if (used == TRANSFER_SSH || used == TRANSFER_SSH_PSCP)
        {
            session.SetConnected(TRUE, used);
            return record;
        }
        if (!session.Connect(used, m_ftp.Port(), FtpServerFixture::User(), CString(m_ftp.Password())))
        {
            if (error)
                *error = GetLastError();
            return nullptr;
        }
        return record;
    }

    // A main window is its own frame for the data managers it owns, also for those of workers.
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_SQL_OWNER_FRAME)
            return reinterpret_cast<LRESULT>(GetWindowHandle());
        return HostTestAppWnd::HandleWindowMessage(hWnd, message, wParam, lParam);
    }

    std::atomic<int> m_iTransferTests{0};

private:
    const FtpServerFixture& m_ftp;
};
