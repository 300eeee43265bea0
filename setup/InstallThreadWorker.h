#pragma once
// The install run's worker for one status row: a CInstallThread that reports into the
// active status dialog and frees its slot on the sheet as it ends.
#include "InstallWorkerLinks.h"
#include "InstallerLinks.h"

#include <memory>

class CInstallThreadWorker : public IInstallWorker
{
public:
    explicit CInstallThreadWorker(const InstallWorkerRequest& request);

    bool Start() override;
    bool IsRunning() const override;
    void RequestStop() override;
    bool HasEnded() const override;

    // Registers the worker as the one the install run makes.
    static void Register();

private:
    InstallThreadRequest m_request;
    std::shared_ptr<InstallWorkerControl> m_control;
};
