#include "VantrelODBCMap.h"

#include "Clock.h"
#include "InstallerLinks.h"
#include "LogLevels.h"
#include "ODBCConnectionRecord.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"
#include "globals.h"

namespace
{
// The program-wide lock taken by tries 100 ms apart within a budget; the miss is logged.
class MapLock
{
public:
    MapLock(int budgetMs, const char* operation)
    {
        for (int elapsed = 0;;)
        {
            if (TryEnterCriticalSection(&CVantrelODBCMap::ProgramLock()))
            {
                m_locked = true;
                return;
            }
            Sleep(100);
            elapsed += 100;
            if (elapsed >= budgetMs)
                break;
        }
        const CString name = CString("CVantrelODBCMap::") + operation;
        CVantrelSetupApp::AddToLog(name + " failed - in use", LOG_ERROR, __FILE__, __LINE__, name.GetString());
    }
    ~MapLock()
    {
        if (m_locked)
            LeaveCriticalSection(&CVantrelODBCMap::ProgramLock());
    }
    MapLock(const MapLock&) = delete;
    MapLock& operator=(const MapLock&) = delete;
    explicit operator bool() const { return m_locked; }

private:
    bool m_locked = false;
};

constexpr int kAddBudget = 500;
constexpr int kDisconnectBudget = 250;
constexpr int kBudget = 2500;

CString Lower(CString text)
{
    return text.MakeLower();
}

// Resets the managers on a record the map drops; a reset that throws is ignored.
void ResetUsers(ODBCConnectionRecord& record, int maxIndex, std::vector<IODBCConnectionUser*>* reset)
{
    for (IODBCConnectionUser* user : record.GetUsers())
    {
        const int flag = user->GetSQLLoggingFlag();
        if ((flag != 0 && flag != 1) || user->GetConnectionIndex() > maxIndex)
            continue;
        try
        {
            user->Reset();
        }
        catch (...)
        {
        }
        if (reset)
            reset->push_back(user);
    }
}
} // namespace

CRITICAL_SECTION& CVantrelODBCMap::ProgramLock()
{
    // Never destroyed: maps may still drop records while the program's statics go.
    static CRITICAL_SECTION* const lock = new CRITICAL_SECTION;
    return *lock;
}

CVantrelODBCMap::CVantrelODBCMap(const CString& system) : m_strSystem(Lower(system)) {}

CVantrelODBCMap::~CVantrelODBCMap()
{
    EnterCriticalSection(&ProgramLock());
    for (auto& [key, record] : m_records)
    {
        if (record)
        {
            ResetUsers(*record, 9999, nullptr);
            record->FreeHandles();
            record->ClearUsers();
        }
    }
    m_records.clear();
    LeaveCriticalSection(&ProgramLock());
}

CString CVantrelODBCMap::KeyOf(const CString& system, int index) const
{
    CString key = system;
    key.AppendFormat("_%d", index);
    return key.MakeLower();
}

void CVantrelODBCMap::Add(int index, RecordPtr record)
{
    MapLock lock(kAddBudget, "Add");
    if (!lock || !record)
        return;
    m_records[KeyOf(m_strSystem, index)] = std::move(record);
}

void CVantrelODBCMap::DisconnectAll(const CString& systemFilter)
{
    const CString filter = Lower(systemFilter);
    MapLock lock(kDisconnectBudget, "DisconnectAll");
    if (!lock)
        return;
    for (auto entry = m_records.begin(); entry != m_records.end();)
    {
        const RecordPtr record = entry->second;
        if (record && !filter.IsEmpty() && Lower(record->m_strSystem) != filter)
        {
            ++entry;
            continue;
        }
        entry = m_records.erase(entry);
        if (!record)
            continue;
        ResetUsers(*record, 9999, nullptr);
        record->FreeHandles();
        record->ClearUsers();
    }
}

CVantrelODBCMap::RecordPtr CVantrelODBCMap::GetConnection(const CString& system, int index)
{
    MapLock lock(kBudget, "GetConnection");
    if (!lock)
        return nullptr;
    const auto found = m_records.find(KeyOf(system, index));
    return found == m_records.end() ? nullptr : found->second;
}

