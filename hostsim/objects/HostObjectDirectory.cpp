#include "HostObjectDirectory.h"

#include "HostClock.h"
#include "HostJob.h"
#include "HostProgramTable.h"
#include "HostSaveFiles.h"
#include "HostSchemas.h"
#include "HostSql.h"
#include "HostStore.h"
#include "ViewedObjects.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

namespace
{
const std::vector<std::string> kTypes = {"*LIB", "*FILE",   "*DTAARA", "*SBSD",   "*JOBD",  "*JOBQ",
                                         "*OUTQ", "*PGM", "*SRVPGM", "*MODULE", "*USRSPC", "*MGTCOL",
                                         "*CMD",  "*PNLGRP", "*JRN",    "*JRNRCV", "*MSGQ",  "*DTAQ",
                                         "*USRIDX", "*MSGF", "*AUTL"};

bool Wanted(const std::string& wantedType, const std::string& type)
{
    return wantedType == "*ALL" || wantedType == type;
}

bool InLibrary(const std::string& wantedLibrary, const std::string& library)
{
    return wantedLibrary == "*ALL" || wantedLibrary == library;
}

std::string FileAttribute(const std::string& kind)
{
    return kind == "TABLE" ? "PF" : kind == "ALIAS" ? "DDMF" : "LF";
}

// What the state file keeps of an object beside its data.
struct KeptAttributes
{
    std::string owner;
    int64_t created = 0;
    int64_t changed = 0;
};

// Storage as the host allocates it: a header page and the content in 512-byte units.
int64_t PagedSize(int64_t contentBytes)
{
    return 4096 + (std::max<int64_t>(contentBytes, 0) + 511) / 512 * 512;
}

// The program table keeps no code: its programs have the size of a small ILE program.
constexpr int64_t kProgramSize = 135168;
constexpr int64_t kServiceProgramSize = 339968;

// Database files with their members' storage and times (hostsim_members keeps both).
const char* const kDirectoryFiles = R"SQL(
SELECT o.library, o.name, o.kind, o.owner, o.text,
    coalesce((SELECT sum(((m.row_count * 64 + 4095) / 4096 + 1) * 4096) FROM hostsim_members m
        WHERE m.library = o.library AND m.file = o.name), 4096) + 8192,
    coalesce((SELECT min(m.created) FROM hostsim_members m WHERE m.library = o.library AND m.file = o.name), 0),
    coalesce((SELECT max(max(m.changed, m.created)) FROM hostsim_members m WHERE m.library = o.library
        AND m.file = o.name), 0)
FROM hostsim_objects o WHERE o.member = '' AND ?1 IN ('*ALL', o.library) AND ?2 IN ('*ALL', o.name)
ORDER BY o.library, o.name
)SQL";

