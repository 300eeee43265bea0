#pragma once
// The sheet's connection records and sign-on for simulated hosts while the object lives:
// each system signs on with its host's user and password, and the system objects those
// sign-ons made are deleted when it goes.
#include "HostSimFixture.h"
#include "InstallerLinks.h"
#include "InstallerSignOn.h"
#include "fklco.h"

#include <functional>
#include <mutex>
#include <vector>

class ScopedHostSignOn
{
public:
    using HostOf = std::function<const HostSimFixture*(const CString& system)>;
    explicit ScopedHostSignOn(HostOf hostOf) : m_hostOf(std::move(hostOf))
    {
        installer_links::SetConnectionInfoRunner([this](const CString& name, ConnectionInfo& info) {
            const HostSimFixture* host = m_hostOf(name);
            if (!host)
                return false;
            info.system = name;
            info.userId = CString(host->User());
            info.password = CString(host->Password());
            return true;
        });
        installer_links::SetSignOnRunner(
            [this](const CString& system, int, CString& user, CString& password, HWND) -> ULONG {
                const HostSimFixture* host = m_hostOf(system);
                if (!host)
                    return 0;
                user = CString(host->User());
                password = CString(host->Password());
                const ULONG object = SignOnToHost(system, user, password);
                std::lock_guard guard(m_mutex);
                if (object)
                    m_systemObjects.push_back(object);
                return object;
            });
    }
    ~ScopedHostSignOn()
    {
        installer_links::SetConnectionInfoRunner({});
        installer_links::SetSignOnRunner({});
        for (FKLHANDLE object : m_systemObjects)
            fklCO_DeleteSystem(object);
    }
    ScopedHostSignOn(const ScopedHostSignOn&) = delete;
    ScopedHostSignOn& operator=(const ScopedHostSignOn&) = delete;

    // Every sign-on from now on is refused.
    static void RefuseSignOns()
    {
        installer_links::SetSignOnRunner([](const CString&, int, CString&, CString&, HWND) -> ULONG { return 0; });
    }

private:
    HostOf m_hostOf;
    std::mutex m_mutex;
    std::vector<FKLHANDLE> m_systemObjects;
};

// A suite's host for installs: started as StartSuiteHost does, with the security officer
// every host has, whom the install makes its libraries' owner.
inline void StartInstallSuiteHost(HostSimFixture*& host, const HostSimFixture::Options& options)
{
    StartSuiteHost(host, options);
    if (host)
        host->Control("addprofile QSECOFR " + host->User());
}
