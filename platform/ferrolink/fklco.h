#pragma once
// fklco of the client-access libraries: systems, environments and sign-on.
#include "FklHandleTable.h"
#include "Win32Types.h"

#include <string>

constexpr UINT FKL_OK = 0;
constexpr UINT FKL_BUFFER_TOO_SMALL = 111;
constexpr UINT FKL_INVALID_HANDLE = 6;
constexpr UINT FKL_INVALID_POINTER = 4014;
constexpr UINT FKL_NO_ACTIVE_ENVIRONMENT = 6008;
constexpr UINT FKL_NO_MORE_ENTRIES = 6009;
constexpr UINT FKL_NO_SUCH_ENVIRONMENT = 6010;
constexpr UINT FKL_INVALID_SYSTEM_NAME = 8015;

// The product's per-user key; environments lie below it in "Environments".
constexpr const char* kFerrolinkCurrentVersionKey = "Software\\KVD\\Ferrolink Express\\CurrentVersion";
constexpr const char* kFerrolinkCurrentEnvironmentValue = "Current Environment";
// DWORD in the current-version key; 0 keeps the user from changing the environment list.
constexpr const char* kFerrolinkAllowEnvironmentChangesValue = "Allow Environment Changes";
constexpr const char* kFerrolinkDefaultEnvironment = "Halvos Connections";

// The one place that knows the key layout: an environment's key and a system's key in it,
// both below HKEY_CURRENT_USER. Systems are the environment's subkeys.
std::string FerrolinkEnvironmentKey(const std::string& environment);
std::string FerrolinkSystemKey(const std::string& environment, const std::string& system);
// The active environment, "Halvos Connections" when none is set.
std::string FerrolinkActiveEnvironment();

// Name of the active environment. 6008 when none is set; 111 (length set to the
// size needed) when the buffer is too small.
UINT fklCO_GetActiveEnvironment(char* buffer, ULONG* length);

UINT fklCO_GetNumberOfEnvironments(ULONG* count);
// Name of environment index (0-based, in the store's order); 111 with the size needed.
UINT fklCO_GetEnvironmentName(char* buffer, ULONG* length, ULONG index);
UINT fklCO_CanModifyEnvironmentList(BOOL* canModify);

// The systems of an environment (null or empty: the active one), read when the list is
// made; 6010 when the environment has no key.
UINT fklCO_CreateSysListHandleEnv(FKLHANDLE* list, FKLHANDLE messages, const char* environment);
UINT fklCO_GetSysListSize(FKLHANDLE list, ULONG* size);
// The next name; 6009 after the last; 111 (length set to the size needed, the list stays
// at that name) when the buffer is too small.
UINT fklCO_GetNextSysName(FKLHANDLE list, char* buffer, ULONG* length);
UINT fklCO_DeleteSysListHandle(FKLHANDLE list);

// A system object for a name, not yet signed on; 8015 for an empty name or one with a
// backslash. Released with fklCO_DeleteSystem.
UINT fklCO_CreateSystem(const char* system, FKLHANDLE* sysObject);
UINT fklCO_DeleteSystem(FKLHANDLE sysObject);
// The system name of a system object; 111 with the size needed.
UINT fklCO_GetSystemName(FKLHANDLE sysObject, char* buffer, ULONG* length);

// The user id and password a system object signs on with; set before fklCO_Signon or
// before a program-call session starts. The password is kept only in the object.
UINT fklCO_SetUserIDEx(FKLHANDLE sysObject, const char* user);
UINT fklCO_GetUserIDEx(FKLHANDLE sysObject, char* buffer, ULONG* length);
UINT fklCO_SetPassword(FKLHANDLE sysObject, const char* password);

// For the other client-access libraries: the name, user id and password of a system
// object; false for an unknown handle.
struct FklSystemCredentials
{
    std::string system;
    std::string user;
    std::string password;
};
bool FklGetSystemCredentials(FKLHANDLE sysObject, FklSystemCredentials& credentials);
