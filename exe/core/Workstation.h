#pragma once
// Cached facts about the workstation: the program's folders, its client build, the
// installed client-access product and .NET Framework 4, and a few small utilities.
// Each cached text is computed on first use (an empty result is computed again) and
// written once under a lock; any thread.
#include "CString.h"

#include <cstdint>
#include <ctime>

CString GetAppDataDir();
CString GetTempDir();
// The folder of the running executable (from /proc/self/exe, never from the command line).
CString GetExeDir();

// The major number of the file's version (7 for 7.4.2.1), "" without a version block.
CString GetFileVersionMajor(const CString& file);
// The build number of the file's version: its fourth number (1380 for 1.38.0.1380), "" without one.
CString GetFileVersionBuild(const CString& file);
// "C" and the five-digit build the executable and the resource library share, "C00000"
// when their builds differ.
CString ComputeClientBuild(const CString& executablePath, const CString& resourceLibraryPath);
// ComputeClientBuild of the program beside this executable and the loaded resource library, cached.
CString GetClientBuild();

CString GetKnowledgeBasePath();
// With a trailing separator, or "" when the product is not installed.
CString GetClientAccessInstallPath();
CString GetClientAccessProductId();
// Version, release and modification digits, "-" and the fix level ("740-12"), or "".
CString GetClientAccessVersion();
BOOL IsNewClientAccessInstalled();
// The shell open command the newer client package registers for its file type under the
// user's classes, "" when it is not registered.
CString GetNewClientOpenCommand();
// The secure-channel protocol bits of the system's "SSLProtocol" setting, as decimal text.
CString GetSSLProtocolFlags(const CString& system, BOOL own);
CString GetDotNet4Version();
BOOL IsDotNet4Installed();
// Forgets the cached registry facts above (client-access product, its path and level,
// .NET Framework 4), so that the next use reads them again.
void ResetWorkstationRegistryFacts();

// The workstation's computer name, cached once it could be read; "GUI" until then.
CString GetPCName();
// The signed-on user's name, "" when it cannot be read.
CString GetWindowsUserName();

// The user's localised weekday name of a 26-character timestamp of the years 2000 to 2200, or "".
CString GetDayNameOfTimestamp(const CString& timestamp);
// The creation time of the first file matching the pattern (wild cards in the name part).
BOOL GetFirstFileCreationTime(const CString& pattern, std::time_t* creationTime);
// Sum of c(i)·31^(n-1-i) over the UTF-16 units, with the powers as the program has
// always computed them (exact to 31^10, rounded for 31^11 and 31^12, -2^63 from 31^13
// on), wrapping on overflow. Its value is written to host tables.
std::int64_t StringHash64(const CString& text);
