#include "PCStatsImportLink.h"

#include <atomic>

namespace
{
std::atomic<AFX_THREADPROC> g_pcStatsAutoImport{nullptr};
std::atomic<AFX_THREADPROC> g_pcStatsManualImport{nullptr};
std::atomic<PCStatsBatchRunner> g_pcStatsBatchRunner{nullptr};
} // namespace

void SetPCStatsImportWorkers(AFX_THREADPROC autoImport, AFX_THREADPROC manualImport)
{
    g_pcStatsAutoImport = autoImport;
    g_pcStatsManualImport = manualImport;
}

AFX_THREADPROC GetPCStatsAutoImportWorker()
{
    return g_pcStatsAutoImport;
}

AFX_THREADPROC GetPCStatsManualImportWorker()
{
    return g_pcStatsManualImport;
}

void SetPCStatsBatchRunner(PCStatsBatchRunner runner)
{
    g_pcStatsBatchRunner = runner;
}

PCStatsBatchRunner GetPCStatsBatchRunner()
{
    return g_pcStatsBatchRunner;
}
