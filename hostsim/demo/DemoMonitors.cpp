#include "DemoMonitors.h"

#include "HostSql.h"
#include "HostStore.h"
#include "JobLogInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include <QDateTime>

namespace
{
struct DemoMonitor
{
    const char* name;
    const char* collector;
    const char* library;
    const char* definition;
    int64_t kept;
    int64_t maxSize;
    int64_t minutes;
    const char* status;
    int64_t startedHoursAgo;
    const char* jobName;
    const char* jobNumber;
    const char* jobStatus; // "" for no job
    const char* waitState; // "" for running
    const char* activeIndex;
    const char* description;
    int64_t partitions;
    const char* dataOption;
    const char* transfer;
};

const DemoMonitor kMonitors[] = {
    {"M", "VK", "VKDATA1", "VKDFT", 10, 0, 60, "A", 30, "QZKMVKMON", "000101", "*ACTIVE", "DLYW", "007",
     "Job-wait monitor", 1, "", "*NONE"},
    {"WAITMON", "VK", "VKDATA1", "VKDFT", 5, 500, 120, "A", 50, "QZKMVKMON", "000102", "*ACTIVE", "MSGW", "003",
     "*SAME", 1, "", "*NONE"},
    {"CSMON", "CS", "QPFRDATA", "*STANDARD", 30, 0, 1440, "A", 72, "QYPSPFRCOL", "000006", "*ACTIVE", "", "Q001000000",
     "Collection Services", 1, "", ""},
    // A second system-collection monitor, so that ending one can be seen to leave the other.
    {"CSNIGHT", "CS", "QPFRDATA", "*STANDARD", 14, 0, 720, "A", 12, "QYPSPFRCOL", "000006", "*ACTIVE", "", "Q002000000",
     "Nightly collection services", 1, "", ""},
    {"GVMON", "GV", "PEXDATA", "GVDFT", 3, 2000, 240, "A", 8, "QZKMGVMON", "000103", "*ACTIVE", "DLYW", "002",
     "Trace monitor", 1, "*MGTCOL", "TOBACKUP"},
    {"QXMON", "QX", "QXDISK", "QXDFT", 4, 0, 30, "A", 100, "QZKMQXMON", "000104", "*OUTQ", "", "005", "Disk monitor",
     1, "", "*NONE"},
};

struct DemoScheduleEntry
{
    const char* job;
    const char* number;
    const char* date;
    const char* days;
    const char* time;
    const char* frequency;
    const char* text;
    const char* command;
    const char* stored; // the command behind a wrapper entry, else null
};

// Two monitor starts through the wrapper, and a monthly refresh that runs its command itself.
const DemoScheduleEntry kScheduleEntries[] = {
    {"QZKMSCDVKM", "000041", "*NONE", "*MON", "060000", "*WEEKLY", "Start monitor M",
     "CALL QZKMGUI/QZKMSTRSCD PARM('000041')", "QZKMGUI/STRVKMON MONITOR(M) LIB(VKDATA1)"},
    {"QZKMSCDVKM", "000042", "*NONE", "*TUE", "063000", "*WEEKLY", "Start monitor WAITMON",
     "CALL QZKMGUI/QZKMSTRSCD PARM('000042')", "QZKMGUI/STRVKMON MONITOR(WAITMON) LIB(VKDATA1)"},
    {"QZKMREPOS", "000043", "1270115", "*NONE", "020000", "*MONTHLY", "Repository refresh",
     "CALL QZKMGUI/QZKMREPOS", nullptr},
};

struct DemoSaveFile
{
    const char* name;
    const char* library;
    const char* savedLibrary;
    bool onHost; // the last record names a file that was deleted since
};

const DemoSaveFile kSaveFiles[] = {
    {"SAVF001", "QGPL", "VKDATA1", true},
    {"SAVF002", "QGPL", "QPFRDATA", true},
    {"OLDSAVF", "QGPL", "CSHIST", false},
};

// An empty save file as CRTSAVF leaves it: its stream in the IFS and its attributes.
bool AddSaveFile(sqlite3* state, sqlite3* libraries, const DemoSaveFile& file)
{
    const std::string folder = HostStore::IfsRootOf(libraries) + "/QSYS.LIB/" + file.library + ".LIB";
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed)
        return false;
    std::ofstream(folder + "/" + file.name + ".SAVF", std::ios::binary | std::ios::trunc);
    return HostSql(state, "INSERT OR REPLACE INTO object_attributes(library, name, type, owner, text) "
                          "VALUES(?, ?, '*SAVF', 'QSECOFR', ?)")
        .Bind(1, file.library)
        .Bind(2, file.name)
        .Bind(3, std::string("Saved ") + file.savedLibrary)
        .Run();
}