// The objects of the state file: library, name, text and content size of each.
struct StateObjects
{
    const char* type;
    const char* attribute;
    const char* select;
};
const StateObjects kStateObjects[] = {
    {"*DTAARA", "", "SELECT library, name, text, 4096 + (length + 511) / 512 * 512 FROM data_areas"},
    {"*SBSD", "", "SELECT library, name, text, 4096 + 512 FROM subsystems"},
    {"*CMD", "", "SELECT library, name, text, 4096 + 512 FROM command_objects"},
    {"*JOBD", "",
     "SELECT library, name, text, 4096 + (length(library_list) + length(text) + length(routing_data) + 256 + 511) / "
     "512 * 512 FROM job_descriptions"},
    // A job queue's content is its waiting jobs.
    {"*JOBQ", "",
     "SELECT q.library, q.name, q.text, 4096 + 512 * (1 + (SELECT count(*) FROM batch_jobs b JOIN jobs j ON "
     "j.name = b.name AND j.user = b.user AND j.number = b.number AND j.status = '*JOBQ' WHERE "
     "b.job_queue_library = q.library AND b.job_queue = q.name)) FROM job_queues q"},
    // An output queue's content is its spooled files.
    {"*OUTQ", "",
     "SELECT q.library, q.name, q.text, 4096 + 512 * (1 + (SELECT count(*) FROM spooled_files f WHERE "
     "f.output_queue_library = q.library AND f.output_queue = q.name)) FROM output_queues q"},
    // The operator's queue and each profile's own that was not deleted; their content is their messages.
    {"*MSGQ", "",
     "SELECT q.library, q.name, q.text, 4096 + 512 * (1 + (SELECT count(*) FROM queued_messages m WHERE "
     "m.queue_library = q.library AND m.queue_name = q.name)) FROM (SELECT 'QSYS' AS library, 'QSYSOPR' AS name, "
     "'System operator message queue' AS text UNION ALL SELECT 'QUSRSYS', p.name, '' FROM user_profiles p WHERE "
     "NOT EXISTS (SELECT 1 FROM deleted_message_queues d WHERE d.library = 'QUSRSYS' AND d.name = p.name)) q"},
    // The kilobytes the attribute API reports, in the thousands it counts them in.
    {"*MGTCOL", "*PFR", "SELECT library, name, text, size_kb * 1000 FROM management_collections"},
    // Trace data kept as one object.
    {"*MGTCOL", "*PEX", "SELECT library, name, text, size FROM pex_management_collections"},
    // Each PEX session keeps its user space in QUSRSYS while the session exists, unless
    // the space was deleted.
    {"*USRSPC", "",
     "SELECT 'QUSRSYS', name, object_text, 4096 + 4096 FROM pex_sessions WHERE has_space = 1 UNION ALL SELECT "
     "library, name, text, 4096 + 4096 FROM user_spaces"},
};

} // namespace

