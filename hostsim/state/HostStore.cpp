#include "HostStore.h"
#include "DemoAnalysisTables.h"
#include "DemoSearchTables.h"
#include "HostIndexUse.h"
#include "CollectorCatalog.h"
#include "DemoManagementCollections.h"
#include "DemoSpooledFiles.h"
#include "DemoTraceLab.h"
#include "DemoTraceCleanup.h"
#include "DemoPexObjects.h"
#include "DemoTraceProfile.h"
#include "AsciiText.h"
#include "HostSqlTranslator.h"
#include "ServerJobAttributes.h"

#include "DemoCachedLibraries.h"
#include "DemoDiskCollections.h"
#include "DemoJobWaitCollections.h"
#include "DemoJobWaitRepository.h"
#include "DemoTraceCollections.h"
#include "DemoApplication.h"
#include "ViewedObjects.h"
#include "DemoData.h"
#include "DemoMonitors.h"
#include "DemoStoragePools.h"
#include "DemoDiskCollectionJob.h"
#include "DemoMinorCollections.h"
#include "DemoNmonData.h"
#include "DemoManyObjects.h"
#include "DemoManyJobs.h"
#include "DemoTableStats.h"
#include "DemoRuleConditions.h"
#include "HostCatalog.h"
#include "HostCatalogViews.h"
#include "HostClock.h"
#include "HostLocks.h"
#include "HostJobEnvironment.h"
#include "HostJvmReports.h"
#include "HostJobThreads.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostPrinting.h"
#include "HostSoftware.h"
#include "HistoryLog.h"
#include "HostStateSchema.h"
#include "HostStorageVfs.h"
#include "HostWriteUnit.h"
#include <QtCore/QTimeZone>
#include "MachineInstructionTable.h"
#include "ServerModelFiles.h"
#include "DemoIlePrograms.h"
#include "DemoKnowledgeBase.h"
#include "DemoRequests.h"
#include "DemoTovkConsole.h"
#include "HostIlePrograms.h"

#include "HostProfiles.h"
#include "HostSchemas.h"
#include "HostSql.h"
#include <sodium.h>

#include <sqlite3.h>

#include <QtCore/QDateTime>

#include <cstdio>
#include <filesystem>
#include <semaphore>

namespace
{
const char* const kHostStoreServerLibraries[] = {"ROVADEZ", "QZKMGV"};
const char* const kStateSchema = R"SQL(
CREATE TABLE system_values(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE user_profiles(name TEXT PRIMARY KEY, password_hash TEXT NOT NULL,
    expired INTEGER NOT NULL DEFAULT 0, disabled INTEGER NOT NULL DEFAULT 0);
)SQL";

bool PutSystemValue(sqlite3* db, const char* name, const std::string& value)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO system_values(name, value) VALUES(?, ?)", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return ok;
}

std::string GetSystemValue(sqlite3* db, const char* name)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM system_values WHERE name = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return value;
}

bool HashAtCost(const std::string& password, bool light, std::string& hash)
{
    char text[crypto_pwhash_STRBYTES];
    const unsigned long long ops = light ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memory = light ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(text, password.c_str(), password.size(), ops, memory) != 0)
        return false;
    hash = text;
    return true;
}

struct Database
{
    sqlite3* db = nullptr;
    ~Database() { sqlite3_close(db); }
};

// host_zone_time(seconds): the instant as a host timestamp in the host's time zone.
void ZoneTime(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const auto* zone = static_cast<const QTimeZone*>(sqlite3_user_data(ctx));
    const QDateTime when = QDateTime::fromSecsSinceEpoch(sqlite3_value_int64(argv[0]), *zone);
    const QDate date = when.date();
    const QTime time = when.time();
    // Written digit by digit, as the format below writes it: formatting through the
    // locale costs more than the rest of a row of an object list.
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > 9999)
    {
        const std::string text = when.toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
        return sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    char text[] = "0000-00-00-00.00.00.000000";
    auto put = [&text](int at, int digits, int value)
    {
        for (int i = at + digits - 1; i >= at; --i, value /= 10)
            text[i] = static_cast<char>('0' + value % 10);
    };
    put(0, 4, date.year());
    put(5, 2, date.month());
    put(8, 2, date.day());
    put(11, 2, time.hour());
    put(14, 2, time.minute());
    put(17, 2, time.second());
    sqlite3_result_text(ctx, text, static_cast<int>(sizeof text - 1), SQLITE_TRANSIENT);
}

