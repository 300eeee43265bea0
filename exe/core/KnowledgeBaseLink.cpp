#include "KnowledgeBaseLink.h"

#include <atomic>
#include <utility>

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

namespace
{
KnowledgeBaseUserPicker& UserPicker()
{
    static KnowledgeBaseUserPicker picker;
    return picker;
}
} // namespace

void SetKnowledgeBaseUserPicker(KnowledgeBaseUserPicker picker)
{
    UserPicker() = std::move(picker);
}

const KnowledgeBaseUserPicker* GetKnowledgeBaseUserPicker()
{
    return UserPicker() ? &UserPicker() : nullptr;
}