namespace HostObjectDirectory
{
const std::vector<std::string>& Types()
{
    return kTypes;
}

bool IsType(const std::string& type)
{
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

bool MatchesName(const std::string& pattern, const std::string& name)
{
    if (pattern == "*ALL")
        return true;
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == name;
}

std::vector<HostObjectInfo> List(HostJob& job, const std::string& library, const std::string& name,
                                 const std::string& type)
{
    std::vector<HostObjectInfo> found;
    const int64_t installed = job.store ? InstalledAt(*job.store) : 0;
    // Owners and times the state file keeps beside objects whose data keeps none.
    std::map<std::tuple<std::string, std::string, std::string>, KeptAttributes> attributes;
    if (job.store)
        job.store->WithState(false,
                             [&](sqlite3* db)
                             {
                                 HostSql rows(db, "SELECT library, name, type, owner, created, changed FROM "
                                                  "object_attributes");
                                 while (rows.Step())
                                     attributes[{rows.Text(0), rows.Text(1), rows.Text(2)}] = {
                                         rows.Text(3), rows.Int(4), rows.Int(5)};
                                 return true;
                             });
    // One library or name is read alone: OBJECT_STATISTICS asks once per row of a join.
    const std::string exactName =
        !name.empty() && name != "*ALL" && name.back() != '*' ? name : std::string("*ALL");
    auto add = [&](HostObjectInfo object)
    {
        if (!InLibrary(library, object.library) || !MatchesName(name, object.name) || !Wanted(type, object.type))
            return;
        const auto kept = attributes.find({object.library, object.name, StateType(object)});
        if (kept != attributes.end())
        {
            if (!kept->second.owner.empty() && object.type != "*LIB" &&
                (object.type != "*FILE" || object.attribute == "SAVF"))
                object.owner = kept->second.owner;
            if (kept->second.created > 0 && (object.created == 0 || object.type != "*FILE"))
                object.created = kept->second.created;
            object.changed = std::max(object.changed, kept->second.changed);
        }
        if (object.owner.empty())
            object.owner = "QSYS";
        if (object.created == 0)
            object.created = installed;
        object.changed = std::max(object.changed, object.created);
        found.push_back(std::move(object));
    };
    if (Wanted(type, "*LIB") && InLibrary(library, "QSYS"))
    {
        HostSql rows(job.db, "SELECT l.name, l.type, l.owner, l.text, (SELECT count(*) FROM hostsim_objects o WHERE "
                             "o.library = l.name AND o.member = '') FROM hostsim_libraries l WHERE ?1 IN ('*ALL', "
                             "l.name) ORDER BY l.name");
        rows.Bind(1, exactName);
        while (rows.Step())
        {
            HostObjectInfo object{"QSYS",      rows.Text(0), "*LIB", rows.Text(1) == "*TEST" ? "TEST" : "PROD",
                                  rows.Text(2), rows.Text(3)};
            // The library's own index grows with what it holds.
            object.size = PagedSize(rows.Int(4) * 64);
            add(std::move(object));
        }
    }
    if (Wanted(type, "*FILE"))
    {
        HostSql rows(job.db, kDirectoryFiles);
        rows.Bind(1, library).Bind(2, exactName);
        while (rows.Step())
        {
            HostObjectInfo object{rows.Text(0), rows.Text(1), "*FILE", FileAttribute(rows.Text(2)),
                                  rows.Text(3), rows.Text(4)};
            object.size = rows.Int(5);
            object.created = rows.Int(6);
            object.changed = rows.Int(7);
            add(std::move(object));
        }
    }
    if (Wanted(type, "*JRN") || Wanted(type, "*JRNRCV"))
        for (HostSchemas::Journal& journal : HostSchemas::Journals(job.db))
        {
            HostObjectInfo object{journal.library, journal.name, journal.type, "", "", journal.text};
            object.size = PagedSize(journal.type == "*JRN" ? 8192 : 65536);
            add(std::move(object));
        }
    {
        std::vector<HostObjectInfo> viewed;
        ViewedObjects::List(job, library, viewed);
        for (HostObjectInfo& object : viewed)
            add(std::move(object));
    }
    if (job.store && Wanted(type, "*FILE"))
    {
        // Save files: streams of the file system, their owners and texts in the state file.
        std::vector<std::string> libraries;
        HostSql rows(job.db, "SELECT name FROM hostsim_libraries ORDER BY name");
        while (rows.Step())
            if (InLibrary(library, rows.Text(0)))
                libraries.push_back(rows.Text(0));
        for (const std::string& saveLibrary : libraries)
            for (const std::string& saveFile : HostSaveFiles::Names(*job.store, saveLibrary))
            {
                std::string owner = "QSYS";
                std::string text;
                HostSaveFiles::Attributes(*job.store, saveLibrary, saveFile, owner, text);
                HostObjectInfo object{saveLibrary, saveFile, "*FILE", "SAVF", owner, text};
                object.size = PagedSize(HostSaveFiles::StreamSize(*job.store, saveLibrary, saveFile));
                add(std::move(object));
            }
    }
    if (job.store)
    {
        std::vector<HostObjectInfo> kept;
        job.store->WithState(false,
                             [&](sqlite3* db)
                             {
                                 for (const StateObjects& objects : kStateObjects)
                                 {
                                     HostSql rows(db, objects.select);
                                     while (rows.Step())
                                     {
                                         HostObjectInfo object{rows.Text(0), rows.Text(1), objects.type,
                                                               objects.attribute, "", rows.Text(2)};
                                         object.size = rows.Int(3);
                                         kept.push_back(std::move(object));
                                     }
                                 }
                                 return true;
                             });
        for (HostObjectInfo& object : kept)
            add(std::move(object));
    }
    // Programs of the libraries there are: the program table's, and their duplicates.
    std::set<std::string> libraries{"QTEMP"};
    {
        HostSql rows(job.db, "SELECT name FROM hostsim_libraries");
        while (rows.Step())
            libraries.insert(rows.Text(0));
    }
    std::vector<HostProgramCopy> copies = job.qtempPrograms;
    if (job.store)
        for (HostProgramCopy& copy : HostProgramTable::Copies(*job.store))
            copies.push_back(std::move(copy));
    auto addProgram = [&](const std::string& programLibrary, const std::string& programName,
                          const std::string& programType, int64_t created)
    {
        if (!libraries.count(programLibrary))
            return;
        HostObjectInfo object{programLibrary, programName, programType, programType == "*SRVPGM" ? "" : "CLE", "QSYS",
                              ""};
        object.size = programType == "*PGM" ? kProgramSize : kServiceProgramSize;
        object.created = created;
        add(std::move(object));
    };
    for (const HostProgramEntry& program : HostProgramTable::Host().Entries())
        addProgram(program.library, program.name, program.type, 0);
    for (const HostProgramCopy& copy : copies)
        addProgram(copy.library, copy.name, copy.type, copy.created);
    for (const auto& [spaceName, space] : job.userSpaces)
    {
        HostObjectInfo object{"QTEMP", spaceName, "*USRSPC", space.extendedAttribute, HostObjectInfo{}.owner,
                              space.text};
        object.size = PagedSize(static_cast<int64_t>(space.bytes.size()));
        add(std::move(object));
    }
    std::sort(found.begin(), found.end(),
              [](const HostObjectInfo& a, const HostObjectInfo& b)
              { return std::tie(a.library, a.name, a.type) < std::tie(b.library, b.name, b.type); });
    return found;
}

std::optional<HostObjectInfo> Find(HostJob& job, const std::string& library, const std::string& name,
                                   const std::string& type)
{
    if (name.empty() || name == "*ALL" || name.back() == '*')
        return std::nullopt;
    std::vector<HostObjectInfo> found = List(job, library, name, type);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::string StateType(const HostObjectInfo& object)
{
    return object.attribute == "SAVF" ? std::string("*SAVF") : object.type;
}

namespace
{
// Writes an object's times beside it; update: the columns a row already there takes.
void NoteTimes(HostStore& store, const std::string& library, const std::string& name, const std::string& stateType,
               int64_t created, const char* update)
{
    const int64_t now = HostClock::Now(store).toSecsSinceEpoch();
    const std::string sql = "INSERT INTO object_attributes(library, name, type, owner, created, changed) VALUES(?1, "
                            "?2, ?3, '', ?4, ?5) ON CONFLICT(library, name, type) DO UPDATE SET " +
                            std::string(update);
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        return HostSql(db, sql.c_str())
                            .Bind(1, library)
                            .Bind(2, name)
                            .Bind(3, stateType)
                            .Bind(4, created < 0 ? int64_t{0} : created > 0 ? created : now)
                            .Bind(5, now)
                            .Run();
                    });
}
} // namespace

void NoteCreated(HostStore& store, const std::string& library, const std::string& name, const std::string& stateType,
                 int64_t createdAt)
{
    NoteTimes(store, library, name, stateType, createdAt,
              "created = excluded.created, changed = excluded.changed");
}

void NoteChanged(HostStore& store, const std::string& library, const std::string& name, const std::string& stateType)
{
    // A row made here knows no creation: the host's installation stands for it.
    NoteTimes(store, library, name, stateType, -1, "changed = excluded.changed");
}

int64_t InstalledAt(HostStore& store)
{
    return std::atoll(store.SystemValue("INSTALLED").c_str());
}

bool SetOwner(HostJob& job, const HostObjectInfo& object, const std::string& owner)
{
    if (object.type == "*LIB")
        return HostSql(job.db, "UPDATE hostsim_libraries SET owner = ? WHERE name = ?")
            .Bind(1, owner)
            .Bind(2, object.name)
            .Run();
    if (object.type == "*FILE" && object.attribute != "SAVF")
        return HostSql(job.db, "UPDATE hostsim_objects SET owner = ? WHERE library = ? AND name = ?")
            .Bind(1, owner)
            .Bind(2, object.library)
            .Bind(3, object.name)
            .Run();
    if (!job.store)
        return false;
    return job.store->WithState(true,
                                [&](sqlite3* db)
                                {
                                    return HostSql(db, "INSERT INTO object_attributes(library, name, type, owner) "
                                                       "VALUES(?, ?, ?, ?) ON CONFLICT(library, name, type) DO "
                                                       "UPDATE SET owner = excluded.owner")
                                        .Bind(1, object.library)
                                        .Bind(2, object.name)
                                        .Bind(3, object.attribute == "SAVF" ? std::string("*SAVF") : object.type)
                                        .Bind(4, owner)
                                        .Run();
                                });
}

std::string PrivateAuthority(HostStore& store, const std::string& library, const std::string& name,
                             const std::string& type, const std::string& user)
{
    std::string authority;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT authority FROM object_authorities WHERE library = ? AND name = ? AND "
                                        "type = ? AND user = ?");
                        row.Bind(1, library).Bind(2, name).Bind(3, type).Bind(4, user);
                        if (row.Step())
                            authority = row.Text(0);
                        return true;
                    });
    return authority;
}

