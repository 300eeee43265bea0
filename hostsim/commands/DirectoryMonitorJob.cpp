// The nmon directory monitor: STRDIRMON submits the batch job QZKMDIRMON, which names
// itself in the data area QUSRSYS/QZKMDIRMON and scans every monitored directory of
// QUSRSYS/QAZKMDIRMN: each complete PREFIX*.nmon file becomes a collection of the target
// library (*NORMAL one per file, *DAILY one per day of the file-name date, merged), files
// and collections older than their days to keep go. ENDDIRMON asks it to end, *DELAY after
// its scan, *IMMED between two files. While QUSRSYS/QZKMMONTRC exists it writes what it does
// to /tmp/qzkmdirmon.txt.
#include "CommandInterpreter.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostObjectTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "NmonFile.h"
#include "QshInterpreter.h"

#include <QtCore/QDate>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace
{
constexpr const char* kLibrary = "QUSRSYS";
constexpr const char* kArea = "QZKMDIRMON";
constexpr const char* kTraceArea = "QZKMMONTRC";
constexpr const char* kTraceFile = "/tmp/qzkmdirmon.txt";
constexpr int kScanSeconds = 2;
// The data area's first character: active, ending after the scan, ending now, ended.
constexpr char kActive = 'A';
constexpr char kEndDelayed = 'D';
constexpr char kEndNow = 'E';
constexpr char kEnded = 'I';

struct MonitoredDirectory
{
    std::string directory, filePrefix, library, collectionPrefix, mapping, mode;
    int ifsDays = 0;
    int dbDays = 0;
};

// The date an nmon file's name gives (host_YYMMDD_HHMM.nmon); invalid when it gives none.
QDate FileNameDate(const std::string& name)
{
    for (size_t at = name.find('_'); at != std::string::npos; at = name.find('_', at + 1))
    {
        if (at + 7 > name.size())
            break;
        const std::string digits = name.substr(at + 1, 6);
        if (digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const QDate date(2000 + std::stoi(digits.substr(0, 2)), std::stoi(digits.substr(2, 2)),
                         std::stoi(digits.substr(4, 2)));
        if (date.isValid())
            return date;
    }
    return QDate();
}

class MonitorRun
{
public:
    MonitorRun(HostStore& store, JobDatabase& database, sqlite3* db, std::string job)
        : m_store(store), m_database(database), m_db(db), m_job(std::move(job))
    {
    }
    // One pass over every monitored directory; false when an immediate end came between files.
    bool Scan()
    {
        for (const MonitoredDirectory& entry : Directories())
        {
            std::string local;
            std::string failure;
            if (!QshInterpreter(m_store.IfsRoot()).LocalPath(entry.directory, local, failure))
            {
                Trace("Directory " + entry.directory + " skipped: " + failure);
                continue;
            }
            std::error_code error;
            std::vector<std::string> names;
            for (const auto& file : std::filesystem::directory_iterator(local, error))
            {
                const std::string name = file.path().filename().string();
                std::string upper = AsciiUpper(name);
                if (file.is_regular_file(error) && name.rfind(entry.filePrefix, 0) == 0 && upper.size() > 5 &&
                    upper.compare(upper.size() - 5, 5, ".NMON") == 0)
                    names.push_back(name);
            }
            std::sort(names.begin(), names.end());
            for (const std::string& name : names)
            {
                if (EndRequested() == kEndNow)
                    return false;
                Consider(entry, local + "/" + name, JoinPath(entry.directory, name), name);
            }
            RemoveOldCollections(entry);
        }
        return true;
    }
    char EndRequested() const
    {
        const auto area = HostObjectTable::FindDataArea(m_store, kLibrary, kArea);
        if (!area || area->value.size() < 27 || area->value.substr(1, 6) != m_job.substr(20, 6))
            return kEndNow; // another monitor took over, or the area is gone
        return area->value[0];
    }

private:
    static std::string JoinPath(const std::string& directory, const std::string& name)
    {
        return directory.empty() || directory.back() == '/' ? directory + name : directory + "/" + name;
    }
    std::vector<MonitoredDirectory> Directories()
    {
        std::vector<MonitoredDirectory> entries;
        const auto table = HostCatalog::FindFile(m_db, kLibrary, "QAZKMDIRMN");
        if (!table)
            return entries;
        HostSql rows(m_db, ("SELECT DIRECTORY, FILEPREFIX, TARGETLIB, TARGETPREFIX, IFSDAYS, DBDAYS, MAPFILES, "
                            "IMPORTMODE FROM " + table->sqliteName + " ORDER BY DIRECTORY")
                               .c_str());
        while (rows.Step())
        {
            MonitoredDirectory entry{rows.Text(0), rows.Text(1), AsciiUpper(rows.Text(2)), AsciiUpper(rows.Text(3)),
                                     rows.Text(6), rows.Text(7)};
            entry.ifsDays = std::atoi(rows.Text(4).c_str());
            entry.dbDays = std::atoi(rows.Text(5).c_str());
            entries.push_back(entry);
        }
        return entries;
    }
    void Consider(const MonitoredDirectory& entry, const std::string& local, const std::string& path,
                  const std::string& name)
    {
        const QDate today = HostClock::Now(m_store).date();
        const QDate named = FileNameDate(name);
        if (entry.ifsDays > 0 && named.isValid() && named.daysTo(today) > entry.ifsDays)
        {
            std::error_code error;
            std::filesystem::remove(local, error);
            m_imported.erase(local);
            Trace("File " + path + " removed: older than " + std::to_string(entry.ifsDays) + " days");
            return;
        }
        std::error_code error;
        const std::string stamp = local + "|" + std::to_string(std::filesystem::file_size(local, error));
        if (m_imported.count(stamp))
            return;
        JobDatabase::NmonImport request;
        request.library = entry.library;
        request.path = path;
        request.mapping = entry.mapping;
        request.description = "Directory monitor " + entry.directory;
        if (entry.mode == "*NORMAL")
        {
            if (AlreadyImported(entry, path))
            {
                m_imported.insert(stamp);
                return;
            }
            request.mode = 0;
            request.collection = FreeName(entry);
            if (request.collection.empty())
            {
                Trace("File " + path + " skipped: no free collection name for prefix " + entry.collectionPrefix);
                return;
            }
        }
        else
        {
            // A day of the year: the same day of another year merges into it.
            const QDate day = named.isValid() ? named : today;
            char digits[4];
            std::snprintf(digits, sizeof digits, "%03d", day.dayOfYear());
            request.mode = 2;
            request.collection = entry.collectionPrefix + digits;
        }
        int64_t rows = 0;
        wire::ErrorReply failed;
        if (!m_database.ImportNmonCollection(request, rows, failed))
        {
            // A file still being written is taken once it is whole.
            Trace("File " + path + " not imported: " + failed.text);
            return;
        }
        m_imported.insert(stamp);
        Trace("File " + path + " imported into " + entry.library + "/" + request.collection);
    }
    bool AlreadyImported(const MonitoredDirectory& entry, const std::string& path)
    {
        for (const std::string& table : jobdb::FilesOfPrefix(m_db, entry.library, "NMDB_" + entry.collectionPrefix))
        {
            const std::string record = HostCatalog::Comment(m_db, entry.library, table, "", "COMMENT");
            if (record.size() > 1426 && jobdb::TrimmedBlanks(record.substr(1426, 500)) == path)
                return true;
        }
        return false;
    }
    std::string FreeName(const MonitoredDirectory& entry)
    {
        for (int index = 1; index <= 999; ++index)
        {
            char digits[4];
            std::snprintf(digits, sizeof digits, "%03d", index);
            const std::string name = entry.collectionPrefix + digits;
            if (!HostCatalog::FindFile(m_db, entry.library, "NMDB_" + name))
                return name;
        }
        return std::string();
    }
    void RemoveOldCollections(const MonitoredDirectory& entry)
    {
        if (entry.dbDays <= 0)
            return;
        const QDateTime now = HostClock::Now(m_store);
        for (const std::string& table : jobdb::FilesOfPrefix(m_db, entry.library, "NMDB_" + entry.collectionPrefix))
        {
            const std::string record = HostCatalog::Comment(m_db, entry.library, table, "", "COMMENT");
            if (record.size() < 1979)
                continue;
            const QDateTime end = QDateTime::fromString(QString::fromStdString(record.substr(1953, 19)),
                                                        QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
            if (!end.isValid() || end.daysTo(now) <= entry.dbDays)
                continue;
            wire::ErrorReply failed;
            const std::string collection = table.substr(5);
            if (m_database.DropNmonTables(entry.library, collection, failed))
                Trace("Collection " + entry.library + "/" + collection + " removed: older than " +
                      std::to_string(entry.dbDays) + " days");
        }
    }
    void Trace(const std::string& line)
    {
        HOSTSIM_LOG(Info, line, "DirectoryMonitor");
        if (!HostObjectTable::FindDataArea(m_store, kLibrary, kTraceArea))
            return;
        std::string local;
        std::string failure;
        if (!QshInterpreter(m_store.IfsRoot()).LocalPath(kTraceFile, local, failure))
            return;
        std::ofstream(local, std::ios::app) << HostClock::Now(m_store).toString(Qt::ISODate).toStdString() << " "
                                            << line << "\n";
    }

    HostStore& m_store;
    JobDatabase& m_database;
    sqlite3* m_db;
    std::string m_job;
    std::set<std::string> m_imported;
};
} // namespace

CommandOutcome CommandInterpreter::DirectoryMonitorStart(const ClCommand& command)
{
    if (!command.keywords.empty())
        return ParameterError("CPD0043", {command.keywords.begin()->first});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Directory monitor not started"});
    HostStore& store = *m_job.store;
    const auto area = HostObjectTable::FindDataArea(store, kLibrary, kArea);
    const auto running = [&]
    {
        if (!area || area->value.size() < 27 || area->value[0] != kActive)
            return false;
        for (const HostJobRecord& job : HostJobTable::List(store))
            if (job.number == area->value.substr(1, 6) && job.status == "*ACTIVE")
                return true;
        return false;
    };
    // Interactive: the monitor goes to its own batch job.
    if (!m_job.ending)
    {
        if (running())
            return EscapeOutcome("CPF9898", {"Directory monitor is already active in job " + area->value.substr(1, 6)});
        CommandInterpreter submit(m_job);
        const CommandOutcome submitted = submit.Run("QSYS/SBMJOB CMD(QZKMGUI/STRDIRMON) JOB(QZKMDIRMON)");
        if (!submitted.ok)
            return submitted;
        return Completed("CPC9801", {"Directory monitor submitted"});
    }
    const std::string self = m_job.Qualified();
    const std::string value = std::string(1, kActive) + self.substr(20, 6) + self.substr(10, 10) + self.substr(0, 10);
    if (area)
        HostObjectTable::ChangeDataArea(store, kLibrary, kArea, value);
    else
        HostObjectTable::CreateDataArea(store, {kLibrary, kArea, "*CHAR", 27, 0, value, "Directory monitor job"});
    JobDatabase database(store);
    std::string failure;
    if (!database.Open(true, std::string(), true, failure, 0))
        return EscapeOutcome("CPF9898", {failure});
    database.SetJobName(self);
    database.SetEndingFlag(m_job.ending);
    MonitorRun run(store, database, m_job.db, self);
    auto last = std::chrono::steady_clock::now() - std::chrono::seconds(kScanSeconds);
    while (!*m_job.ending && run.EndRequested() == kActive)
    {
        if (std::chrono::steady_clock::now() - last >= std::chrono::seconds(kScanSeconds))
        {
            last = std::chrono::steady_clock::now();
            if (!run.Scan())
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The area keeps the job that ran, marked ended, unless another monitor took it.
    if (const auto now = HostObjectTable::FindDataArea(store, kLibrary, kArea);
        now && now->value.size() >= 27 && now->value.substr(1, 6) == self.substr(20, 6))
        HostObjectTable::ChangeDataArea(store, kLibrary, kArea, std::string(1, kEnded) + now->value.substr(1));
    return Completed("CPC9801", {"Directory monitor ended"});
}

CommandOutcome CommandInterpreter::DirectoryMonitorEnd(const ClCommand& command)
{
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "OPTION")
            return ParameterError("CPD0043", {keyword});
    std::string option = command.Value("OPTION");
    if (option.empty())
        option = "*DELAY";
    if (option != "*DELAY" && option != "*IMMED")
        return ParameterError("CPD0071", {option, "OPTION"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Directory monitor not ended"});
    const auto area = HostObjectTable::FindDataArea(*m_job.store, kLibrary, kArea);
    if (!area || area->value.size() < 27 || area->value[0] != kActive)
        return Completed("CPC9801", {"Directory monitor is not active"});
    HostObjectTable::ChangeDataArea(*m_job.store, kLibrary, kArea,
                                    std::string(1, option == "*IMMED" ? kEndNow : kEndDelayed) + area->value.substr(1));
    return Completed("CPC9801", {"Directory monitor ending"});
}
