#pragma once
// The statement lock of a data manager's connection, taken in one place. A manager whose
// connection was never made, or was released or lost meanwhile, gets no lock and tests
// false, so its caller ends with an error instead of reaching through a null record.
#include "OptionalLock.h"

class CODBCConnection;

class CConnectionLock
{
public:
    // Locks only when asked (a host's connection); a null connection holds nothing.
    CConnectionLock(CODBCConnection* connection, BOOL lock, const char* caller);
    CConnectionLock(const CConnectionLock&) = delete;
    CConnectionLock& operator=(const CConnectionLock&) = delete;

    explicit operator bool() const { return m_pConnection != nullptr; }
    // The connection as it was when the lock was taken.
    CODBCConnection* operator->() const { return m_pConnection; }

private:
    CODBCConnection* m_pConnection;
    COptionalLock m_lock;
};
