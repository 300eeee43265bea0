#include "HostPrinting.h"

#include "HostJobTable.h"
#include "HostSql.h"
#include "HostStore.h"

namespace
{
const char* const kPrintingSchema = R"SQL(
CREATE TABLE IF NOT EXISTS printer_files(library TEXT NOT NULL, name TEXT NOT NULL, device_type TEXT NOT NULL,
    page_length INTEGER NOT NULL, page_width INTEGER NOT NULL, text TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS spooled_file_sources(job_name TEXT NOT NULL, job_user TEXT NOT NULL,
    job_number TEXT NOT NULL, file TEXT NOT NULL, number INTEGER NOT NULL, printer_file TEXT NOT NULL,
    printer_file_library TEXT NOT NULL, record_length INTEGER NOT NULL DEFAULT -1,
    PRIMARY KEY(job_name, job_user, job_number, file, number));
)SQL";

// The interactive job's reports: one with a record length, one *SCS file whose printer
// file gives the width, and one whose printer file was deleted since.
const char* const kPrintingSeed = R"SQL(
INSERT OR IGNORE INTO printer_files(library, name, device_type, page_length, page_width, text) VALUES
    ('QSYS', 'QPJOBLOG', '*SCS', 66, 132, 'Job log'),
    ('QSYS', 'QSYSPRT', '*SCS', 66, 132, 'System printer file'),
    ('QSYS', 'QPRINT', '*SCS', 66, 132, 'Printer file'),
    ('QSYS', 'QPDSPLNK', '*SCS', 66, 132, 'Display object links'),
    ('QSYS', 'QPRINTS', '*SCS', 66, 198, 'Wide printer file');
INSERT OR IGNORE INTO spooled_files(job_name, job_user, job_number, file, number, output_queue, output_queue_library,
    user_data, created, pages, data) VALUES
    ('QPADEV0001', 'QSECOFR', '000007', 'QPRINT', 1, 'QPRINT', 'QGPL', 'WRKACTJOB', '1260101080000', 1,
     'Work with Active Jobs' || char(10) || 'Subsystem/Job  User        Type  CPU %' || char(10) ||
     'QINTER         QSYS        SBS      .0'),
    ('QPADEV0001', 'QSECOFR', '000007', 'QSYSPRT', 1, 'QPRINT', 'QGPL', 'DSPSYSSTS', '1260101080500', 1,
     'Display System Status' || char(10) || '% CPU used . . . . . . . :        2.1' || char(10) ||
     'Jobs in system . . . . . :        412' || char(10) || 'System ASP . . . . . . . :   1200 G'),
    ('QPADEV0001', 'QSECOFR', '000007', 'MYREPORT', 1, 'QPRINT', 'QGPL', '', '1260101081000', 1,
     'Monthly report');
INSERT OR IGNORE INTO spooled_file_sources(job_name, job_user, job_number, file, number, printer_file,
    printer_file_library, record_length) VALUES
    ('QPADEV0001', 'QSECOFR', '000007', 'QPRINT', 1, 'QPRINT', 'QSYS', 198),
    ('QPADEV0001', 'QSECOFR', '000007', 'MYREPORT', 1, 'MYREPORT', 'QGPL', -1);
)SQL";
} // namespace

namespace HostPrinting
{
bool Create(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kPrintingSchema, error);
}

bool Seed(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kPrintingSeed, error);
}

std::optional<HostPrinterFile> FindPrinterFile(HostStore& store, const std::string& library, const std::string& name)
{
    std::optional<HostPrinterFile> found;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT library, device_type, page_length, page_width FROM printer_files "
                                        "WHERE name = ?1 AND (library = ?2 OR (?2 = '*LIBL' AND library IN "
                                        "('QSYS', 'QGPL'))) ORDER BY library = 'QGPL'");
                        row.Bind(1, name).Bind(2, library);
                        if (row.Step())
                            found = HostPrinterFile{row.Text(0), name, row.Text(1), static_cast<int>(row.Int(2)),
                                                    static_cast<int>(row.Int(3))};
                        return true;
                    });
    return found;
}

HostSpooledFileSource SourceOf(HostStore& store, const HostSpooledFile& file)
{
    HostSpooledFileSource source{file.file, "QSYS", -1};
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT printer_file, printer_file_library, record_length "
                                        "FROM spooled_file_sources WHERE job_name = ? AND job_user = ? AND "
                                        "job_number = ? AND file = ? AND number = ?");
                        row.Bind(1, file.jobName).Bind(2, file.jobUser).Bind(3, file.jobNumber);
                        row.Bind(4, file.file).Bind(5, file.number);
                        if (row.Step())
                            source = {row.Text(0), row.Text(1), static_cast<int>(row.Int(2))};
                        return true;
                    });
    return source;
}
} // namespace HostPrinting
