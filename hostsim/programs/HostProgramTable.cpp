#include "HostProgramTable.h"

#include "HostClock.h"
#include "HostJob.h"
#include "HostObjectTable.h"
#include "HostSql.h"
#include "HostStore.h"

#include <cstdlib>

const HostProgramTable& HostProgramTable::Host()
{
    static const HostProgramTable table = []
    {
        HostProgramTable built;
        // Called by the database server only.
        built.AddProgram("QSYS", "QCMDEXC", nullptr);
        RegisterProductPrograms(built);
        RegisterJobPrograms(built);
        RegisterSchedulePrograms(built);
        RegisterMessagePrograms(built);
        RegisterObjectPrograms(built);
        RegisterUserSpacePrograms(built);
        RegisterDatabaseFilePrograms(built);
        RegisterSpooledFilePrograms(built);
        RegisterConfigurationPrograms(built);
        RegisterCollectorPrograms(built);
        RegisterSoftwarePrograms(built);
        RegisterDiskMappingPrograms(built);
        RegisterLockPrograms(built);
        RegisterDateTimePrograms(built);
        RegisterMemberPrograms(built);
        RegisterMemberCopyProgram(built);
        RegisterJobQueuePrograms(built);
        RegisterAuthorityPrograms(built);
        RegisterSaveFilePrograms(built);
        RegisterSqlCheckPrograms(built);
        RegisterCacheBatteryProgram(built);
        RegisterToolsPrograms(built);
        RegisterMonitorPrograms(built);
        RegisterPexPrograms(built);
        RegisterProgramListPrograms(built);
        RegisterDeviceDescriptionProgram(built);
        RegisterConfigurationStatusProgram(built);
        RegisterTraceCollectorPrograms(built);
        RegisterCallStackPrograms(built);
        RegisterIleInformationPrograms(built);
        RegisterJobFilePrograms(built);
        RegisterClassPrograms(built);
        RegisterServerConfigProgram(built);
        return built;
    }();
    return table;
}

void HostProgramTable::AddProgram(const std::string& library, const std::string& name, HostProgramHandler handler)
{
    m_entries.push_back({library, name, "*PGM", std::move(handler)});
}

void HostProgramTable::AddServerProgram(const std::string& name, HostProgramHandler handler, long minimumBuild)
{
    m_entries.push_back({"QZKMGUI", name, "*PGM", std::move(handler), minimumBuild});
}

void HostProgramTable::AddServiceProgram(const std::string& library, const std::string& name)
{
    m_entries.push_back({library, name, "*SRVPGM", nullptr});
}

const HostProgramEntry* HostProgramTable::Find(const std::string& library, const std::string& name,
                                               const std::string& type) const
{
    for (const HostProgramEntry& entry : m_entries)
        if (entry.library == library && entry.name == name && entry.type == type)
            return &entry;
    return nullptr;
}

std::vector<HostProgramCopy> HostProgramTable::Copies(HostStore& store)
{
    std::vector<HostProgramCopy> copies;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT library, name, type, from_library, from_name, created FROM "
                                         "program_copies ORDER BY library, name");
                        while (rows.Step())
                            copies.push_back(
                                {rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4), rows.Int(5)});
                        return true;
                    });
    return copies;
}

const HostProgramEntry* HostProgramTable::Find(HostJob& job, const std::string& library, const std::string& name,
                                               const std::string& type) const
{
    if (const HostProgramEntry* entry = Find(library, name, type))
    {
        if (entry->minimumBuild <= 0 || !job.store)
            return entry;
        const auto level = HostObjectTable::FindDataArea(*job.store, "QZKMGUI", "QZKMBLDLVL");
        return level && std::atol(level->value.c_str()) >= entry->minimumBuild ? entry : nullptr;
    }
    if (library == "QTEMP")
    {
        for (const HostProgramCopy& copy : job.qtempPrograms)
            if (copy.name == name && copy.type == type)
                return Find(copy.fromLibrary, copy.fromName, type);
        return nullptr;
    }
    if (!job.store)
        return nullptr;
    for (const HostProgramCopy& copy : Copies(*job.store))
        if (copy.library == library && copy.name == name && copy.type == type)
            return Find(copy.fromLibrary, copy.fromName, type);
    return nullptr;
}

bool HostProgramTable::Duplicate(HostJob& job, const std::string& fromLibrary, const std::string& fromName,
                                 const std::string& type, const std::string& toLibrary, const std::string& toName) const
{
    const HostProgramEntry* source = Find(job, fromLibrary, fromName, type);
    if (!source || Find(job, toLibrary, toName, type) || !job.store)
        return false;
    const int64_t now = HostClock::Now(*job.store).toSecsSinceEpoch();
    if (toLibrary == "QTEMP")
    {
        job.qtempPrograms.push_back({toLibrary, toName, type, source->library, source->name, now});
        return true;
    }
    return job.store->WithState(true,
                                [&](sqlite3* db)
                                {
                                    return HostSql(db, "INSERT INTO program_copies(library, name, type, "
                                                       "from_library, from_name, created) VALUES(?, ?, ?, ?, ?, ?)")
                                        .Bind(1, toLibrary)
                                        .Bind(2, toName)
                                        .Bind(3, type)
                                        .Bind(4, source->library)
                                        .Bind(5, source->name)
                                        .Bind(6, now)
                                        .Run();
                                });
}