std::string MonitorRowTimestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

// CYYMMDDHHMMSS, as the job table keeps times.
std::string MonitorJobTime(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("1yyMMddHHmmss")).toStdString();
}

// The job log's printer file's page length.
constexpr int64_t kJobLogLinesPerPage = 66;

// The job numbers of the running job-wait collections' jobs, from this one.
constexpr int kFirstCollectionJobNumber = 200105;

std::string MonitorPadded(const std::string& text, size_t width)
{
    std::string padded = text.substr(0, width);
    padded.resize(width, ' ');
    return padded;
}
// The log an ended monitor's job left on QEZJOBLOG: its start, an hourly line of each of its
// collections' cycles, and its end by the operator; long enough to fill more than a page.
std::string EndedMonitorJobLog(const DemoMonitor& monitor, const std::string& user, int64_t started, int64_t ended)
{
    const std::string name = monitor.jobName;
    const std::string qualified = std::string(monitor.jobNumber) + "/" + user + "/" + name;
    std::string log = "Job name . . . . . . . . . . :   " + name + "     User  . . . . . . :   " + user +
                      "     Number . . . . . . . . . . . :   " + monitor.jobNumber + "\n";
    log += "Job description  . . . . . . :   QZKMJOBD     Library . . . . . :   QZKMGUI\n";
    log += HostJobLog::MessageLine("CPF1124", "Information", 0, "Job " + qualified + " started.") + "\n";
    log += HostJobLog::RequestLine("QZKMGUI/STRMON MONITOR(" + std::string(monitor.name) + ")") + "\n";
    const int collections = std::max(1, std::atoi(monitor.activeIndex));
    const int64_t hours = std::max<int64_t>(1, (ended - started) / 3600);
    for (int64_t hour = 0; hour < hours; ++hour)
    {
        const int collection = static_cast<int>(hour * collections / hours) + 1;
        char member[16];
        std::snprintf(member, sizeof member, "%s%03d", monitor.name, collection);
        const QString at = QDateTime::fromSecsSinceEpoch(started + hour * 3600).toString(QStringLiteral("HH:mm"));
        if (hour * collections % hours < collections)
            log += HostJobLog::MessageLine("*NONE", "Information", 0,
                                           "Collection " + std::string(member) + " started in library " +
                                               monitor.library + ".") +
                   "\n";
        log += HostJobLog::MessageLine("*NONE", "Information", 0,
                                       "Interval data of " + std::string(member) + " written at " + at.toStdString() +
                                           ".") +
               "\n";
    }
    log += HostJobLog::MessageLine("CPC1126", "Completion", 0, "Job " + qualified + " was ended by ENDJOB.") + "\n";
    log += "      The job was ended by the operator with OPTION(*CNTRLD).\n";
    log += HostJobLog::MessageLine("CPF1164", "Completion", 0, "Job " + qualified + " ended; end code 10.") + "\n";
    return log;
}
} // namespace

