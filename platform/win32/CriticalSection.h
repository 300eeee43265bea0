#pragma once
// Win32 critical sections: recursive for the thread that holds them.
#include "Win32Types.h"

#include <mutex>

struct CRITICAL_SECTION
{
    std::recursive_mutex mutex;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

inline void InitializeCriticalSection(LPCRITICAL_SECTION) {}
inline BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION, DWORD) { return TRUE; }
inline void DeleteCriticalSection(LPCRITICAL_SECTION) {}
inline void EnterCriticalSection(LPCRITICAL_SECTION section) { section->mutex.lock(); }
inline BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) { return section->mutex.try_lock() ? TRUE : FALSE; }
inline void LeaveCriticalSection(LPCRITICAL_SECTION section) { section->mutex.unlock(); }
