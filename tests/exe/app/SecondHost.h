#pragma once
// A second simulated host beside a suite's own, for what a window on one host does on
// another: its daemon (started before the suite's host, so that the process's ODBC settings
// stay the suite host's), the workbench's address and sign-on for it, and its connections
// ended before it stops.
#include "AppHostSuite.h"
#include "CoreTestSupport.h"
#include "HostSimFixture.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include <gtest/gtest.h>

namespace SecondHost
{
inline void Start(HostSimFixture*& host, HostSimFixture::Options options)
{
    StartSuiteHost(host, std::move(options));
}

// The main window knows the host and is signed on to it, as the suite's host is.
inline void SignOn(const HostSimFixture& host, RecordingAppWnd& window)
{
    const CString system = host.Settings().systemName;
    const std::string path =
        FerrolinkSystemKey(kFerrolinkDefaultEnvironment, host.Settings().systemName.toStdString()) + "\\Communication";
    WriteRegText(path.c_str(), "IP Address", "127.0.0.1");
    WriteRegDword(path.c_str(), "Database Server Port", host.Port());
    CVantrelPreferences::SetConnectionDWORD(system, "Signon Mode", 1, FALSE);
    CVantrelPreferences::SetConnectionString(system, "User ID", CString(host.User()), FALSE);
    window.StoreSignon(system, CString(host.User()), CString(host.Password()));
    ASSERT_TRUE(window.CheckConnection(system)) << system.GetString();
}

// The test's sessions on the host end with the test (its main window goes).
inline void SignOff(const HostSimFixture& host)
{
    PumpUntil([] { return CVantrelRPCMgr::GetRunningConnects() == 0; });
    CVantrelRPCMgr::DisconnectAll(CString(host.Settings().systemName), TRUE);
}

inline void Stop(HostSimFixture*& host)
{
    if (host)
        CVantrelDBConnectionMap::DisconnectAll(CString(host->Settings().systemName));
    StopSuiteHost(host);
}
} // namespace SecondHost

// A suite whose tests also have an older host, kOldSystem, signed on beside the suite's own:
// V7R1M0 unless another release ("610" for V6R1M0) is given; with Ftp, the older host's own
// FTP server runs on a port of its own.
template <class Suite, int Release = 710, bool Ftp = false> class WithOldHost : public Suite
{
protected:
    static constexpr const char* kOldSystem = Release == 710 ? "simold" : "simolder";
    static void SetUpTestSuite()
    {
        HostSimFixture::Options old;
        old.systemName = kOldSystem;
        old.release = QStringLiteral("V%1R%2M%3").arg(Release / 100).arg(Release / 10 % 10).arg(Release % 10);
        old.demoSeed = 7;
        old.allServerLibraries = true;
        old.ftpServer = Ftp;
        SecondHost::Start(s_old, old);
        Suite::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        Suite::TearDownTestSuite();
        SecondHost::Stop(s_old);
    }
    void SetUp() override
    {
        Suite::SetUp();
        if (this->HasFatalFailure())
            return;
        SecondHost::SignOn(*s_old, *this->m_window);
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning; }, 60000);
        if (s_old)
            SecondHost::SignOff(*s_old);
        Suite::TearDown();
    }

    static inline HostSimFixture* s_old = nullptr;
};
