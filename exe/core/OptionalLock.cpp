#include "OptionalLock.h"

#include "MessageCore.h"
#include "PlatformLog.h"

namespace
{
constexpr DWORD kPumpSliceMs = 10;
}

COptionalLock::COptionalLock(CSyncObject* object, BOOL lock, const char* caller)
{
    if (!lock || !object)
        return;
    OutputDebugString((std::string("COptionalLock ") + (caller ? caller : "") + "\n").c_str());
    m_pLock = std::make_unique<CSingleLock>(object, FALSE);
    if (!platform::ThreadHasMessageQueue())
    {
        m_pLock->Lock(INFINITE);
        return;
    }
    // The user-interface thread keeps serving events (and workers' sent messages)
    // while it waits, so a worker holding the object can finish.
    while (!m_pLock->Lock(0))
        platform::PumpEvents(nullptr, kPumpSliceMs);
}

COptionalLock::~COptionalLock()
{
    if (m_pLock)
        m_pLock->Unlock();
}
