// CRTJOBQ, CRTSBSD, CHGSBSD and ADDRTGE: job queues and subsystem descriptions with their
// storage pools and routing entries, kept in the host's state.
#include "CommandInterpreter.h"
#include "HostCatalog.h"
#include "HostJob.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <optional>
#include <sstream>

namespace
{
struct Pool
{
    int id = 0;
    std::string size;
};

// POOLS((1 *BASE) (2 *SHRPOOL1)): a pool id from 1 to 10 and its size; false for any other.
bool ParsePools(const ClValue* value, std::vector<Pool>& pools)
{
    if (!value)
        return true;
    for (std::string element : value->elements)
    {
        if (element.size() < 2 || element.front() != '(' || element.back() != ')')
            return false;
        std::istringstream words(element.substr(1, element.size() - 2));
        Pool pool;
        std::string id;
        if (!(words >> id >> pool.size) || id.size() > 2 || id.find_first_not_of("0123456789") != std::string::npos)
            return false;
        pool.id = std::stoi(id);
        std::string more;
        if (pool.id < 1 || pool.id > 10 || words >> more)
            return false;
        pools.push_back(pool);
    }
    return true;
}

bool WritePools(sqlite3* db, const ClQualifiedName& subsystem, const std::vector<Pool>& pools)
{
    HostSql clear(db, "DELETE FROM subsystem_pools WHERE library = ?1 AND name = ?2");
    clear.Bind(1, subsystem.library).Bind(2, subsystem.name);
    if (!clear.Run())
        return false;
    for (const Pool& pool : pools)
    {
        HostSql insert(db, "INSERT INTO subsystem_pools(library, name, pool_id, size) VALUES(?1, ?2, ?3, ?4)");
        insert.Bind(1, subsystem.library).Bind(2, subsystem.name).Bind(3, static_cast<int64_t>(pool.id));
        insert.Bind(4, pool.size);
        if (!insert.Run())
            return false;
    }
    return true;
}

bool SubsystemExists(HostStore& store, const ClQualifiedName& name)
{
    bool found = false;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT 1 FROM subsystems WHERE library = ?1 AND name = ?2");
                        row.Bind(1, name.library).Bind(2, name.name);
                        found = row.Step();
                        return true;
                    });
    return found;
}
} // namespace

// A qualified name with a library of its own that exists; else the command's refusal.
static std::optional<CommandOutcome> QualifiedInExistingLibrary(const ClCommand& command, const char* keyword,
                                                               sqlite3* db, ClQualifiedName& name)
{
    const std::string value = command.Value(keyword, 0);
    if (value.empty())
        return ParameterError("CPD0074", {keyword});
    name = ParseQualifiedName(value);
    if (name.library == "*LIBL" || name.library == "*CURLIB")
        name.library = "QGPL";
    if (!IsValidName(name.name) || !IsValidName(name.library))
        return ParameterError("CPD0071", {value, keyword});
    if (!HostCatalog::LibraryExists(db, name.library))
        return EscapeOutcome("CPF9810", {name.library});
    return std::nullopt;
}

CommandOutcome CommandInterpreter::Crtjobq(const ClCommand& command)
{
    ClQualifiedName queue;
    if (auto refused = QualifiedInExistingLibrary(command, "JOBQ", m_job.db, queue))
        return *refused;
    if (!m_job.store)
        return EscapeOutcome("CPF9870", {queue.name, "JOBQ", queue.library});
    bool made = false;
    m_job.store->WithState(true,
                           [&](sqlite3* db)
                           {
                               HostSql insert(db, "INSERT OR IGNORE INTO job_queues(library, name, subsystem_library, "
                                                  "subsystem, text) VALUES(?1, ?2, '', '', ?3)");
                               insert.Bind(1, queue.library).Bind(2, queue.name).Bind(3, command.Value("TEXT"));
                               made = insert.Run() && sqlite3_changes(db) == 1;
                               return true;
                           });
    if (!made)
        return EscapeOutcome("CPF9870", {queue.name, "JOBQ", queue.library});
    HostObjectDirectory::NoteCreated(*m_job.store, queue.library, queue.name, "*JOBQ");
    return {};
}

