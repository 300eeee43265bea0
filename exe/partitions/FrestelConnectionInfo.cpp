#include "FrestelConnectionInfo.h"

#include "Registry.h"
#include "RegistryKeyTree.h"
#include "TextHelpers.h"
#include "VantrelAddConnectionDlg.h"
#include "VantrelPreferences.h"

namespace FrestelConnections
{
CString ConnectionsKey()
{
    CString key = CVantrelPreferences::GetConnectionKeyPath("", TRUE);
    return key.Left(key.GetLength() - 1);
}

std::vector<CString> ListKeyNames()
{
    std::vector<CString> names;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, ConnectionsKey().GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    DWORD count = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    for (DWORD i = 0; i < count; ++i)
    {
        char name[255] = {};
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
            names.emplace_back(name);
    }
    RegCloseKey(key);
    return names;
}

FrestelConnectionInfo ReadListed(const CString& keyName)
{
    // Values are read fresh: another window may have written the key meanwhile.
    const CString path = CVantrelPreferences::GetConnectionKeyPath(keyName, TRUE);
    const auto text = [&path](const char* value)
    { return CVantrelPreferences::GetString(value, "", HKEY_CURRENT_USER, path, TRUE); };
    FrestelConnectionInfo record;
    record.m_strName = CapitalizeFirst(keyName);
    record.m_strType = text("Type");
    record.m_strDescription = text("Description");
    record.m_strVersion = text("Version");
    record.m_strConsole = text("Tovk");
    record.m_strManagedSystem = text("Tovk managed system");
    record.m_strLPARID = text("LPAR ID");
    record.m_strTransferMethod = text("FTPMethod");
    record.m_strLPARState = text("LPAR State");
    record.m_strKeyFile = text("SSHKeyFile");
    record.m_strAddress = text("IP Address");
    record.m_dwAllowPerfCollection = CVantrelPreferences::GetDWORD("Allow Perf Col", 0, HKEY_CURRENT_USER, path, TRUE);
    return record;
}

void Store(const FrestelConnectionInfo& record)
{
    if (record.m_strType == "SQLite")
        return;
    const CString& system = record.m_strName;
    const auto text = [&system](const char* value, const CString& content)
    { CVantrelPreferences::SetConnectionString(system, value, content, TRUE); };
    text("Type", record.m_strType);
    CVantrelPreferences::SetConnectionDWORD(system, "Signon Mode", record.m_dwSignonMode, TRUE);
    if (record.m_dwSignonMode == 1)
        text("User ID", record.m_strUser);
    text("Version", record.m_strVersion);
    text("Description", record.m_strDescription);
    text("SSHKeyFile", record.m_strKeyFile);
    text("Tovk", record.m_strConsole);
    text("Tovk managed system", record.m_strManagedSystem);
    text("LPAR ID", record.m_strLPARID);
    text("FTPMethod", record.m_strTransferMethod);
    text("FTPPort", record.m_strFTPPort);
    text("SSLProtocol", record.m_strSSLProtocol);
    text("LPAR State", record.m_strLPARState);
    CVantrelPreferences::SetConnectionDWORD(system, "Allow Perf Col", record.m_dwAllowPerfCollection, TRUE);
    text("SSHPort", record.m_strSSHPort);
    text("SSHHostKey", record.m_strSSHHostKey);
}

void DeleteKey(const CString& system)
{
    CString path = CVantrelPreferences::GetConnectionKeyPath(system, TRUE);
    if (path.Right(1) == "\\")
        path = path.Left(path.GetLength() - 1);
    DeleteRegistryKeyTree(HKEY_CURRENT_USER, path);
    // The cached values of the key would outlive it.
    CVantrelPreferences::Cleanup();
}

bool IsValidSystemName(const CString& name)
{
    return CVantrelAddConnectionDlg::IsValidName(name) != FALSE;
}

std::vector<CString> RowValues(const FrestelConnectionInfo& record)
{
    return {record.m_strName,           record.m_strType,    record.m_strVersion,       record.m_strDescription,
            record.m_strTransferMethod, record.m_strConsole, record.m_strManagedSystem, record.m_strLPARID,
            record.m_strKeyFile,        record.m_strAddress};
}

bool ReadConsolePartition(const std::map<CString, CString>& attributes, ConsolePartition& partition)
{
    if (attributes.size() < 6)
        return false;
    const std::pair<const char*, CString*> fields[] = {{"NAME", &partition.name},
                                                       {"LPAR_ID", &partition.id},
                                                       {"LPAR_ENV", &partition.type},
                                                       {"OS_VERSION", &partition.version},
                                                       {"STATE", &partition.state},
                                                       {"ALLOW_PERF_COLLECTION", &partition.allow}};
    for (const auto& [attribute, value] : fields)
    {
        const auto found = attributes.find(attribute);
        if (found == attributes.end())
            return false;
        *value = found->second;
    }
    partition.type = ConsolePartitionType(partition.type);
    partition.version.Replace("Unknown", "");
    return true;
}

CString ConsolePartitionType(const CString& environment)
{
    CString type = environment;
    type.Replace("halvos", "Halvos");
    type.Replace("pellorserver", "Pellor");
    type.Replace("zebrunlinux", "Zebrun");
    return type;
}
} // namespace FrestelConnections