namespace DemoMonitors
{
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error)
{
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    // The transfer definition the trace monitor sends its collections with.
    if (!HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMXDFN\"(DFN, TEXT, RMTSYSTEM, PORT, SECCNN, TGTRLS, TGTLIB, "
                            "COLOFFSET, DLTLOCAL, DTACPR, CHGTIME, LOGOUTPUT, FUNCTION, USR, APPID) VALUES('TOBACKUP', "
                            "'Trace collections to the backup system', 'backup.example.com', '*DFT', '*DFT', '*CURRENT', "
                            "'*SYSNAME', '0', '*NO', '*LOW', ?, '*NO', '*FTP', 'QPERFUSR', '*DFT')")
             .Bind(1, QDateTime::fromSecsSinceEpoch(now - 86400, Qt::UTC).toString("yyyy-MM-dd-HH.mm.ss.000000")
                          .toStdString())
             .Run())
    {
        error = "cannot add the demo transfer definition";
        return false;
    }
    for (const DemoMonitor& monitor : kMonitors)
    {
        const std::string user = std::string(monitor.jobName) == "QYPSPFRCOL" ? "QSYS" : "QSECOFR";
        const int64_t started = now - monitor.startedHoursAgo * 3600;
        const std::string job = MonitorPadded(monitor.jobName, 10) + MonitorPadded(user, 10) + monitor.jobNumber;
        if (*monitor.jobStatus && user != "QSYS" &&
            !HostSql(state, "INSERT OR IGNORE INTO jobs(name, user, number, type, subsystem, status, current_user, "
                            "entered, ended) VALUES(?, ?, ?, 'B', 'QZKMSBS   QZKMGUI', ?, ?, ?, ?)")
                 .Bind(1, monitor.jobName)
                 .Bind(2, user)
                 .Bind(3, monitor.jobNumber)
                 .Bind(4, monitor.jobStatus)
                 .Bind(5, user)
                 .Bind(6, MonitorJobTime(started))
                 .Bind(7, std::string(monitor.jobStatus) == "*ACTIVE" ? std::string() : MonitorJobTime(now - 3600))
                 .Run())
        {
            error = "cannot add the job of monitor " + std::string(monitor.name);
            return false;
        }
        const std::string jobLog =
            std::string(monitor.jobStatus) == "*OUTQ" ? EndedMonitorJobLog(monitor, user, started, now - 3600) : "";
        const auto logLines = static_cast<int64_t>(std::count(jobLog.begin(), jobLog.end(), '\n'));
        const auto addSpooled = [&](const char* file, const char* queue, const char* queueLibrary,
                                    const std::string& userData, int64_t pages, const std::string& data)
        {
            return HostSql(state, "INSERT OR IGNORE INTO spooled_files(job_name, job_user, job_number, file, number, "
                                  "output_queue, output_queue_library, user_data, created, pages, data) "
                                  "VALUES(?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)")
                .Bind(1, monitor.jobName)
                .Bind(2, user)
                .Bind(3, monitor.jobNumber)
                .Bind(4, file)
                .Bind(5, queue)
                .Bind(6, queueLibrary)
                .Bind(7, userData)
                .Bind(8, MonitorJobTime(now - 3600))
                .Bind(9, pages)
                .Bind(10, data)
                .Run();
        };
        // Its log, and its summary of the collections it made, printed when it ended.
        const std::string summary = std::string("Monitor ") + monitor.name + " (" + monitor.description +
                                    ")\nCollections " + monitor.name + "001 to " + monitor.name + monitor.activeIndex +
                                    " in library " + monitor.library + "\n";
        if (!jobLog.empty() && (!addSpooled("QPJOBLOG", "QEZJOBLOG", "QUSRSYS", monitor.jobName,
                                            (logLines + kJobLogLinesPerPage - 1) / kJobLogLinesPerPage, jobLog) ||
                                !addSpooled("QPRINT", "QPRINT", "QGPL", monitor.name, 1, summary)))
        {
            error = "cannot add the spooled files of monitor " + std::string(monitor.name);
            return false;
        }
        // The summary went through the monitor's own printer file, an Advanced Function
        // Printing one.
        if (!jobLog.empty() &&
            (!HostSql(state, "INSERT OR IGNORE INTO printer_files(library, name, device_type, page_length, "
                             "page_width, text) VALUES(?, 'QXSUMMARY', '*AFPDS', 66, 132, 'Monitor summary')")
                  .Bind(1, monitor.library)
                  .Run() ||
             !HostSql(state, "INSERT OR IGNORE INTO spooled_file_sources(job_name, job_user, job_number, file, number, "
                             "printer_file, printer_file_library, record_length) "
                             "VALUES(?, ?, ?, 'QPRINT', 1, 'QXSUMMARY', ?, -1)")
                  .Bind(1, monitor.jobName)
                  .Bind(2, user)
                  .Bind(3, monitor.jobNumber)
                  .Bind(4, monitor.library)
                  .Run()))
        {
            error = "cannot add the printer file of monitor " + std::string(monitor.name);
            return false;
        }
        if (*monitor.waitState && !HostSql(state, "INSERT OR REPLACE INTO job_wait_states(name, user, number, state) "
                                                  "VALUES(?, ?, ?, ?)")
                                       .Bind(1, monitor.jobName)
                                       .Bind(2, user)
                                       .Bind(3, monitor.jobNumber)
                                       .Bind(4, monitor.waitState)
                                       .Run())
        {
            error = "cannot set the wait state of monitor " + std::string(monitor.name);
            return false;
        }
        HostSql insert(libraries,
                       "INSERT INTO \"QUSRSYS/QAZKMMON\"(MONITOR, COLTYPE, LIB, DFNNAME, COLNS, MAXSIZE, STRGAP, "
                       "STATUS, STARTTIME, COLLJOB, ACTIVEIDX, \"DESC\", SYSTEMCOUNT, DTAOPT, RES2) "
                       "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.Bind(1, monitor.name).Bind(2, monitor.collector).Bind(3, monitor.library).Bind(4, monitor.definition);
        insert.Bind(5, monitor.kept).Bind(6, monitor.maxSize).Bind(7, monitor.minutes).Bind(8, monitor.status);
        insert.Bind(9, MonitorRowTimestamp(started))
            .Bind(10, job)
            .Bind(11, monitor.activeIndex)
            .Bind(12, monitor.description);
        insert.Bind(13, monitor.partitions).Bind(14, monitor.dataOption).Bind(15, monitor.transfer);
        if (!insert.Run())
        {
            error = "cannot add monitor " + std::string(monitor.name);
            return false;
        }
    }
    // The server library notes the member each running monitor writes: member, then library.
    for (const auto& [area, member, library] :
         {std::tuple<const char*, const char*, const char*>{"ACTVKMON", "M007", "VKDATA1"},
          {"ACTGVMON", "GVMON002", "PEXDATA"}})
        if (!HostSql(state, "INSERT OR REPLACE INTO data_areas(library, name, type, length, decimals, value, text) "
                            "VALUES('QZKMGUI', ?, '*CHAR', 20, 0, ?, 'Active monitor collection')")
                 .Bind(1, area)
                 .Bind(2, MonitorPadded(member, 10) + MonitorPadded(library, 10))
                 .Run())
        {
            error = std::string("cannot add data area ") + area;
            return false;
        }
    // Each running job-wait collection has its collection job, named after it.
    std::vector<std::string> running;
    {
        HostSql rows(libraries, "SELECT COLNAME FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' AND ENDTOD IS NULL "
                                "ORDER BY LIBNAME, COLNAME");
        while (rows.Step())
            running.push_back(rows.Text(0));
    }
    int jobNumber = kFirstCollectionJobNumber;
    for (const std::string& collection : running)
        if (!HostSql(state, "INSERT OR IGNORE INTO jobs(name, user, number, type, subsystem, status, current_user, "
                            "entered) VALUES(?, 'QSECOFR', ?, 'B', 'QZKMSBS   QZKMGUI', '*ACTIVE', 'QSECOFR', ?)")
                 .Bind(1, collection)
                 .Bind(2, std::to_string(jobNumber++))
                 .Bind(3, MonitorJobTime(now - 7200))
                 .Run())
        {
            error = "cannot add the job of collection " + collection;
            return false;
        }
    for (const DemoScheduleEntry& entry : kScheduleEntries)
    {
        HostSql add(state, "INSERT OR REPLACE INTO job_schedule_entries(job, number, date, days, time, frequency, "
                           "next, status, text, user, command) VALUES(?, ?, ?, ?, ?, ?, ?, 'SCD', ?, 'QSECOFR', ?)");
        add.Bind(1, entry.job).Bind(2, entry.number).Bind(3, entry.date).Bind(4, entry.days).Bind(5, entry.time);
        add.Bind(6, entry.frequency).Bind(7, MonitorJobTime(now + 86400).substr(0, 7)).Bind(8, entry.text);
        if (!add.Bind(9, entry.command).Run() ||
            (entry.stored && !HostSql(libraries, "INSERT INTO \"QGPL/QAZKMJBSCD\"(ENTRY, COMMAND) VALUES(?, ?)")
                                  .Bind(1, entry.number)
                                  .Bind(2, entry.stored)
                                  .Run()))
        {
            error = "cannot add schedule entry " + std::string(entry.number);
            return false;
        }
    }
    for (const DemoSaveFile& file : kSaveFiles)
    {
        const std::string command = std::string("SAVLIB LIB(") + file.savedLibrary + ") DEV(*SAVF) SAVF(" +
                                    file.library + "/" + file.name + ")";
        if ((file.onHost && !AddSaveFile(state, libraries, file)) ||
            !HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMSF1\"(SAVFNAME, LIB, SAVEDLIB, CMDSTR) VALUES(?, ?, ?, ?)")
                 .Bind(1, file.name)
                 .Bind(2, file.library)
                 .Bind(3, file.savedLibrary)
                 .Bind(4, command)
                 .Run())
        {
            error = "cannot add save file " + std::string(file.name);
            return false;
        }
    }
    return true;
}
} // namespace DemoMonitors