std::vector<std::pair<std::string, std::string>> PrivateAuthorities(HostStore& store, const std::string& library,
                                                                    const std::string& name, const std::string& type)
{
    std::vector<std::pair<std::string, std::string>> authorities;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT user, authority FROM object_authorities WHERE library = ? AND "
                                         "name = ? AND type = ? ORDER BY user");
                        rows.Bind(1, library).Bind(2, name).Bind(3, type);
                        while (rows.Step())
                            authorities.emplace_back(rows.Text(0), rows.Text(1));
                        return true;
                    });
    return authorities;
}

namespace
{
// Files and programs are used all the time and most hosts exclude nobody from them: the
// state file is asked only once there are such exclusions.
bool NotExcluded(HostStore& store, const std::string& library, const std::string& name, const std::string& type,
                 const std::string& user)
{
    std::atomic<int>& exclusions = store.Exclusions();
    if (exclusions < 0)
        store.WithState(false,
                        [&](sqlite3* db)
                        {
                            HostSql row(db, "SELECT count(*) FROM object_authorities WHERE authority = '*EXCLUDE' "
                                            "AND type IN ('*FILE', '*PGM')");
                            exclusions = row.Step() ? static_cast<int>(row.Int(0)) : 0;
                            return true;
                        });
    if (exclusions == 0 || user.empty())
        return true;
    return PrivateAuthority(store, library, name, type, user) != "*EXCLUDE";
}
} // namespace

