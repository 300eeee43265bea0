#include "ConnectionRecords.h"

#include "Registry.h"
#include "VantrelPreferences.h"

#include <mutex>

namespace
{
std::mutex g_recordsLock;
std::map<CString, ConnectionInfo>& Records()
{
    static std::map<CString, ConnectionInfo> records;
    return records;
}
std::map<CString, bool>& ObjectChecks()
{
    static std::map<CString, bool> checks;
    return checks;
}
constexpr const char* kProgramConnections = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections\\";

CString RecordSetting(const CString& system, const char* name, bool program)
{
    CString value = program ? CVantrelPreferences::GetString(name, "", HKEY_CURRENT_USER, kProgramConnections + system)
                            : CVantrelPreferences::GetConnectionString(system, name);
    return value.Trim();
}

ConnectionInfo MadeFromSettings(const CString& system)
{
    ConnectionInfo record;
    record.system = system;
    const CString key = CConnectionRecords::KeyOf(system);
    if (key.Find("local_vantrel") >= 0 || key.Find("default_vantrel") >= 0)
    {
        record.host = false;
        return record;
    }
    record.aspGroup = RecordSetting(system, "ASPGroup", false).MakeUpper();
    record.rdbName = RecordSetting(system, "RDBName", false).MakeUpper();
    record.connectionType = RecordSetting(system, "Type", true);
    record.sshKeyFile = RecordSetting(system, "SSHKeyFile", true);
    record.host = record.connectionType.IsEmpty() || record.connectionType == "Halvos";
    return record;
}
} // namespace

CString CConnectionRecords::KeyOf(const CString& system)
{
    CString key = system;
    return key.Trim().MakeLower();
}

ConnectionInfo CConnectionRecords::Get(const CString& system)
{
    const CString key = KeyOf(system);
    {
        const std::lock_guard<std::mutex> guard(g_recordsLock);
        if (const auto found = Records().find(key); found != Records().end())
            return found->second;
    }
    // The settings are read outside the lock; a record another thread made meanwhile wins.
    const ConnectionInfo made = MadeFromSettings(system);
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    return Records().emplace(key, made).first->second;
}

bool CConnectionRecords::Find(const CString& system, ConnectionInfo& record)
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    const auto found = Records().find(KeyOf(system));
    if (found == Records().end())
        return false;
    record = found->second;
    return true;
}

void CConnectionRecords::Store(const CString& system, const ConnectionInfo& record)
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    Records()[KeyOf(system)] = record;
}

bool CConnectionRecords::Remove(const CString& system, bool* host)
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    const auto found = Records().find(KeyOf(system));
    if (found == Records().end())
        return false;
    if (host)
        *host = found->second.host;
    Records().erase(found);
    return true;
}

void CConnectionRecords::SetCanceled(const CString& system, bool canceled)
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    if (const auto found = Records().find(KeyOf(system)); found != Records().end())
        found->second.canceled = canceled;
}

void CConnectionRecords::RemoveAll()
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    Records().clear();
    ObjectChecks().clear();
}

bool CConnectionRecords::FindObjectCheck(const CString& key, bool& exists)
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    const auto found = ObjectChecks().find(key);
    if (found == ObjectChecks().end())
        return false;
    exists = found->second;
    return true;
}

void CConnectionRecords::PutObjectCheck(const CString& key, bool exists)
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    ObjectChecks()[key] = exists;
}

std::map<CString, bool> CConnectionRecords::GetObjectCheckCache()
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    return ObjectChecks();
}

void CConnectionRecords::ClearObjectCheckCache(bool keepPrograms)
{
    const std::lock_guard<std::mutex> guard(g_recordsLock);
    auto& checks = ObjectChecks();
    if (!keepPrograms)
    {
        checks.clear();
        return;
    }
    for (auto it = checks.begin(); it != checks.end();)
    {
        const CString& key = it->first;
        if (key.Find("*PGM") >= 0 || key.Find("*SRVPGM") >= 0 || key.Find("*DTAARA") >= 0)
            ++it;
        else
            it = checks.erase(it);
    }
}
