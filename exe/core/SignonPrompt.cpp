#include "SignonPrompt.h"

#include "Clock.h"

#include <atomic>

namespace
{
std::atomic<ISignonPrompt*> g_signonPrompt{nullptr};
std::atomic<HWND> g_hOpenDialog{nullptr};
std::atomic<ULONGLONG> g_nClosedTick{0};
} // namespace

void SetOpenSignonDialog(HWND dialog)
{
    const HWND previous = g_hOpenDialog.exchange(dialog);
    if (previous && !dialog)
        g_nClosedTick = GetTickCount64();
}

HWND GetOpenSignonDialog()
{
    return g_hOpenDialog;
}

ULONGLONG GetSignonDialogClosedTick()
{
    return g_nClosedTick;
}

void RegisterSignonPrompt(ISignonPrompt* prompt)
{
    g_signonPrompt = prompt;
}

ISignonPrompt* GetSignonPrompt()
{
    return g_signonPrompt;
}