bool MayUse(HostStore& store, const std::string& library, const std::string& file, const std::string& user)
{
    return NotExcluded(store, library, file, "*FILE", user);
}

bool MayCall(HostStore& store, const std::string& library, const std::string& program, const std::string& user)
{
    return NotExcluded(store, library, program, "*PGM", user);
}

bool GrantAuthority(HostStore& store, const std::string& library, const std::string& name, const std::string& type,
                    const std::string& user, const std::string& authority)
{
    const bool done =
        store.WithState(true,
                        [&](sqlite3* db)
                        {
                            return HostSql(db, "INSERT OR REPLACE INTO object_authorities(library, name, type, "
                                               "user, authority) VALUES(?, ?, ?, ?, ?)")
                                .Bind(1, library)
                                .Bind(2, name)
                                .Bind(3, type)
                                .Bind(4, user)
                                .Bind(5, authority)
                                .Run();
                        });
    // Counted again after the change, so that no count taken before it stays.
    store.Exclusions() = -1;
    return done;
}

bool RevokeAuthority(HostStore& store, const std::string& library, const std::string& name, const std::string& type,
                     const std::string& user)
{
    const bool done =
        store.WithState(true,
                        [&](sqlite3* db)
                        {
                            HostSql(db, "DELETE FROM object_authorities WHERE library = ? AND name = ? AND "
                                        "type = ? AND user = ?")
                                .Bind(1, library)
                                .Bind(2, name)
                                .Bind(3, type)
                                .Bind(4, user)
                                .Run();
                            return HostSqlChanged(db);
                        });
    // Counted again after the change, so that no count taken before it stays.
    store.Exclusions() = -1;
    return done;
}

