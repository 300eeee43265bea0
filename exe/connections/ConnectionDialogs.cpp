#include "ConnectionDialogs.h"

#include <atomic>

namespace
{
std::atomic<IConnectionDialogs*> g_pConnectionDialogs{nullptr};
} // namespace

void SetConnectionDialogs(IConnectionDialogs* dialogs)
{
    g_pConnectionDialogs = dialogs;
}

IConnectionDialogs* GetConnectionDialogs()
{
    return g_pConnectionDialogs;
}
