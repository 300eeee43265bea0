// GETSRVCFG of the server library: the PTF and APAR levels of the QSYS objects it is given,
// and how the library runs its batch work (class priorities, subsystem and job queue); and
// GETSYSNAME, the partition's name.
#include "HostBytes.h"
#include "HostObjectDirectory.h"
#include "HostObjectTable.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "ProgramCall.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr size_t kConfigEntry = 11;
constexpr size_t kConfigName = 10;

std::string ClassPriorityToken(HostStore& store, const std::string& name)
{
    int64_t priority = -1;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT run_priority FROM job_classes WHERE library = 'QZKMGUI' AND name = ?");
                        if (row.Bind(1, name).Step())
                            priority = row.Int(0);
                        return true;
                    });
    if (priority < 0)
        return "*NONE";
    char text[8];
    std::snprintf(text, sizeof(text), "%03d", static_cast<int>(priority));
    return text;
}

// The object's fix and report levels from the host's table of engine program levels.
void EngineLevels(HostStore& store, const std::string& name, const std::string& type, std::string& ptf,
                  std::string& apar)
{
    ptf = "*NONE";
    apar = "*NONE";
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT ptf, apar FROM engine_program_levels WHERE name = ? AND type = ?");
                        if (row.Bind(1, name).Bind(2, type).Step())
                        {
                            ptf = row.Text(0).empty() ? "*NONE" : row.Text(0);
                            apar = row.Text(1).empty() ? "*NONE" : row.Text(1);
                        }
                        return true;
                    });
}

CommandOutcome GetServerConfiguration(ProgramCall& call)
{
    // Library, object list, PTFs (out), APARs (out), configuration (out).
    if (call.Count() != 5)
        return call.WrongCount();
    HostStore& store = call.Store();
    const std::string objects = call.Text(1);
    std::string ptfs;
    std::string apars;
    for (size_t at = 0; at + kConfigEntry <= objects.size(); at += kConfigEntry)
    {
        const std::string name = HostBytes::TrimRight(objects.substr(at, kConfigName));
        if (name.empty())
            break;
        std::string ptf;
        std::string apar;
        EngineLevels(store, name, objects[at + kConfigName] == '1' ? "*SRVPGM" : "*PGM", ptf, apar);
        ptfs += (ptfs.empty() ? "" : " ") + ptf;
        apars += (apars.empty() ? "" : " ") + apar;
    }
    std::vector<std::string> words;
    if (const auto area = HostObjectTable::FindDataArea(store, "QZKMGUI", "QZKMJOBQ"))
    {
        std::istringstream split(area->value);
        for (std::string word; split >> word;)
            words.push_back(word);
    }
    if (words.size() != 4)
        words = {"QSYS", "QZKMVK", "QGPL", "QZKMVK"};
    int subsystem = -1; // -1 missing, 0 inactive, 1 active
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT active FROM subsystems WHERE library = ? AND name = ?");
                        if (row.Bind(1, words[0]).Bind(2, words[1]).Step())
                            subsystem = row.Int(0) ? 1 : 0;
                        return true;
                    });
    const bool queue = HostObjectDirectory::FindJobQueue(store, words[2], words[3]).has_value();
    const std::string config = ClassPriorityToken(store, "RUZEDUD") + " " + ClassPriorityToken(store, "QZKMLOWBCH") +
                               " " + words[0] + " " + words[1] + " " + words[2] + " " + words[3] + " " +
                               (subsystem >= 0 ? "1" : "0") + " " + (queue ? "1" : "0") + " " +
                               (subsystem == 1 ? "1" : "0");
    HostBytes::PutText(call.Bytes(2), 0, call.Bytes(2).size(), ptfs, call.Job().CodePage());
    HostBytes::PutText(call.Bytes(3), 0, call.Bytes(3).size(), apars, call.Job().CodePage());
    HostBytes::PutText(call.Bytes(4), 0, call.Bytes(4).size(), config, call.Job().CodePage());
    return {};
}

// GETSYSNAME (name, out): the partition's own name, the host's system name.
CommandOutcome GetSystemName(ProgramCall& call)
{
    if (call.Count() != 1)
        return call.WrongCount();
    HostBytes::PutText(call.Bytes(0), 0, call.Bytes(0).size(), call.Store().SystemValue("SYSNAME"),
                       call.Job().CodePage());
    return {};
}
} // namespace

void RegisterServerConfigProgram(HostProgramTable& table)
{
    // From the builds of 2022 on.
    table.AddServerProgram("GETSRVCFG", GetServerConfiguration, 20220101);
    table.AddServerProgram("GETSYSNAME", GetSystemName, 0);
}
