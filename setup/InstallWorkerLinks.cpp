#include "InstallWorkerLinks.h"

#include "KernelObjects.h"

#include <mutex>

namespace
{
std::mutex g_mutex;
installer_links::InstallWorkerStarter g_starter;
} // namespace

InstallWorkerControl::~InstallWorkerControl()
{
    if (thread)
        CloseHandle(thread);
}

namespace installer_links
{
void SetInstallWorkerStarter(InstallWorkerStarter starter)
{
    std::lock_guard lock(g_mutex);
    g_starter = std::move(starter);
}

std::shared_ptr<InstallWorkerControl> StartInstallWorker(const InstallThreadRequest& request)
{
    InstallWorkerStarter starter;
    {
        std::lock_guard lock(g_mutex);
        starter = g_starter;
    }
    return starter ? starter(request) : nullptr;
}
} // namespace installer_links
