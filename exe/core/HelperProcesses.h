#pragma once
// The helper processes the partition layer keeps running for a system between uses (an
// SSH console left connected), by key: the system name, "_" and a number. Any thread.
#include "CString.h"
#include "Win32Types.h"

// Takes over the process handle; a process kept before under the key is forgotten and
// its handle closed (the process itself goes on).
void KeepHelperProcess(const CString& key, HANDLE process);
// TRUE while the process kept under the key (case-insensitive) still runs.
BOOL IsHelperProcessRunning(const CString& key);
// The exit code of the process kept under the key (STILL_ACTIVE while it runs); FALSE
// when none is kept.
BOOL GetHelperProcessExitCode(const CString& key, DWORD* exitCode);
// Ends the process kept under the key (case-insensitive) and forgets it; nothing when none
// is kept or it has ended.
void EndHelperProcess(const CString& key);
// Ends every kept process; the table is empty afterwards.
void EndAllHelperProcesses();
// Ends the system's kept processes (keys system + "_0" and system + "_1").
void EndHelperProcessesOfSystem(const CString& system);