std::optional<HostJobDescription> FindJobDescription(HostStore& store, const std::string& library,
                                                     const std::string& name)
{
    std::optional<HostJobDescription> found;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT user, job_queue_library, job_queue, job_priority, "
                                        "output_queue_library, output_queue, log_level, log_severity, log_text, "
                                        "log_cl, inquiry_reply, routing_data, library_list, text FROM "
                                        "job_descriptions WHERE library = ? AND name = ?");
                        row.Bind(1, library).Bind(2, name);
                        if (row.Step())
                            found = HostJobDescription{library,
                                                       name,
                                                       row.Text(0),
                                                       row.Text(1),
                                                       row.Text(2),
                                                       row.Text(3),
                                                       row.Text(4),
                                                       row.Text(5),
                                                       static_cast<int>(row.Int(6)),
                                                       static_cast<int>(row.Int(7)),
                                                       row.Text(8),
                                                       row.Text(9),
                                                       row.Text(10),
                                                       row.Text(11),
                                                       row.Text(12),
                                                       row.Text(13)};
                        return true;
                    });
    return found;
}

std::optional<HostJobQueue> FindJobQueue(HostStore& store, const std::string& library, const std::string& name)
{
    std::optional<HostJobQueue> found;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT subsystem_library, subsystem, held, max_active, sequence, text FROM "
                                        "job_queues WHERE library = ? AND name = ?");
                        row.Bind(1, library).Bind(2, name);
                        if (row.Step())
                            found = HostJobQueue{library,
                                                 name,
                                                 row.Text(0),
                                                 row.Text(1),
                                                 row.Int(2) != 0,
                                                 static_cast<int>(row.Int(3)),
                                                 static_cast<int>(row.Int(4)),
                                                 row.Text(5)};
                        return true;
                    });
    return found;
}

bool SetJobQueueHeld(HostStore& store, const std::string& library, const std::string& name, bool held)
{
    return store.WithState(true,
                           [&](sqlite3* db)
                           {
                               HostSql(db, "UPDATE job_queues SET held = ? WHERE library = ? AND name = ?")
                                   .Bind(1, held ? 1 : 0)
                                   .Bind(2, library)
                                   .Bind(3, name)
                                   .Run();
                               return HostSqlChanged(db);
                           });
}

JobQueueDeletion DeleteJobQueue(HostStore& store, const std::string& library, const std::string& name)
{
    JobQueueDeletion outcome = JobQueueDeletion::NotFound;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT coalesce((SELECT s.active FROM subsystems s WHERE s.library = "
                                        "q.subsystem_library AND s.name = q.subsystem), 0), (SELECT count(*) FROM "
                                        "batch_jobs b JOIN jobs j ON j.name = b.name AND j.user = b.user AND j.number "
                                        "= b.number WHERE b.job_queue_library = q.library AND b.job_queue = q.name "
                                        "AND j.status IN ('*JOBQ', '*ACTIVE')) FROM job_queues q WHERE q.library = ? "
                                        "AND q.name = ?");
                        row.Bind(1, library).Bind(2, name);
                        if (!row.Step())
                            return true;
                        if (row.Int(0) != 0)
                            outcome = JobQueueDeletion::SubsystemActive;
                        else if (row.Int(1) > 0)
                            outcome = JobQueueDeletion::HasJobs;
                        else if (HostSql(db, "DELETE FROM job_queues WHERE library = ? AND name = ?")
                                     .Bind(1, library)
                                     .Bind(2, name)
                                     .Run() &&
                                 HostSql(db, "DELETE FROM object_attributes WHERE library = ? AND name = ? AND type = "
                                             "'*JOBQ'")
                                     .Bind(1, library)
                                     .Bind(2, name)
                                     .Run())
                            outcome = JobQueueDeletion::Deleted;
                        return true;
                    });
    return outcome;
}
} // namespace HostObjectDirectory
