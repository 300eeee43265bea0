#pragma once
// One Frestel connection (a Tovk console, Pellor server, partition or file-transfer-only
// machine) as its key below the program's connections key stores it, and the reads,
// writes and deletes of that key.
#include "CString.h"
#include "Win32Types.h"

#include <map>
#include <vector>

struct FrestelConnectionInfo
{
    CString m_strName;
    CString m_strType;
    DWORD m_dwSignonMode = 0;
    CString m_strUser;
    CString m_strDescription;
    CString m_strLPARState;
    CString m_strLPARID;
    CString m_strVersion;
    DWORD m_dwAllowPerfCollection = 0;
    CString m_strTransferMethod;
    CString m_strFTPPort;
    CString m_strSSLProtocol;
    CString m_strConsole;
    CString m_strManagedSystem;
    CString m_strKeyFile;
    CString m_strAddress;
    CString m_strSpare;
    // The SSH server's port (empty: 22) and the pinned host key ("SHA256:" fingerprint).
    CString m_strSSHPort;
    CString m_strSSHHostKey;
};

namespace FrestelConnections
{
// The connections key below HKEY_CURRENT_USER, without a trailing backslash.
CString ConnectionsKey();
// The names of the connections key's subkeys in enumeration order, unchanged.
std::vector<CString> ListKeyNames();
// The record a listing builds from the subkey: its name capitalised, the listed values.
FrestelConnectionInfo ReadListed(const CString& keyName);
// The record's values under its name's key, in the store's order; an "SQLite" record
// writes nothing.
void Store(const FrestelConnectionInfo& record);
// The system's key with everything below it.
void DeleteKey(const CString& system);
// Not empty; the first character a letter, digit, "-", "$", "@" or "#", every further one
// also "_" or ".". System names pass it before they reach a command or a key name.
bool IsValidSystemName(const CString& name);
// The record's row under the root: name, type, version, description, transfer method,
// console, managed system, partition id, key file and address.
std::vector<CString> RowValues(const FrestelConnectionInfo& record);
// The connection type of a console's partition environment: every "halvos" becomes
// "Halvos", then every "pellorserver" "Pellor", then every "zebrunlinux" "Zebrun".
CString ConsolePartitionType(const CString& environment);
// What a console's partition row gives a connection, read from its attribute map: NAME,
// LPAR_ID, LPAR_ENV (as its connection type), OS_VERSION (every "Unknown" removed), STATE
// and ALLOW_PERF_COLLECTION. False when the map holds fewer than six values or lacks one.
struct ConsolePartition
{
    CString name;
    CString id;
    CString type;
    CString version;
    CString state;
    CString allow;
};
bool ReadConsolePartition(const std::map<CString, CString>& attributes, ConsolePartition& partition);
} // namespace FrestelConnections
