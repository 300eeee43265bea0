#include "ConnectionDialogs.h"

#include "ConnectionListHost.h"

#include <atomic>

namespace
{
std::atomic<IConnectionDialogs*> g_pConnectionDialogs{nullptr};
IConnectionListHost* g_pConnectionListHost = nullptr;
} // namespace

void SetConnectionDialogs(IConnectionDialogs* dialogs)
{
    g_pConnectionDialogs = dialogs;
}

IConnectionDialogs* GetConnectionDialogs()
{
    return g_pConnectionDialogs;
}

void SetConnectionListHost(IConnectionListHost* host)
{
    g_pConnectionListHost = host;
}

IConnectionListHost& GetConnectionListHost()
{
    static IConnectionListHost s_notAvailable;
    return g_pConnectionListHost ? *g_pConnectionListHost : s_notAvailable;
}
