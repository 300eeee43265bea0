#pragma once
// The class library's synchronisation objects.
#include "CriticalSection.h"
#include "KernelObjects.h"

class CSyncObject
{
public:
    virtual ~CSyncObject() = default;
    virtual BOOL Lock(DWORD timeout = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};

// Recursive for the thread that holds it.
class CCriticalSection : public CSyncObject
{
public:
    CCriticalSection() { InitializeCriticalSectionAndSpinCount(&m_sect, 0); }
    ~CCriticalSection() override { DeleteCriticalSection(&m_sect); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    BOOL Lock(DWORD timeout = INFINITE) override;
    BOOL Unlock() override
    {
        LeaveCriticalSection(&m_sect);
        return TRUE;
    }
    // Enters without blocking, as TryEnterCriticalSection does.
    BOOL TryLock() { return TryEnterCriticalSection(&m_sect); }

    CRITICAL_SECTION m_sect;
};

class CEvent : public CSyncObject
{
public:
    explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE)
        : m_hObject(CreateEvent(nullptr, manualReset, initiallyOwn, nullptr))
    {
    }
    ~CEvent() override { CloseHandle(m_hObject); }
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    BOOL SetEvent() { return ::SetEvent(m_hObject); }
    BOOL ResetEvent() { return ::ResetEvent(m_hObject); }
    BOOL Lock(DWORD timeout = INFINITE) override { return WaitForSingleObject(m_hObject, timeout) == WAIT_OBJECT_0; }
    BOOL Unlock() override { return TRUE; }
    operator HANDLE() const { return m_hObject; }

    HANDLE m_hObject;
};

class CSingleLock
{
public:
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE) : m_pObject(object)
    {
        if (initialLock)
            Lock();
    }
    ~CSingleLock() { Unlock(); }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    BOOL Lock(DWORD timeout = INFINITE)
    {
        if (!m_pObject || m_bAcquired)
            return m_bAcquired;
        m_bAcquired = m_pObject->Lock(timeout);
        return m_bAcquired;
    }
    BOOL Unlock()
    {
        if (m_pObject && m_bAcquired)
            m_bAcquired = !m_pObject->Unlock();
        return TRUE;
    }
    BOOL IsLocked() const { return m_bAcquired; }

private:
    CSyncObject* m_pObject;
    BOOL m_bAcquired = FALSE;
};
