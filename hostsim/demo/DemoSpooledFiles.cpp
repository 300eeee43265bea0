#include "DemoSpooledFiles.h"

#include "AsciiText.h"
#include "HostJobTable.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
bool EndedJob(sqlite3* state, const std::string& user, std::string& error)
{
    const std::string now = HostJobTable::NowText();
    if (!HostSql(state, "INSERT OR IGNORE INTO output_queues(library, name, text) VALUES('QZKMGUI', 'VANTREL', "
                        "'Vantrel reports')")
             .Run() ||
        !HostSql(state, "INSERT OR IGNORE INTO jobs(name, user, number, type, subsystem, status, current_user, "
                        "entered, ended) VALUES('DAYEND', ?1, ?2, 'B', 'QBATCH    QSYS', '*OUTQ', ?1, ?3, ?3)")
             .Bind(1, user)
             .Bind(2, std::string(DemoSpooledFiles::kEndedJobNumber))
             .Bind(3, now)
             .Run())
    {
        error = sqlite3_errmsg(state);
        return false;
    }
    struct File
    {
        const char* file;
        int number;
        const char* queueLibrary;
        const char* queue;
        int status;
        int pages;
        const char* data;
    };
    static const File files[] = {
        {"QSYSPRT", 1, "QUSRSYS", "PRT01", 1, 2, "Day-end totals\fDay-end details\n"},
        {"QPJOBLOG", 2, "QUSRSYS", "PRT01", 1, 1, "Job DAYEND ended normally\n"},
        {"QSYSPRT", 3, "QGPL", "HELDQ", 2, 1, "Day-end exceptions\n"},
    };
    for (const File& file : files)
        if (!HostSql(state, "INSERT OR IGNORE INTO spooled_files(job_name, job_user, job_number, file, number, "
                            "output_queue, output_queue_library, user_data, status, created, pages, data) "
                            "VALUES('DAYEND', ?1, ?2, ?3, ?4, ?5, ?6, 'DAYEND', ?7, ?8, ?9, ?10)")
                 .Bind(1, user)
                 .Bind(2, std::string(DemoSpooledFiles::kEndedJobNumber))
                 .Bind(3, file.file)
                 .Bind(4, file.number)
                 .Bind(5, file.queue)
                 .Bind(6, file.queueLibrary)
                 .Bind(7, file.status)
                 .Bind(8, now)
                 .Bind(9, file.pages)
                 .Bind(10, file.data)
                 .Run())
        {
            error = sqlite3_errmsg(state);
            return false;
        }
    return true;
}
} // namespace

namespace DemoSpooledFiles
{
bool Generate(sqlite3* state, const std::string& user, std::string& error)
{
    struct File
    {
        const char* jobNumber;
        const char* file;
        int number;
        const char* userData;
        const char* data;
    };
    static const File files[] = {
        {"104711", "QPZKMRPT", 1, "CPU REPORT",
         "KVD Vantrel report\nCPU utilisation by interval\nInterval 1  42.5 %\n"},
        {"104712", "QPZKMRPT", 1, "DISK", "Disk report of the first run\n"},
        {"104713", "QPZKMRPT", 2, "DISK", "Disk report of the second run\nArm busy 12 %\n"},
    };
    for (const File& file : files)
    {
        if (!HostSql(state, "INSERT INTO spooled_files(job_name, job_user, job_number, file, number, output_queue, "
                            "output_queue_library, user_data, form_type, status, created, pages, data, owner) "
                            "VALUES('QZKMRPTJOB', 'QUSER', ?, ?, ?, 'VANTREL', 'QZKMGUI', ?, '*STD', 1, "
                            "'1260102090000', 1, ?, '')")
                 .Bind(1, file.jobNumber)
                 .Bind(2, file.file)
                 .Bind(3, file.number)
                 .Bind(4, file.userData)
                 .Bind(5, file.data)
                 .Run())
        {
            error = sqlite3_errmsg(state);
            return false;
        }
    }
    // The report job prints through a printer file of 132-character records.
    if (!HostSql(state, "INSERT OR IGNORE INTO spooled_file_sources(job_name, job_user, job_number, file, number, "
                        "printer_file, printer_file_library, record_length) "
                        "SELECT job_name, job_user, job_number, file, number, file, 'QSYS', 132 FROM spooled_files "
                        "WHERE job_name = 'QZKMRPTJOB' AND output_queue = 'VANTREL' AND output_queue_library = 'QZKMGUI'")
             .Run())
    {
        error = sqlite3_errmsg(state);
        return false;
    }
    return EndedJob(state, AsciiUpper(user), error);
}
} // namespace DemoSpooledFiles
