#include "HostObjectDirectory.h"

#include "HostJob.h"
#include "HostProgramTable.h"
#include "HostSaveFiles.h"
#include "HostSql.h"
#include "HostStore.h"

#include <algorithm>
#include <tuple>

namespace
{
const std::vector<std::string> kTypes = {"*LIB",  "*FILE", "*DTAARA", "*SBSD",   "*JOBD",
                                         "*JOBQ", "*PGM",  "*SRVPGM", "*USRSPC", "*MGTCOL"};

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
    auto add = [&](HostObjectInfo object)
    {
        if (InLibrary(library, object.library) && MatchesName(name, object.name) && Wanted(type, object.type))
            found.push_back(std::move(object));
    };
    if (Wanted(type, "*LIB") && InLibrary(library, "QSYS"))
    {
        HostSql rows(job.db, "SELECT name, type, owner, text FROM hostsim_libraries ORDER BY name");
        while (rows.Step())
            add({"QSYS", rows.Text(0), "*LIB", rows.Text(1) == "*TEST" ? "TEST" : "PROD", rows.Text(2), rows.Text(3)});
    }
    if (Wanted(type, "*FILE"))
    {
        HostSql rows(job.db, "SELECT library, name, kind, owner, text FROM hostsim_objects WHERE member = '' "
                             "ORDER BY library, name");
        while (rows.Step())
            add({rows.Text(0), rows.Text(1), "*FILE", FileAttribute(rows.Text(2)), rows.Text(3), rows.Text(4)});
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
                add({saveLibrary, saveFile, "*FILE", "SAVF", owner, text});
            }
    }
    if (job.store)
    {
        HostStore& store = *job.store;
        std::vector<HostObjectInfo> kept;
        store.WithState(
            false,
            [&](sqlite3* db)
            {
                HostSql areas(db, "SELECT library, name, text FROM data_areas");
                while (areas.Step())
                    kept.push_back({areas.Text(0), areas.Text(1), "*DTAARA", "", "", areas.Text(2)});
                HostSql subsystems(db, "SELECT library, name, text FROM subsystems");
                while (subsystems.Step())
                    kept.push_back({subsystems.Text(0), subsystems.Text(1), "*SBSD", "", "", subsystems.Text(2)});
                HostSql descriptions(db, "SELECT library, name, text FROM job_descriptions");
                while (descriptions.Step())
                    kept.push_back({descriptions.Text(0), descriptions.Text(1), "*JOBD", "", "", descriptions.Text(2)});
                HostSql queues(db, "SELECT library, name, text FROM job_queues");
                while (queues.Step())
                    kept.push_back({queues.Text(0), queues.Text(1), "*JOBQ", "", "", queues.Text(2)});
                HostSql collections(db, "SELECT library, name FROM management_collections");
                while (collections.Step())
                    kept.push_back({collections.Text(0), collections.Text(1), "*MGTCOL", "*PFR", "", ""});
                HostSql owners(db, "SELECT library, name, type, owner FROM object_attributes");
                while (owners.Step())
                    for (HostObjectInfo& object : kept)
                        if (object.library == owners.Text(0) && object.name == owners.Text(1) &&
                            object.type == owners.Text(2))
                            object.owner = owners.Text(3);
                return true;
            });
        for (HostObjectInfo& object : kept)
        {
            if (object.owner.empty())
                object.owner = "QSYS";
            add(std::move(object));
        }
    }
    for (const HostProgramEntry& program : HostProgramTable::Host().Entries())
        add({program.library, program.name, program.type, program.type == "*PGM" ? "CLE" : "", "QSYS", ""});
    for (const auto& [spaceName, space] : job.userSpaces)
        add({"QTEMP", spaceName, "*USRSPC", space.extendedAttribute, HostObjectInfo{}.owner, space.text});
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

bool MayUse(HostStore& store, const std::string& library, const std::string& file, const std::string& user)
{
    // Most hosts exclude nobody: the state file is asked only once there are exclusions.
    std::atomic<int>& exclusions = store.Exclusions();
    if (exclusions < 0)
        store.WithState(false,
                        [&](sqlite3* db)
                        {
                            HostSql row(db, "SELECT count(*) FROM object_authorities WHERE authority = '*EXCLUDE'");
                            exclusions = row.Step() ? static_cast<int>(row.Int(0)) : 0;
                            return true;
                        });
    if (exclusions == 0 || user.empty())
        return true;
    return PrivateAuthority(store, library, file, "*FILE", user) != "*EXCLUDE";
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
} // namespace HostObjectDirectory