CommandOutcome CommandInterpreter::Crtsbsd(const ClCommand& command)
{
    ClQualifiedName subsystem;
    if (auto refused = QualifiedInExistingLibrary(command, "SBSD", m_job.db, subsystem))
        return *refused;
    std::vector<Pool> pools;
    if (!ParsePools(command.Find("POOLS"), pools) || pools.empty())
        return ParameterError(pools.empty() && !command.Find("POOLS") ? "CPD0074" : "CPD0071", {"POOLS"});
    if (!m_job.store || SubsystemExists(*m_job.store, subsystem))
        return EscapeOutcome("CPF9870", {subsystem.name, "SBSD", subsystem.library});
    const bool made = m_job.store->WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql insert(db, "INSERT INTO subsystems(library, name, active, text) VALUES(?1, ?2, 0, ?3)");
            insert.Bind(1, subsystem.library).Bind(2, subsystem.name).Bind(3, command.Value("TEXT"));
            return insert.Run() && WritePools(db, subsystem, pools);
        });
    if (!made)
        return EscapeOutcome("CPF9870", {subsystem.name, "SBSD", subsystem.library});
    HostObjectDirectory::NoteCreated(*m_job.store, subsystem.library, subsystem.name, "*SBSD");
    return {};
}

CommandOutcome CommandInterpreter::Chgsbsd(const ClCommand& command)
{
    ClQualifiedName subsystem;
    if (auto refused = QualifiedInExistingLibrary(command, "SBSD", m_job.db, subsystem))
        return *refused;
    std::vector<Pool> pools;
    if (!ParsePools(command.Find("POOLS"), pools))
        return ParameterError("CPD0071", {"POOLS"});
    if (!m_job.store || !SubsystemExists(*m_job.store, subsystem))
        return EscapeOutcome("CPF9801", {subsystem.name, subsystem.library});
    if (command.Find("POOLS"))
        m_job.store->WithState(true, [&](sqlite3* db) { return WritePools(db, subsystem, pools); });
    HostObjectDirectory::NoteChanged(*m_job.store, subsystem.library, subsystem.name, "*SBSD");
    return {};
}

CommandOutcome CommandInterpreter::Addrtge(const ClCommand& command)
{
    ClQualifiedName subsystem;
    if (auto refused = QualifiedInExistingLibrary(command, "SBSD", m_job.db, subsystem))
        return *refused;
    const std::string sequence = command.Value("SEQNBR", 1);
    if (sequence.empty() || sequence.size() > 4 || sequence.find_first_not_of("0123456789") != std::string::npos)
        return ParameterError(sequence.empty() ? "CPD0074" : "CPD0071", {sequence, "SEQNBR"});
    const std::string pool = command.Value("POOLID");
    if (!pool.empty() && (pool.size() > 2 || pool.find_first_not_of("0123456789") != std::string::npos))
        return ParameterError("CPD0071", {pool, "POOLID"});
    if (!m_job.store || !SubsystemExists(*m_job.store, subsystem))
        return EscapeOutcome("CPF9801", {subsystem.name, subsystem.library});
    bool added = false;
    m_job.store->WithState(true,
                           [&](sqlite3* db)
                           {
                               HostSql insert(db, "INSERT OR IGNORE INTO routing_entries(library, name, sequence, "
                                                  "compare_value, program, class, pool_id) VALUES(?1, ?2, ?3, ?4, ?5, "
                                                  "?6, ?7)");
                               insert.Bind(1, subsystem.library).Bind(2, subsystem.name);
                               insert.Bind(3, static_cast<int64_t>(std::stoi(sequence)));
                               insert.Bind(4, command.Value("CMPVAL")).Bind(5, command.Value("PGM"));
                               insert.Bind(6, command.Value("CLS"));
                               insert.Bind(7, static_cast<int64_t>(pool.empty() ? 1 : std::stoi(pool)));
                               added = insert.Run() && sqlite3_changes(db) == 1;
                               return true;
                           });
    if (!added)
        return EscapeOutcome("CPF1691", {sequence, subsystem.name});
    return {};
}
