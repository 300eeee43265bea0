#include "SyncObjects.h"

#include <chrono>
#include <thread>

BOOL CCriticalSection::Lock(DWORD timeout)
{
    if (timeout == INFINITE)
    {
        EnterCriticalSection(&m_sect);
        return TRUE;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    while (!TryEnterCriticalSection(&m_sect))
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return FALSE;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return TRUE;
}
