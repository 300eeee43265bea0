#pragma once
// The data manager's statement lock: one try, one 10 ms pause, then the refusal logged.
#include "Clock.h"
#include "LogLevels.h"
#include "ODBCDataManager.h"

class CODBCDataManager::StatementLock
{
public:
    StatementLock(const CODBCDataManager& manager, const char* operation) : m_manager(manager)
    {
        m_locked = TryEnterCriticalSection(const_cast<CRITICAL_SECTION*>(&manager.m_csStatement));
        if (m_locked)
            return;
        Sleep(10);
        manager.Log(" - Connection already in use", LOG_SQLER, operation);
    }
    ~StatementLock()
    {
        if (m_locked)
            LeaveCriticalSection(const_cast<CRITICAL_SECTION*>(&m_manager.m_csStatement));
    }
    StatementLock(const StatementLock&) = delete;
    StatementLock& operator=(const StatementLock&) = delete;
    explicit operator bool() const { return m_locked; }

private:
    const CODBCDataManager& m_manager;
    BOOL m_locked = FALSE;
};