// host_current_timestamp(), _date(), _time(): the host's clock in its own zone; the
// format, as host_zone_time gives it, is the function's user data's second half.
struct HostClockFormat
{
    QTimeZone zone;
    QString format;
};

void CurrentHostTime(sqlite3_context* ctx, int, sqlite3_value**)
{
    const auto* clock = static_cast<const HostClockFormat*>(sqlite3_user_data(ctx));
    const QDateTime now = QDateTime::currentDateTimeUtc().toTimeZone(clock->zone);
    const std::string text = now.toString(clock->format).toStdString();
    sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void RegisterZoneTime(sqlite3* db, const std::string& zoneName)
{
    QTimeZone hostZone(QByteArray::fromStdString(zoneName));
    if (zoneName.empty() || !hostZone.isValid())
        hostZone = QTimeZone::systemTimeZone();
    sqlite3_create_function_v2(db, "host_zone_time", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new QTimeZone(hostZone),
                               ZoneTime, nullptr, nullptr, [](void* data) { delete static_cast<QTimeZone*>(data); });
    const std::pair<const char*, const char*> clocks[] = {{"host_current_timestamp", "yyyy-MM-dd-HH.mm.ss.zzz000"},
                                                          {"host_current_date", "yyyy-MM-dd"},
                                                          {"host_current_time", "HH.mm.ss"}};
    for (const auto& [name, format] : clocks)
        sqlite3_create_function_v2(db, name, 0, SQLITE_UTF8, new HostClockFormat{hostZone, QLatin1String(format)},
                                   CurrentHostTime, nullptr, nullptr,
                                   [](void* data) { delete static_cast<HostClockFormat*>(data); });
}
} // namespace

void HostStore::ConfigureStorage()
{
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // The daemon's jobs take the log index's locks inside the process.
    HostStorageVfs::Register(true);
}

