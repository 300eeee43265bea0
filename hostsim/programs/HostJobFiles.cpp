#include "HostJobFiles.h"

#include "HostSql.h"
#include "HostStore.h"

namespace
{
struct JobFiles
{
    std::vector<HostOpenFile> files;
    std::vector<HostIfsReference> references;
};

HostOpenFile File(const char* file, const char* library, const char* member, const char* type, const char* format)
{
    HostOpenFile open;
    open.file = file;
    open.library = library;
    open.member = member;
    open.type = type;
    open.format = format;
    return open;
}

HostIfsReference Reference(const char* path, int32_t typeCode, int mode)
{
    HostIfsReference reference;
    reference.path = path;
    reference.typeCode = typeCode;
    reference.mode = mode;
    return reference;
}

JobFiles Mixed()
{
    JobFiles mixed;
    HostOpenFile orders = File("QAZKMCOLS", "QUSRSYS", "QAZKMCOLS", "PF", "QAZKMCOLR");
    orders.reads = 42;
    orders.relativeRecord = 17;
    orders.otherIo = 3;
    mixed.files.push_back(orders);
    HostOpenFile history = File("ORDHIST", "APPLIB", "ORDHIST", "LF", "HISTREC");
    history.activationGroup = "APPGRP";
    history.groupNumber = 5;
    history.option = '1';
    history.writes = 12;
    history.sharedOpens = 2;
    mixed.files.push_back(history);
    HostOpenFile print = File("QPRINT", "QSYS", "PRT01", "PRTF", "QPRINT");
    print.option = '2';
    mixed.files.push_back(print);

    HostIfsReference home = Reference("/home/TESTUSER", 0, 0);
    home.currentDirectory = true;
    mixed.references.push_back(home);
    HostIfsReference report = Reference("/home/a b/report.txt", 0, 10);
    report.saveLock = true;
    mixed.references.push_back(report);
    HostIfsReference source = Reference("/QSYS.LIB/QGPL.LIB/QCLSRC.FILE", 4, 15);
    source.checkedOutBy = "TESTUSER";
    source.attributeLock = true;
    mixed.references.push_back(source);
    HostIfsReference odd = Reference("/dev/null", 13, -1);
    odd.rootDirectory = true;
    mixed.references.push_back(odd);
    mixed.references.push_back(Reference("/tmp/plain.log", 1, -1));
    return mixed;
}

} // namespace

namespace HostJobActivity
{
bool Set(HostStore& store, const std::string& number, const std::string& activity, const std::string& kind,
         int64_t levels)
{
    return store.WithState(true,
                           [&](sqlite3* db)
                           {
                               HostSql change(db, kind == "none" ? "DELETE FROM job_activity WHERE job_number = ?1 AND "
                                                                   "activity = ?2"
                                                                 : "INSERT OR REPLACE INTO job_activity(job_number, "
                                                                   "activity, kind, levels) VALUES(?1, ?2, ?3, ?4)");
                               change.Bind(1, number).Bind(2, activity);
                               if (kind != "none")
                                   change.Bind(3, kind).Bind(4, levels);
                               return change.Run();
                           });
}

std::string KindOf(HostStore& store, const std::string& number, const std::string& activity, int64_t* levels)
{
    std::string kind;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT kind, levels FROM job_activity WHERE job_number = ? AND activity = ?");
                        if (row.Bind(1, number).Bind(2, activity).Step())
                        {
                            kind = row.Text(0);
                            if (levels)
                                *levels = row.Int(1);
                        }
                        return true;
                    });
    return kind;
}
} // namespace HostJobActivity

namespace HostJobFiles
{
bool Set(HostStore& store, const std::string& number, const std::string& kind)
{
    return (kind == "mixed" || kind == "none") && HostJobActivity::Set(store, number, "files", kind, 0);
}

std::vector<HostOpenFile> OpenFilesOf(HostStore& store, const std::string& number)
{
    return HostJobActivity::KindOf(store, number, "files", nullptr) == "mixed" ? Mixed().files
                                                                                : std::vector<HostOpenFile>();
}

std::vector<HostIfsReference> ReferencesOf(HostStore& store, const std::string& number)
{
    return HostJobActivity::KindOf(store, number, "files", nullptr) == "mixed" ? Mixed().references
                                                                                : std::vector<HostIfsReference>();
}
} // namespace HostJobFiles
