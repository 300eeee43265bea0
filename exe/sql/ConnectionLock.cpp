#include "ConnectionLock.h"

#include "ODBCConnection.h"

CConnectionLock::CConnectionLock(CODBCConnection* connection, BOOL lock, const char* caller)
    : m_pConnection(connection), m_lock(connection ? &connection->m_csConnection : nullptr, lock, caller)
{
}
