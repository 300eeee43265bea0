#pragma once
// Waitable kernel objects: events and threads behind never-reused HANDLE ids,
// with the Win32 calls that create, signal, wait for, duplicate and close them.
#include "Win32Types.h"

#include <functional>
#include <memory>

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);
using LPSECURITY_ATTRIBUTES = void*;

constexpr DWORD CREATE_SUSPENDED = 0x4;
constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD DUPLICATE_CLOSE_SOURCE = 0x1;
constexpr DWORD DUPLICATE_SAME_ACCESS = 0x2;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
BOOL CloseHandle(HANDLE handle);
HANDLE GetCurrentProcess();
BOOL DuplicateHandle(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess, HANDLE* target, DWORD access,
                     BOOL inherit, DWORD options);

// Thread ids are unique for the life of the process, not only of the thread.
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();
DWORD GetLastError();
void SetLastError(DWORD error);

HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD flags, DWORD* threadId);
// Returns the previous suspend count, or (DWORD)-1 for a handle that is not a thread.
DWORD ResumeThread(HANDLE thread);
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
BOOL SetThreadPriority(HANDLE thread, int priority);
DWORD GetThreadId(HANDLE thread);
// Ends a thread that was created suspended and never resumed; it never runs.
// Running threads cannot be ended from outside: FALSE.
BOOL TerminateThread(HANDLE thread, DWORD exitCode);

// Child processes (handles from CreateProcess): signalled when the child has ended.
// STILL_ACTIVE while it runs; a child killed by a signal ends with 128 + the signal.
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
// Kills the child (its whole group when it was started in a group of its own); its exit
// code becomes the given one. FALSE once the child has ended. A process opened by its id
// (OpenProcess) is killed alone and its exit code is the signal's.
BOOL TerminateProcess(HANDLE process, UINT exitCode);
DWORD GetProcessId(HANDLE process);
// An anonymous pipe; neither end is passed to a child unless given as its standard handle.
BOOL CreatePipe(HANDLE* readPipe, HANDLE* writePipe, LPSECURITY_ATTRIBUTES attributes, DWORD size);
// Blocks until data comes; FALSE with ERROR_BROKEN_PIPE once every writer has closed.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, void* overlapped);

namespace platform
{
// Takes over a started child process: the returned handle waits for it and reaps it.
HANDLE AdoptChildProcess(int pid, bool ownGroup);
// Takes over a pidfd of a process that is not a child: the handle can end it and tell its
// id; it is not signalled when the process ends.
HANDLE AdoptOpenedProcess(int pid, int pidfd);
// The descriptor behind a pipe end; -1 for any other handle.
int GetPipeDescriptor(HANDLE pipe);
// Whether the object is signalled now, without consuming an auto-reset event.
bool IsSignaled(HANDLE handle);
// Calls the listener (on the signalling thread) each time the object becomes
// signalled, for as long as the returned subscription lives; null for a bad handle.
// The subscription keeps working when the handle is closed meanwhile.
using SignalToken = unsigned long long;
using SignalSubscription = std::shared_ptr<void>;
SignalSubscription SubscribeSignal(HANDLE handle, std::function<void()> listener);
// Number of open handles, for leak tests.
size_t OpenHandleCount();
} // namespace platform