void CVantrelODBCMap::GetJobsVector(const CString& system, std::vector<CString>* jobs)
{
    if (!jobs || system.IsEmpty())
        return;
    jobs->clear();
    MapLock lock(kBudget, "GetJobsVector");
    if (!lock)
        return;
    const CString prefix = Lower(system) + "_";
    for (const auto& [key, record] : m_records)
    {
        if (!record || key.Left(prefix.GetLength()) != prefix)
            continue;
        jobs->push_back(record->GetJob() + "_" + key.Mid(key.ReverseFind('_') + 1));
    }
}

CVantrelODBCMap::RecordPtr CVantrelODBCMap::GetConnection(const CString& system, const CString& job, int& index)
{
    MapLock lock(kBudget, "GetConnection");
    if (!lock)
        return nullptr;
    std::vector<CString> jobs;
    GetJobsVector(system, &jobs);
    for (const CString& entry : jobs)
    {
        if (entry.Left(26) != job)
            continue;
        CString ignored;
        int number = 0;
        if (!SplitConnectionKey(entry, ignored, number))
            continue;
        index = number;
        const auto found = m_records.find(KeyOf(system, number));
        return found == m_records.end() ? nullptr : found->second;
    }
    return nullptr;
}

CString CVantrelODBCMap::GetConnectionJobName(const CString& system, int index)
{
    const RecordPtr record = GetConnection(system, index);
    return record ? record->GetJob() : CString();
}

BOOL CVantrelODBCMap::HasConnection(const CString& system, int index)
{
    return GetConnection(system, index) ? TRUE : FALSE;
}

int CVantrelODBCMap::GetIdleMinutes(const CString& system, int index)
{
    const CString job = GetConnectionJobName(system, index);
    if (job.GetLength() != 26)
        return -1;
    int found = index;
    const RecordPtr record = GetConnection(system, job, found);
    if (!record)
        return -1;
    const long long micros = MicrosecondsSinceLocalTimestamp(record->GetLastUsed());
    return micros <= 0 ? 0 : static_cast<int>(micros / 60000000);
}

CString CVantrelODBCMap::GetConnectionText(const CString& system, int index)
{
    const CString job = GetConnectionJobName(system, index);
    if (job.GetLength() != 26)
        return CString();
    int found = index;
    const RecordPtr record = GetConnection(system, job, found);
    if (!record)
        return CString();
    const long long micros = MicrosecondsSinceLocalTimestamp(record->GetLastUsed());
    return job.Left(4) + "-" + job.Right(6) + "  " + CVantrelRPCMgr::FormatIdleTime(micros < 0 ? 0 : micros);
}

void CVantrelODBCMap::TouchConnection(const CString& system, int index)
{
    const CString job = GetConnectionJobName(system, index);
    if (job.GetLength() != 26)
        return;
    int found = index;
    if (const RecordPtr record = GetConnection(system, job, found))
        record->SetLastUsed(FormatLocalTimestamp());
}

void CVantrelODBCMap::ReconnectAll(CWnd* owner, const CString& systemFilter)
{
    const CString filter = Lower(systemFilter);
    std::vector<IODBCConnectionUser*> managers;
    struct Dropped
    {
        CString key;
        int kind;
    };
    std::vector<Dropped> dropped;
    {
        MapLock lock(kBudget, "ReconnectAll");
        if (!lock)
            return;
        for (auto entry = m_records.begin(); entry != m_records.end();)
        {
            const RecordPtr record = entry->second;
            if (!record || (!filter.IsEmpty() && Lower(record->m_strSystem) != filter))
            {
                ++entry;
                continue;
            }
            if (record->m_iIndex < 1000)
                ResetUsers(*record, 999, &managers);
            record->FreeHandles();
            record->ClearUsers();
            entry = m_records.erase(entry);
            CString key = record->m_strSystem;
            key.AppendFormat("_%d", record->m_iIndex);
            dropped.push_back({key, record->m_iKind});
        }
    }
    bool lastConnected = false;
    for (const Dropped& entry : dropped)
    {
        CString system;
        int index = 0;
        if (!SplitConnectionKey(entry.key, system, index))
            continue;
        IInstallMainWindow* main = GetAppWnd();
        CString error;
        const RecordPtr record = CVantrelDBConnectionMap::ODBCConnectMulti(
            nullptr, main ? main->GetSafeHwnd() : nullptr, system, error, entry.kind, CString(), CString(), index,
            CString(), TRUE);
        lastConnected = record != nullptr;
        if (lastConnected)
            if (CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager())
                sessions->TouchConnection(owner, system, index);
    }
    if (lastConnected)
        for (IODBCConnectionUser* manager : managers)
            manager->CreateConnectionHandles(TRUE);
}
