#include "LibraryLists.h"

#include <atomic>

namespace
{
std::atomic<ILibraryListHost*> g_host{nullptr};
} // namespace

void SetLibraryListHost(ILibraryListHost* host)
{
    g_host = host;
}

ILibraryListHost* GetLibraryListHost()
{
    return g_host;
}
