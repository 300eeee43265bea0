#include "InstallThreadWorker.h"

#include "InstallStatusDlg.h"
#include "InstallThread.h"
#include "KernelObjects.h"

CInstallThreadWorker::CInstallThreadWorker(const InstallWorkerRequest& request)
{
    m_request.systemText = request.systemText;
    m_request.component = request.componentCode;
    m_request.threadNumber = request.slot;
    m_request.settings = request.settings;
    m_request.silent = request.silent;
    m_request.skipServerInstall = request.skip;
    m_request.status = CInstallStatusDlg::GetActive();
}

bool CInstallThreadWorker::Start()
{
    m_control = CInstallThread::Start(m_request);
    return m_control != nullptr;
}

bool CInstallThreadWorker::IsRunning() const
{
    return m_control && m_control->running.load();
}

void CInstallThreadWorker::RequestStop()
{
    if (m_control)
        m_control->stop = true;
}

bool CInstallThreadWorker::HasEnded() const
{
    if (!m_control)
        return true;
    if (m_control->thread)
        return WaitForSingleObject(m_control->thread, 0) == WAIT_OBJECT_0;
    return !m_control->running.load();
}

void CInstallThreadWorker::Register()
{
    installer_links::SetInstallWorkerMaker([](const InstallWorkerRequest& request)
                                           { return std::make_unique<CInstallThreadWorker>(request); });
}
