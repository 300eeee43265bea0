#include "HostProgramTable.h"

const HostProgramTable& HostProgramTable::Host()
{
    static const HostProgramTable table = []
    {
        HostProgramTable built;
        // Called by the database server only.
        built.AddProgram("QSYS", "QCMDEXC", nullptr);
        RegisterProductPrograms(built);
        RegisterJobPrograms(built);
        RegisterMessagePrograms(built);
        RegisterObjectPrograms(built);
        RegisterUserSpacePrograms(built);
        RegisterDatabaseFilePrograms(built);
        RegisterSpooledFilePrograms(built);
        RegisterConfigurationPrograms(built);
        RegisterCollectorPrograms(built);
        RegisterSoftwarePrograms(built);
        RegisterLockPrograms(built);
        RegisterDateTimePrograms(built);
        RegisterMemberPrograms(built);
        RegisterMemberCopyProgram(built);
        RegisterJobQueuePrograms(built);
        RegisterAuthorityPrograms(built);
        RegisterSaveFilePrograms(built);
        RegisterSqlCheckPrograms(built);
        return built;
    }();
    return table;
}

void HostProgramTable::AddProgram(const std::string& library, const std::string& name, HostProgramHandler handler)
{
    m_entries.push_back({library, name, "*PGM", std::move(handler)});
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
