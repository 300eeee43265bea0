#pragma once
// fklco of the client-access libraries: systems, environments and sign-on.
#include "FklHandleTable.h"
#include "SignonCodes.h"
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
constexpr UINT FKL_INVALID_PARAMETER = 87;
constexpr UINT FKL_SECURE_SOCKETS_UNAVAILABLE = 8014;

constexpr UINT FKLCO_PROMPT_IF_NECESSARY = 0;
constexpr UINT FKLCO_PROMPT_ALWAYS = 1;
constexpr UINT FKLCO_PROMPT_NEVER = 2;
constexpr UINT FKLCO_VALIDATE_IF_NECESSARY = 0;
constexpr UINT FKLCO_VALIDATE_ALWAYS = 1;
constexpr UINT FKLCO_SERVICE_DATABASE = 4;
constexpr UINT FKLCO_SERVICE_ODBC = 5;
constexpr UINT FKLCO_SERVICE_REMOTECMD = 7;

// The release of these libraries as the product reports it: version, release and
// modification, "-", fix level.
constexpr const char* kFerrolinkVersionText = "110-29";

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
    bool secureSockets = false;
};
bool FklGetSystemCredentials(FKLHANDLE sysObject, FklSystemCredentials& credentials);

// The version text above; 111 with the size needed.
UINT fklCO_GetVersion(char* buffer, ULONG* length);

// Prompting (0 if necessary, 1 always, 2 never) and validation (0 if necessary, 1 always)
// of a system object; 87 for other values. The libraries never prompt: without a user
// id or password a sign-on fails with its return code.
UINT fklCO_SetPromptMode(FKLHANDLE sysObject, UINT mode);
UINT fklCO_SetValidateMode(FKLHANDLE sysObject, UINT mode);
// Whether the object's links use secure sockets (1) or not (0); 87 for other values.
// These libraries' links carry no TLS: a sign-on or verify of an object set to 1 fails
// with 8014 rather than send its password in the clear.
UINT fklCO_UseSecureSockets(FKLHANDLE sysObject, UINT useSecure);
UINT fklCO_GetUseSecureSockets(FKLHANDLE sysObject, UINT* useSecure);

// Signs the system object on with its user id and password: asks the host's sign-on
// service unless validation is "if necessary" and the object is signed on already. On 0
// the object's user id is the one the host reports and the password is cached for the
// system (see SignonCache.h). Otherwise the return code of the host (8002 wrong password,
// 8003 expired, 8011 disabled, ...), 8015 for a missing or too long user id, 8004 for a
// missing password, 11001 for a host name that is not found, 10061 when the host
// refuses the connection, 8053 when the link fails; the host's message goes to the
// message handle (fklsv) when one is given.
UINT fklCO_Signon(FKLHANDLE sysObject, FKLHANDLE messages);
// Checks that the host offers the service (4 database, 5 ODBC, 7 remote command) to the
// object's user; the return codes of fklCO_Signon, 8405 for a service the host lacks.
UINT fklCO_Verify(FKLHANDLE sysObject, UINT service, FKLHANDLE messages);
// The status queries: whether the object is signed on, and how many program-call
// conversations use it now.
UINT fklCO_IsSignedOn(FKLHANDLE sysObject, BOOL* signedOn);
UINT fklCO_GetActiveConversationCount(FKLHANDLE sysObject, ULONG* count);
// Changes the user's password on the object's system; 0 when changed (the object then
// signs on with the new password and the cache holds it), else the host's return code
// (8002, 8011, 8257, 8258, 8266, 8268, ...) with its message in the message handle.
UINT fklCO_ChangePassword(FKLHANDLE sysObject, const char* user, const char* oldPassword, const char* newPassword,
                          FKLHANDLE messages);

// The version and release (V7R5: 7 and 5) the sign-on service of the system reported to a
// sign-on or verify of this process; 8015 for a system not signed on or checked yet.
// Names in any case are one system.
UINT fklCO_GetHostVersion(const char* system, ULONG* version, ULONG* release);
// For the program-call library: a conversation on the object starts (true) or ends.
void FklCountConversation(FKLHANDLE sysObject, bool started);

// The queries by system name over the process's system objects (names in any case are
// one system): whether any of them is signed on, and how many program-call conversations
// they hold together; 0 and FALSE or 0 for a name no object has.
UINT fklCO_IsSystemSignedOn(const char* system, BOOL* signedOn);
UINT fklCO_GetActiveConversations(const char* system, ULONG* count);
// The port lookup mode of an object (0 server, 1 local, 2 host; 87 for others). It may
// always be changed and is kept on the object: these links look up no port.
UINT fklCO_CanModifyPortLookupMode(FKLHANDLE sysObject, BOOL* canModify);
UINT fklCO_SetPortLookupMode(FKLHANDLE sysObject, UINT mode);
UINT fklCO_GetPortLookupMode(FKLHANDLE sysObject, UINT* mode);
// Checks a user id and password for the object's system with the host's sign-on service
// and keeps no sign-on: the object, its user and the sign-on cache stay as they were.
// The return codes of fklCO_Signon.
UINT fklCO_VerifyUserIDPassword(FKLHANDLE sysObject, const char* user, const char* password, FKLHANDLE messages);
