#include "SignonPrompt.h"

#include <atomic>

namespace
{
std::atomic<ISignonPrompt*> g_prompt{nullptr};
} // namespace

void RegisterSignonPrompt(ISignonPrompt* prompt)
{
    g_prompt = prompt;
}

ISignonPrompt* GetSignonPrompt()
{
    return g_prompt;
}
