#include "WinThread.h"

CWinThread::CWinThread(AFX_THREADPROC procedure, LPVOID parameter)
    : m_pfnThreadProc(procedure), m_pThreadParams(parameter)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread)
        CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD flags, UINT stackSize, LPSECURITY_ATTRIBUTES attributes)
{
    m_hThread = ::CreateThread(attributes, stackSize, &CWinThread::Start, this, flags | CREATE_SUSPENDED, &m_nThreadID);
    if (!m_hThread)
        return FALSE;
    if (!(flags & CREATE_SUSPENDED))
        ::ResumeThread(m_hThread);
    return TRUE;
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

DWORD CWinThread::Start(LPVOID self)
{
    auto* thread = static_cast<CWinThread*>(self);
    const UINT code = thread->m_pfnThreadProc(thread->m_pThreadParams);
    thread->Delete();
    return code;
}

CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter, int priority, UINT stackSize, DWORD flags,
                           LPSECURITY_ATTRIBUTES attributes)
{
    auto* thread = new CWinThread(procedure, parameter);
    if (!thread->CreateThread(flags | CREATE_SUSPENDED, stackSize, attributes))
    {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(priority);
    if (!(flags & CREATE_SUSPENDED))
        thread->ResumeThread();
    return thread;
}
