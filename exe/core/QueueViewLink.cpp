#include "QueueViewLink.h"

#include <atomic>

namespace
{
std::atomic<IQueueViewLink*> g_link{nullptr};
} // namespace

void RegisterQueueViewLink(IQueueViewLink* link)
{
    g_link = link;
}

IQueueViewLink* GetQueueViewLink()
{
    return g_link.load();
}
