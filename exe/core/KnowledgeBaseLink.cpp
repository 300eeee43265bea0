#include "KnowledgeBaseLink.h"

#include <atomic>

namespace
{
std::atomic<bool> g_bKnowledgeBaseLinkAvailable{false};
} // namespace

void SetKnowledgeBaseAvailable(bool available)
{
    g_bKnowledgeBaseLinkAvailable = available;
}

bool IsKnowledgeBaseAvailable()
{
    return g_bKnowledgeBaseLinkAvailable;
}