void HostStore::RegisterHostClock(sqlite3* db) const
{
    Database state;
    std::string zone;
    if (sqlite3_open_v2(StatePath(m_directory).c_str(), &state.db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        zone = GetSystemValue(state.db, "TIMEZONE");
    RegisterZoneTime(db, zone);
    // The index catalogue's use counts, beside its times.
    HostIndexUse::RegisterFunctions(db);
}

namespace
{
// The history log of a new host: its subsystems' starts two hours before the host's now (a
// demo host's), and the generated messages of the last hour the options ask for.
bool WriteStartupHistory(sqlite3* state, const HostCreateOptions& options, std::string& error)
{
    const QTimeZone zone = options.timeZone.empty() ? QTimeZone::systemTimeZone()
                                                    : QTimeZone(QByteArray::fromStdString(options.timeZone));
    const QDateTime now = (options.demoNow ? QDateTime::fromSecsSinceEpoch(options.demoNow)
                                           : QDateTime::currentDateTimeUtc())
                              .toTimeZone(zone.isValid() ? zone : QTimeZone::systemTimeZone());
    bool written = true;
    if (options.demoSeed)
    {
        HostSql active(state, "SELECT library, name FROM subsystems WHERE active = 1 ORDER BY rowid");
        while (written && active.Step())
            written = HistoryLog::Write(state, HistoryLog::SubsystemChanged(active.Text(0), active.Text(1), true,
                                                                            now.addSecs(-2 * 3600)));
    }
    written = written && HistoryLog::Generate(state, options.historyMessages, now);
    if (!written)
        error = std::string("cannot write the history log: ") + sqlite3_errmsg(state);
    return written;
}
// A host before any install: none of the product's libraries, subsystem, job queue,
// classes or data areas.
bool RemoveServerProduct(sqlite3* state, sqlite3* libraries, std::string& error)
{
    for (const char* library : {"QZKMGUI", "ROVADEZ", "QZKMGV", "QZGTOOLS"})
    {
        if (HostCatalog::LibraryExists(libraries, library) && !HostCatalog::RemoveLibrary(libraries, library, error))
            return false;
        for (const char* forget :
             {"DELETE FROM data_areas WHERE library = ?", "DELETE FROM job_descriptions WHERE library = ?",
              "DELETE FROM job_queues WHERE library = ?1 OR subsystem_library = ?1",
              "DELETE FROM job_classes WHERE library = ?", "DELETE FROM subsystems WHERE library = ?"})
            if (!HostSql(state, forget).Bind(1, std::string(library)).Run())
            {
                error = std::string("cannot remove the server product: ") + sqlite3_errmsg(state);
                return false;
            }
    }
    return true;
}
} // namespace

bool HostStore::Create(const HostCreateOptions& options, std::string& error)
{
    namespace fs = std::filesystem;
    if (options.systemName.empty() || options.user.empty() || options.password.empty())
    {
        error = "a system name, a user and a password are required";
        return false;
    }
    if (sodium_init() < 0)
    {
        error = "libsodium could not start";
        return false;
    }
    std::error_code code;
    fs::create_directories(options.directory, code);
    if (code || fs::exists(StatePath(options.directory)))
    {
        error = code ? "cannot create " + options.directory + ": " + code.message()
                     : options.directory + " already holds a host";
        return false;
    }
    // Every host has the folder of its users' home directories and the shared /tmp.
    fs::create_directories(options.directory + "/ifs/home", code);
    fs::create_directories(options.directory + "/ifs/tmp", code);
    // The product's installation makes its folder of user data in the IFS.
    if (options.allServerLibraries)
        fs::create_directories(options.directory + "/ifs/QKVD/UserData/Vantrel", code);

    Database state;
    if (sqlite3_open(StatePath(options.directory).c_str(), &state.db) != SQLITE_OK ||
        !HostSqlExec(state.db, "PRAGMA journal_mode=WAL", error) || !HostSqlExec(state.db, kStateSchema, error) ||
        !HostStateSchema::Create(state.db, error) || !HostStateSchema::Seed(state.db, error) ||
        !HostPrinting::Create(state.db, error) || !HostPrinting::Seed(state.db, error) ||
        !HostLocks::Create(state.db, error) || !HostLocks::Seed(state.db, error) ||
        !HostJobEnvironment::Create(state.db, error) || !HostJobEnvironment::Seed(state.db, error) ||
        !HostJvmReports::Create(state.db, error) || !HostJvmReports::Seed(state.db, error) ||
        !HostJobThreads::Create(state.db, error) || !HostJobThreads::Seed(state.db, error))
    {
        if (error.empty())
            error = "cannot create the state file";
        return false;
    }
    std::string hash;
    if (!HashAtCost(options.password, options.lightHashing, hash))
    {
        error = "password hashing ran out of memory";
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(state.db, "INSERT INTO user_profiles(name, password_hash) VALUES(?, ?)", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, AsciiUpper(options.user).c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, hash.c_str(), -1, SQLITE_TRANSIENT);
    bool stored = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    if (options.userCollects)
        stored = stored && HostProfiles::GrantCollectorAuthorities(state.db, options.user);
    if (!stored || !PutSystemValue(state.db, "SYSNAME", AsciiUpper(options.systemName)) ||
        !PutSystemValue(state.db, "RELEASE", options.release) || !PutSystemValue(state.db, "QCCSID", "37") ||
        !PutSystemValue(state.db, "PWDHASH", options.lightHashing ? "LIGHT" : "STANDARD") ||
        !PutSystemValue(state.db, "QMODEL", "9009") || !PutSystemValue(state.db, "QSRLNBR", "78ABC12") ||
        !PutSystemValue(state.db, "QSECURITY", "40") || !PutSystemValue(state.db, "QDATFMT", "MDY") ||
        !PutSystemValue(state.db, "QDATSEP", "/") || !PutSystemValue(state.db, "QTIMSEP", ":") || !PutSystemValue(state.db, "QMAXJOB", "970000") ||
        !PutSystemValue(state.db, "INSTALLED", std::to_string(QDateTime::currentSecsSinceEpoch())) ||
        (!options.timeZone.empty() && !PutSystemValue(state.db, "TIMEZONE", options.timeZone)))
    {
        error = "cannot write the state file";
        return false;
    }
    if (!HostStateSchema::SeedServerRelease(state.db, options.release, error))
        return false;
    if (options.allServerLibraries)
        for (const char* library : kHostStoreServerLibraries)
            if (!HostStateSchema::SeedServerRelease(state.db, library, options.release, error))
                return false;

    Database libraries;
    if (sqlite3_open_v2(LibrariesPath(options.directory).c_str(), &libraries.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        !RegisterHostCollation(libraries.db))
    {
        error = "cannot create the libraries database";
        return false;
    }
    // A host being made is thrown away when making it fails: no syncs until it is whole.
    if (!HostSqlExec(libraries.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF", error) ||
        !HostCatalog::CreateSchema(libraries.db, error) || !HostSoftware::Create(libraries.db, error) ||
        !HostSoftware::Seed(libraries.db, options.release, error))
        return false;
    if (options.allServerLibraries)
        for (const char* library : kHostStoreServerLibraries)
            if (!HostCatalog::AddLibrary(libraries.db, library, "*PROD", "Vantrel server library", error))
                return false;
    if (options.headerLibrary &&
        !HostCatalog::AddLibrary(libraries.db, "QSYSINC", "*PROD", "System openness includes", error))
        return false;
    if (options.allServerLibraries && !MachineInstructionTable::Create(libraries.db, error))
        return false;
    if (options.allServerLibraries && !ServerModelFiles::Create(libraries.db, error))
        return false;
    if (!HostIlePrograms::CreateSchema(libraries.db, error))
        return false;
    if (options.demoSeed && !DemoData::Generate(libraries.db,
                                                {*options.demoSeed, AsciiUpper(options.systemName), options.release,
                                                 options.demoNow, options.demoRows, options.demoJobWaitIntervals,
                                                 options.demoJobWaitThreads, options.demoPlanCacheSnapshots,
                                                 options.demoMonitorCollections},
                                                error))
        return false;
    if (options.demoSeed && !DemoJobWaitRepository::Generate(libraries.db, *options.demoSeed,
                                                              AsciiUpper(options.systemName), options.release,
                                                              options.demoNow, error))
        return false;
    if (options.demoSeed && !DemoMonitors::Generate(state.db, libraries.db, options.demoNow, error))
        return false;
    // The demo's independent disk pools.
    if (options.demoSeed && !DemoStoragePools::Generate(state.db, error))
        return false;
    if (options.demoSeed && !DemoSpooledFiles::Generate(state.db, options.user, error))
        return false;
    // The running demo disk collections' collector jobs.
    if (options.demoSeed && !DemoDiskCollectionJob::Generate(state.db, libraries.db, error))
        return false;
    if (options.demoSeed && !DemoApplication::Generate(state.db, libraries.db,
                                                       options.demoNow ? options.demoNow
                                                                       : QDateTime::currentSecsSinceEpoch(),
                                                       error))
        return false;
    if (options.demoSeed &&
        (!ViewedObjects::GenerateDemo(libraries.db, error) ||
         !HostSqlExec(state.db,
                      "INSERT OR IGNORE INTO user_spaces(library, name, text) VALUES('USERLIB', 'ORDSPACE', "
                      "'Order entry work area')",
                      error)))
        return false;
    if (options.demoSeed && !DemoManagementCollections::Generate(state.db, libraries.db, options.demoNow, error))
        return false;
    if (options.demoSeed &&
        !DemoTableStats::Generate(libraries.db, *options.demoSeed, options.demoMetricTables, options.demoSnapshotTables,
                                  options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed &&
        !DemoAnalysisTables::Generate(libraries.db, options.demoAnalysisTables,
                                      options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed &&
        !DemoSearchTables::Generate(libraries.db, options.demoSearchTables,
                                    options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed && !DemoManyObjects::Generate(state.db, libraries.db, options.demoObjects, error))
        return false;
    if (options.demoSeed && !DemoManyJobs::Generate(state.db, options.demoJobs, error))
        return false;
    if (options.demoSeed &&
        !DemoMinorCollections::Generate(libraries.db,
                                        options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed && !DemoRuleConditions::Generate(libraries.db,
                                                          options.demoNow ? options.demoNow
                                                                          : QDateTime::currentSecsSinceEpoch(),
                                                          error))
        return false;
    if (options.demoSeed && !DemoIlePrograms::Generate(state.db, libraries.db,
                                                       options.demoNow ? options.demoNow
                                                                       : QDateTime::currentSecsSinceEpoch(),
                                                       error))
        return false;
    if (options.demoSeed && !DemoTraceLab::Generate(state.db, libraries.db, options.demoNow, options.demoTraceEvents,
                                                    AsciiUpper(options.systemName), options.release, error))
        return false;
    if (options.demoSeed &&
        !DemoTraceCleanup::Generate(libraries.db,
                                    options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed && !DemoPexObjects::Generate(state.db, options.demoNow, options.demoMonitorCollections, error))
        return false;
    if (options.demoSeed && !DemoTraceProfile::Generate(state.db, options.user, error))
        return false;
    if (options.demoCachedLibraries > 0 &&
        !DemoCachedLibraries::Generate(libraries.db, options.demoCachedLibraries, AsciiUpper(options.systemName),
                                       options.release, options.demoNow, error))
        return false;
    if (options.demoSystemCollections > 0 &&
        !DemoCachedLibraries::GenerateSystemCollections(libraries.db, options.demoSystemCollections,
                                                        AsciiUpper(options.systemName), options.release,
                                                        options.demoNow, error))
        return false;
    if (options.demoDiskCollections > 0 &&
        !DemoDiskCollections::Generate(libraries.db, options.demoDiskCollections, AsciiUpper(options.systemName),
                                       options.release, options.demoNow, error))
        return false;
    if (options.demoJobWaitCollections > 0 &&
        !DemoJobWaitCollections::Generate(libraries.db, options.demoJobWaitCollections,
                                          AsciiUpper(options.systemName), options.release, options.demoNow, error))
        return false;
    if (options.demoJvmCollections > 0 &&
        !DemoMinorCollections::GenerateJvmCollections(
            libraries.db, options.demoJvmCollections,
            options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoTraceCollections > 0 &&
        !DemoTraceCollections::Generate(libraries.db, options.demoTraceCollections, AsciiUpper(options.systemName),
                                        options.release, options.demoNow, error))
        return false;
    if (!WriteStartupHistory(state.db, options, error))
        return false;
    if (options.demoSeed &&
        !DemoKnowledgeBase::Generate(libraries.db, AsciiUpper(options.systemName),
                                     options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed &&
        !DemoKnowledgeBase::GenerateMany(libraries.db, options.demoKbDocuments,
                                         options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed &&
        !DemoRequests::Generate(libraries.db, options.demoRequests,
                                options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed &&
        !DemoTovkConsole::Generate(libraries.db,
                                   options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.demoSeed &&
        !DemoNmonData::Generate(state.db, libraries.db, options.directory + "/ifs",
                                options.demoNow ? options.demoNow : QDateTime::currentSecsSinceEpoch(), error))
        return false;
    if (options.noServerLibraries && !RemoveServerProduct(state.db, libraries.db, error))
        return false;
    // The collector's catalogue as it stands once the host is made.
    HostStore made;
    made.m_directory = options.directory;
    made.m_systemName = AsciiUpper(options.systemName);
    made.m_release = options.release;
    return CollectorCatalog::RebuildAll(libraries.db, made, error) && HostSqlAnalyze(libraries.db, error);
}

bool HostStore::Open(const std::string& directory, std::string& error)
{
    if (sodium_init() < 0)
    {
        error = "libsodium could not start";
        return false;
    }
    if (!std::filesystem::exists(StatePath(directory)) || !std::filesystem::exists(LibrariesPath(directory)))
    {
        error = directory + " holds no host";
        return false;
    }
    Database state;
    if (sqlite3_open_v2(StatePath(directory).c_str(), &state.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    {
        error = "cannot open the state file";
        return false;
    }
    // A host made by an older daemon gets the tables it lacks.
    if (!HostStateSchema::Create(state.db, error) || !HostPrinting::Create(state.db, error) ||
        !HostLocks::Create(state.db, error) || !ServerJobAttributeTable::Create(state.db, error) ||
        !HostJobEnvironment::Create(state.db, error) || !HostJvmReports::Create(state.db, error) ||
        !HostJobThreads::Create(state.db, error))
        return false;
    Database libraries;
    if (sqlite3_open_v2(LibrariesPath(directory).c_str(), &libraries.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        !RegisterHostCollation(libraries.db) || !HostSoftware::Create(libraries.db, error) ||
        !HostMembers::CreateSchema(libraries.db, error) || !HostSchemas::CreateTable(libraries.db, error) ||
        !HostCatalogViews::Create(libraries.db, error))
    {
        if (error.empty())
            error = "cannot open the libraries database";
        return false;
    }
    // The objects a host came with were made when it was installed; an older host counts from now.
    if (GetSystemValue(state.db, "INSTALLED").empty() &&
        !PutSystemValue(state.db, "INSTALLED", std::to_string(QDateTime::currentSecsSinceEpoch())))
    {
        error = "cannot write the state file";
        return false;
    }
    m_directory = directory;
    m_systemName = GetSystemValue(state.db, "SYSNAME");
    m_release = GetSystemValue(state.db, "RELEASE");
    m_lightHashing = GetSystemValue(state.db, "PWDHASH") == "LIGHT";
    return true;
}

bool HostStore::HashPassword(const std::string& password, std::string& hash) const
{
    return HashAtCost(password, m_lightHashing, hash);
}

SignOnCheck HostStore::CheckSignOn(const std::string& user, const std::string& password)
{
    // The stored hash is read under the state's lock; the costly check runs outside it, so
    // that sign-ons do not hold up the jobs' state work nor one another.
    std::string hash;
    bool known = false;
    bool expired = false;
    bool disabled = false;
    {
        std::lock_guard<std::mutex> guard(m_stateLock);
        Database state;
        if (sqlite3_open_v2(StatePath(m_directory).c_str(), &state.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return SignOnCheck::WrongPassword;
        // A job writing the state at the same moment must not make a right password wrong.
        HostLockWait::Apply(state.db);
        HostSql profile(state.db, "SELECT password_hash, expired, disabled FROM user_profiles WHERE name = ?");
        profile.Bind(1, AsciiUpper(user));
        if ((known = profile.Step()))
        {
            hash = profile.Text(0);
            expired = profile.Int(1) != 0;
            disabled = profile.Int(2) != 0;
        }
        else
        {
            // An unknown user costs the same hash as a wrong password: the time tells nothing.
            HostSql any(state.db, "SELECT password_hash FROM user_profiles LIMIT 1");
            if (any.Step())
                hash = any.Text(0);
        }
    }
    if (hash.empty())
        return SignOnCheck::WrongPassword;
    // A few checks at once: each takes the hash's memory cost.
    static std::counting_semaphore<8> checks(4);
    checks.acquire();
    const std::string probe = known ? password : password + "\x01";
    const bool right = crypto_pwhash_str_verify(hash.c_str(), probe.c_str(), probe.size()) == 0;
    checks.release();
    if (known)
        RecordSignOn(AsciiUpper(user), right);
    // The password is checked first, so that the flags tell nothing to a wrong password.
    if (!known || !right)
        return SignOnCheck::WrongPassword;
    return disabled ? SignOnCheck::Disabled : expired ? SignOnCheck::Expired : SignOnCheck::Ok;
}

void HostStore::RecordSignOn(const std::string& user, bool right)
{
    const int64_t now = HostClock::Now(*this).toSecsSinceEpoch();
    WithState(true,
              [&](sqlite3* db)
              {
                  if (!right)
                      return HostSql(db, "UPDATE user_profiles SET invalid_signons = invalid_signons + 1 WHERE name = ?")
                          .Bind(1, user)
                          .Run();
                  return HostSql(db, "UPDATE user_profiles SET previous_signon = last_signon, last_signon = ?, "
                                     "invalid_signons = 0 WHERE name = ?")
                      .Bind(1, now)
                      .Bind(2, user)
                      .Run();
              });
}

bool HostStore::SetProfileFlag(const std::string& user, const char* flag, bool on)
{
    const std::string column = std::string(flag) == "expired" ? "expired" : "disabled";
    std::lock_guard<std::mutex> guard(m_stateLock);
    NoteChange();
    Database state;
    if (sqlite3_open_v2(StatePath(m_directory).c_str(), &state.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    HostLockWait::Apply(state.db);
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "UPDATE user_profiles SET " + column + " = ? WHERE name = ?";
    sqlite3_prepare_v2(state.db, sql.c_str(), -1, &statement, nullptr);
    sqlite3_bind_int(statement, 1, on ? 1 : 0);
    sqlite3_bind_text(statement, 2, AsciiUpper(user).c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    return sqlite3_changes(state.db) == 1;
}

SignOnCheck HostStore::ChangePassword(const std::string& user, const std::string& oldPassword,
                                      const std::string& newPassword)
{
    const SignOnCheck check = CheckSignOn(user, oldPassword);
    if (check != SignOnCheck::Ok && check != SignOnCheck::Expired)
        return check;
    std::string hash;
    if (!HashPassword(newPassword, hash))
    {
        HOSTSIM_LOG(Error, "password hashing ran out of memory", "HostStore::ChangePassword");
        return SignOnCheck::WrongPassword;
    }
    std::lock_guard<std::mutex> guard(m_stateLock);
    NoteChange();
    Database state;
    if (sqlite3_open_v2(StatePath(m_directory).c_str(), &state.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return SignOnCheck::WrongPassword;
    HostLockWait::Apply(state.db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(state.db, "UPDATE user_profiles SET password_hash = ?, expired = 0 WHERE name = ?", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, hash.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, AsciiUpper(user).c_str(), -1, SQLITE_TRANSIENT);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done && sqlite3_changes(state.db) == 1 ? SignOnCheck::Ok : SignOnCheck::WrongPassword;
}

bool HostStore::ProfileExists(const std::string& user)
{
    std::lock_guard<std::mutex> guard(m_stateLock);
    Database state;
    if (sqlite3_open_v2(StatePath(m_directory).c_str(), &state.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    // Another job's write can hold the file a moment: wait for it, as writers do.
    HostLockWait::Apply(state.db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(state.db, "SELECT 1 FROM user_profiles WHERE name = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, AsciiUpper(user).c_str(), -1, SQLITE_TRANSIENT);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

bool HostStore::AddProfileLike(const std::string& user, const std::string& like)
{
    return WithState(true,
                     [&](sqlite3* db)
                     {
                         sqlite3_stmt* statement = nullptr;
                         sqlite3_prepare_v2(db,
                                            "INSERT OR IGNORE INTO user_profiles(name, password_hash) SELECT ?, "
                                            "password_hash FROM user_profiles WHERE name = ?",
                                            -1, &statement, nullptr);
                         sqlite3_bind_text(statement, 1, AsciiUpper(user).c_str(), -1, SQLITE_TRANSIENT);
                         sqlite3_bind_text(statement, 2, AsciiUpper(like).c_str(), -1, SQLITE_TRANSIENT);
                         const bool ok = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
                         sqlite3_finalize(statement);
                         return ok;
                     });
}

bool HostStore::AddProfilesLike(const std::string& prefix, int count, const std::string& like)
{
    if (prefix.empty() || prefix.size() > 6 || count < 1 || count > 9999)
        return false;
    return WithState(true,
                     [&](sqlite3* db)
                     {
                         sqlite3_exec(db, "SAVEPOINT addprofiles", nullptr, nullptr, nullptr);
                         sqlite3_stmt* statement = nullptr;
                         sqlite3_prepare_v2(db,
                                            "INSERT OR IGNORE INTO user_profiles(name, password_hash) SELECT ?, "
                                            "password_hash FROM user_profiles WHERE name = ?",
                                            -1, &statement, nullptr);
                         bool ok = statement != nullptr;
                         char name[16];
                         for (int i = 1; ok && i <= count; ++i)
                         {
                             std::snprintf(name, sizeof name, "%s%04d", AsciiUpper(prefix).c_str(), i);
                             sqlite3_bind_text(statement, 1, name, -1, SQLITE_TRANSIENT);
                             sqlite3_bind_text(statement, 2, AsciiUpper(like).c_str(), -1, SQLITE_TRANSIENT);
                             ok = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
                             sqlite3_reset(statement);
                         }
                         sqlite3_finalize(statement);
                         sqlite3_exec(db, ok ? "RELEASE addprofiles" : "ROLLBACK TO addprofiles; RELEASE addprofiles",
                                      nullptr, nullptr, nullptr);
                         return ok;
                     });
}

std::string HostStore::SystemValue(const std::string& name)
{
    std::lock_guard<std::mutex> guard(m_stateLock);
    Database state;
    if (sqlite3_open_v2(StatePath(m_directory).c_str(), &state.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return {};
    HostLockWait::Apply(state.db);
    return GetSystemValue(state.db, name.c_str());
}

bool HostStore::SetSystemValue(const std::string& name, const std::string& value)
{
    return WithState(true, [&](sqlite3* db) { return PutSystemValue(db, name.c_str(), value); });
}

bool HostStore::WithState(bool write, const std::function<bool(sqlite3* db)>& work)
{
    std::lock_guard<std::mutex> guard(m_stateLock);
    if (write)
        NoteChange();
    Database state;
    const int flags = write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(StatePath(m_directory).c_str(), &state.db, flags, nullptr) != SQLITE_OK)
        return false;
    HostLockWait::Apply(state.db);
    if (write)
        sqlite3_exec(state.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return work(state.db);
}

std::string HostStore::IfsRootOf(sqlite3* libraries)
{
    const char* file = libraries ? sqlite3_db_filename(libraries, "main") : nullptr;
    if (!file || !*file)
        return std::string();
    return std::filesystem::path(file).parent_path().string() + "/ifs";
}

sqlite3* HostStore::OpenLibraries(std::string& error) const
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(LibrariesPath(m_directory).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
    {
        error = db ? sqlite3_errmsg(db) : "cannot open the libraries database";
        sqlite3_close(db);
        return nullptr;
    }
    HostLockWait::Apply(db);
    RegisterHostCollation(db);
    // The catalogue views give times in the host's zone.
    RegisterHostClock(db);
    // A job's commit never waits for the disk while it holds the write lock, and the log
    // is the checkpoint thread's: a job's connection leaves it to that thread when it
    // closes, so that no job copies pages at its end.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    char* message = nullptr;
    // The tables a job's table functions fill live as long as its statement: they stay in
    // the temporary schema's page cache, while a larger temporary store (the sort or copy of
    // a statement over millions of rows) goes to its file instead of the daemon's memory.
    if (sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA temp.cache_size=-32768; ATTACH ':memory:' AS qtemp", nullptr,
                     nullptr, &message) !=
        SQLITE_OK)
    {
        error = message ? message : "cannot attach QTEMP";
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}
