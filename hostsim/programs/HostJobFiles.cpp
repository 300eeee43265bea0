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

// The set the host keeps for the job: "mixed" or none.
JobFiles FilesOf(HostStore& store, const std::string& number)
{
    bool mixed = false;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT kind FROM job_open_files WHERE job_number = ?");
                        mixed = row.Bind(1, number).Step() && row.Text(0) == "mixed";
                        return true;
                    });
    return mixed ? Mixed() : JobFiles();
}
} // namespace

namespace HostJobFiles
{
bool Set(HostStore& store, const std::string& number, const std::string& kind)
{
    if (kind != "mixed" && kind != "none")
        return false;
    return store.WithState(true,
                           [&](sqlite3* db)
                           {
                               HostSql change(db, kind == "none" ? "DELETE FROM job_open_files WHERE job_number = ?1"
                                                                 : "INSERT OR REPLACE INTO job_open_files(job_number, "
                                                                   "kind) VALUES(?1, ?2)");
                               change.Bind(1, number);
                               if (kind != "none")
                                   change.Bind(2, kind);
                               return change.Run();
                           });
}

std::vector<HostOpenFile> OpenFilesOf(HostStore& store, const std::string& number)
{
    return FilesOf(store, number).files;
}

std::vector<HostIfsReference> ReferencesOf(HostStore& store, const std::string& number)
{
    return FilesOf(store, number).references;
}
} // namespace HostJobFiles
