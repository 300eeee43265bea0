#pragma once
// A scoped lock that locks only when asked: with the flag set it waits for the object
// without a time limit (pumping events on the user-interface thread) and holds it
// until destroyed; otherwise it holds nothing.
#include "CString.h"
#include "SyncObjects.h"

#include <memory>

class COptionalLock
{
public:
    COptionalLock(CSyncObject* object, BOOL lock, const char* caller);
    ~COptionalLock();
    COptionalLock(const COptionalLock&) = delete;
    COptionalLock& operator=(const COptionalLock&) = delete;

    bool IsLocked() const { return m_pLock && m_pLock->IsLocked(); }

private:
    std::unique_ptr<CSingleLock> m_pLock;
};
