#include "DemoTraceLab.h"

#include "AnalysisComments.h"
#include "DemoData.h"
#include "DemoRowModel.h"
#include "DemoSituations.h"
#include "DemoTcpIpTrace.h"
#include "DemoTracePartition.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "TraceCollectionFlags.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace
{
using DemoTraceLab::kLibrary;

struct TraceSpec
{
    const char* name;
    const char* description;
    const char* type; // QCFTYP
    const char* organisation;
    int64_t events;
    std::vector<const char*> files; // beside QAYPERUNI
    const char* collectedOn;        // "" : the host itself
    int64_t ageSeconds;             // how long before now the trace ended
    // From this record on the events ran in the batch task, each with a call stack, one
    // stack until the last event's; 0: every event ran in the first task.
    int64_t longTaskFrom = 0;
};

// The task count of the batch task a grown trace's last fifth of events ran in.
constexpr char kLongTaskCount = 4;

std::string TraceTimestamp(int64_t seconds, int microseconds = 0)
{
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "%06d", microseconds);
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.")).toStdString() +
           fraction;
}

bool TraceMember(sqlite3* db, const char* file, const std::string& name, const std::string& text, std::string& reference,
            std::string& error)
{
    return DemoData::AddCollectionMember(db, kLibrary, file, name, text, reference, error);
}

// Events 10 ms apart from the start: types 1, 2, 3 and 6 in turn, subtypes 1 to 3.
bool AddTraceEvents(sqlite3* db, const TraceSpec& spec, int64_t start, std::string& error)
{
    std::string reference;
    if (!TraceMember(db, "QAYPETIDX", spec.name, spec.description, reference, error))
        return false;
    return RunDemoStatement(
        db,
        "INSERT INTO " + reference +
            "(QRECN, QTITSP, QTITY, QTISTY, QTIFTC, QTIPRN, QTITIMN) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
            "SELECT i, strftime('%Y-%m-%d-%H.%M.%S', CAST(? AS INTEGER) + i / 100, 'unixepoch', 'localtime') || '.' || "
            "printf('%06d', (i % 100) * 10000), "
            "CASE i % 4 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 3 ELSE 6 END, 1 + (i / 4) % 3, "
            "CASE WHEN CAST(? AS INTEGER) > 0 AND i >= CAST(? AS INTEGER) THEN x'0000000000000004' "
            "ELSE zeroblob(8) END, i % 8, "
            "i * 10000000 FROM n",
        {std::to_string(spec.events), std::to_string(start), std::to_string(spec.longTaskFrom),
         std::to_string(spec.longTaskFrom)},
        error);
}

bool AddTraceEventSelection(sqlite3* db, const TraceSpec& collection, const char* file,
                            const std::string& reference, std::string& error);

// Call stacks: the key of a procedure is its number in eight bytes.
std::string ProcedureKey(int number)
{
    std::string key(8, '\0');
    key[7] = static_cast<char>(number);
    return key;
}

bool BindBlob(sqlite3_stmt* statement, int index, const std::string& bytes)
{
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// The procedures the stacks name: an ILE program of QSYS, LIC code at offset 1A, an OPM
// program, and five ILE and service procedures of the application (one with a long module
// name and a 300-character procedure name).
bool AddProcedures(sqlite3* db, const std::string& reference, std::string& error)
{
    struct Procedure
    {
        int kind;
        const char* runtime;
        const char* library;
        const char* program;
        const char* module;
        std::string name;
        const char* moduleLibrary;
        const char* longModule;
        const char* offset;
    };
    const std::string longName =
        "calculate_price_for_customer_with_special_agreements_" + std::string(247, 'x');
    const std::vector<Procedure> procedures = {
        {1, "", "QSYS", "QCMD", "QCMD", "main", "QSYS", "", "0000004C"},
        {0, "slic", "", "", "dispatch", "dispatch_task", "", "", "0000001A"},
        {3, "", "APPLIB", "ORDENTRY", "ORDENTRY", "ORDENTRY", "APPLIB", "", "00000120"},
        {1, "", "APPLIB", "PRICING", "PRICING", "calculate_price", "APPLIB", "", "000000F0"},
        {1, "", "APPLIB", "PRICING", "PRCRULES", longName, "APPLIB", "PRICING_RULES_FOR_SPECIAL_CUSTOMERS", "00000210"},
        {2, "", "QSYS", "QDBGETKY", "QDBGETKY", "get_key", "QSYS", "", "00000034"},
        {1, "", "APPLIB", "ORDLOG", "ORDLOG", "write_log", "APPLIB", "", "00000088"},
        {1, "", "APPLIB", "ORDSHIP", "ORDSHIP", "schedule_shipment", "APPLIB", "", "00000444"},
    };
    const std::string sql = "INSERT INTO " + reference +
                            "(QPRKEY, QPRPMD, QPRRUN, QPRPQL, QPRPGN, QPRMNM, QPRPNM, QPRMQL, QPRLMD, QPROFS, QPRIAD, "
                            "QPRSAD, QPREAD, QPRTBT) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    for (size_t i = 0; ok && i < procedures.size(); ++i)
    {
        const Procedure& p = procedures[i];
        const int number = static_cast<int>(i) + 1;
        // Code of procedure n at 0x8000 0000 00n0 0000; the TBT after it.
        auto address = [&](int low)
        {
            std::string bytes(8, '\0');
            bytes[0] = static_cast<char>(0x80);
            bytes[5] = static_cast<char>(number * 16);
            bytes[6] = static_cast<char>(low >> 8);
            bytes[7] = static_cast<char>(low & 0xFF);
            return bytes;
        };
        const int offset = static_cast<int>(std::stol(p.offset, nullptr, 16));
        sqlite3_reset(insert);
        ok = BindBlob(insert, 1, ProcedureKey(number)) && sqlite3_bind_int(insert, 2, p.kind) == SQLITE_OK;
        const char* texts[] = {p.runtime, p.library, p.program, p.module, p.name.c_str(), p.moduleLibrary,
                               p.longModule, p.offset};
        for (int t = 0; ok && t < 8; ++t)
            ok = sqlite3_bind_text(insert, 3 + t, texts[t], -1, SQLITE_TRANSIENT) == SQLITE_OK;
        ok = ok && BindBlob(insert, 11, address(offset)) && BindBlob(insert, 12, address(0)) &&
             BindBlob(insert, 13, address(0x0FFF)) && BindBlob(insert, 14, address(0x1000)) &&
             sqlite3_step(insert) == SQLITE_DONE;
    }
    if (!ok)
        error = sqlite3_errmsg(db);
    sqlite3_finalize(insert);
    return ok;
}

// Every fifth event has a call stack (600 of TRACE1's 3,000, 80 of the profile's 400
// samples); stacks come in runs of ten equal ones: QSYS/QCMD, the OPM order entry, one of
// the four application procedures in turn, then LIC code. The events of a grown trace's batch task each have one, the same
// until the last event's.
constexpr int64_t kStackEvery = 5;

bool AddCallStacks(sqlite3* db, const std::string& reference, const TraceSpec& spec, std::string& error)
{
    const int64_t events = spec.events;
    std::string sql = "INSERT INTO " + reference + "(QRECN";
    for (int key = 1; key <= 16; ++key)
        sql += ", QIAKEY" + std::to_string(key);
    sql += ") VALUES(?";
    for (int key = 1; key <= 16; ++key)
        sql += ", ?";
    sql += ")";
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    const int64_t ownTaskEnd = spec.longTaskFrom > 0 ? spec.longTaskFrom : events + 1;
    for (int64_t record = kStackEvery; ok && record <= events;
         record = record + kStackEvery < ownTaskEnd ? record + kStackEvery : std::max(record + 1, ownTaskEnd))
    {
        const int64_t run = (record / kStackEvery - 1) / 10;
        const bool batch = record >= ownTaskEnd;
        const int stack[] = {1, 3, batch ? (record == events ? 6 : 5) : 5 + static_cast<int>(run % 4), 2};
        sqlite3_reset(insert);
        ok = sqlite3_bind_int64(insert, 1, record) == SQLITE_OK;
        for (int key = 0; ok && key < 16; ++key)
            ok = BindBlob(insert, 2 + key, ProcedureKey(key < 4 ? stack[key] : 0));
        ok = ok && sqlite3_step(insert) == SQLITE_DONE;
    }
    if (!ok)
        error = sqlite3_errmsg(db);
    sqlite3_finalize(insert);
    return ok;
}

// The tasks of the demonstration traces: every event ran in the first, a thread of the
// order entry job; a second thread of that job, a database server job's thread and a
// system task of no job ran beside it. A grown trace adds the batch task of its last fifth.
bool AddTraceTasks(sqlite3* db, const std::string& reference, const TraceSpec& spec, std::string& error)
{
    struct Task
    {
        char count;
        const char* jobThread;
        const char* job;
        const char* user;
        const char* number;
        char thread;
        const char* name;
        const char* subsystem;
        int pool;
    };
    const Task tasks[] = {{0, "Y", "ORDENTRY", "ANALYST", "012345", 0x2A, "ORDENTRY", "QBATCH", 2},
                          {1, "Y", "ORDENTRY", "ANALYST", "012345", 0x2B, "ORDENTRY", "QBATCH", 2},
                          {2, "Y", "QZDASOINIT", "QUSER", "012350", 0x10, "QZDASOINIT", "QUSRWRK", 2},
                          {3, "N", "", "", "", 0, "SMPOL0001", "", 1},
                          {kLongTaskCount, "Y", "ORDBATCH", "ANALYST", "012360", 0x31, "ORDBATCH", "QBATCH", 2}};
    const std::string sql = "INSERT INTO " + reference +
                            "(QTSTCT, QTSMI, QTSJNM, QTSJUS, QTSJNB, QTSTHI, QTSNM, QTSSBS, QTSPL) "
                            "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)";
    sqlite3_stmt* insert = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) == SQLITE_OK;
    for (const Task& task : tasks)
    {
        if (!ok)
            break;
        if (task.count == kLongTaskCount && spec.longTaskFrom == 0)
            continue;
        sqlite3_reset(insert);
        ok = BindBlob(insert, 1, std::string(7, '\0') + task.count) &&
             sqlite3_bind_text(insert, 2, task.jobThread, -1, SQLITE_STATIC) == SQLITE_OK &&
             sqlite3_bind_text(insert, 3, task.job, -1, SQLITE_STATIC) == SQLITE_OK &&
             sqlite3_bind_text(insert, 4, task.user, -1, SQLITE_STATIC) == SQLITE_OK &&
             sqlite3_bind_text(insert, 5, task.number, -1, SQLITE_STATIC) == SQLITE_OK &&
             BindBlob(insert, 6, std::string(7, '\0') + task.thread) &&
             sqlite3_bind_text(insert, 7, task.name, -1, SQLITE_STATIC) == SQLITE_OK &&
             sqlite3_bind_text(insert, 8, task.subsystem, -1, SQLITE_STATIC) == SQLITE_OK &&
             sqlite3_bind_int(insert, 9, task.pool) == SQLITE_OK && sqlite3_step(insert) == SQLITE_DONE;
    }
    if (!ok)
        error = sqlite3_errmsg(db);
    sqlite3_finalize(insert);
    return ok;
}

bool AddTraceFile(sqlite3* db, const char* file, const TraceSpec& spec, std::string& error)
{
    std::string reference;
    if (!TraceMember(db, file, spec.name, spec.description, reference, error))
        return false;
    const std::string count = std::to_string(spec.events);
    const std::string events = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + count + ") ";
    const std::string into = "INSERT INTO " + reference;
    if ((std::string(file) == "QAYPEEVENT" || std::string(file) == "QAYPELMET") &&
        !AddTraceEventSelection(db, spec, file, reference, error))
        return false;
    if (std::string(file) == "QAYPEEVENT")
        return RunDemoStatement(db,
                                into + "(QEVTY, QEVSTY, QEVSN, QEVSSN, QEVSLN, QEVCNT, QEVCT, QEVLN) VALUES "
                                       "(1, 1, 'PGM', 'ENTRY', 'Program events', 0, 1, 'Program events'), "
                                       "(1, 2, 'PGM', 'EXIT', 'Program events', 0, 2, 'Program events'), "
                                       "(1, 3, 'PGM', 'CALL', 'Program events', 0, 3, 'Program events'), "
                                       "(2, 1, 'TSKSWT', 'SUB01', 'Task switch events', 0, 1, 'Task switch events'), "
                                       "(3, 1, 'JOB', 'SUB01', 'Job events', 0, 1, 'Job events'), "
                                       "(6, 1, 'DASD', 'READ', 'Disk events', 0, 1, 'Disk events'), "
                                       "(6, 2, 'DASD', 'WRITE', 'Disk events', 0, 2, 'Disk events')",
                                {}, error);
    if (std::string(file) == "QAYPELMET")
        return RunDemoStatement(db, into + "(QMETNM, QMETDS, QLMCTR, QLMCAT, QLMTYP, QLMFMT) VALUES "
                                           "('CPU', 'Processor time', 0, 'METRIC', '*NONE', 0), "
                                           "('DISK', 'Disk operations', 0, 'METRIC', '*NONE', 0)",
                                {}, error);
    if (std::string(file) == "QAYPEIAD")
        return AddCallStacks(db, reference, spec, error);
    if (std::string(file) == "QAYPETASKI")
        return AddTraceTasks(db, reference, spec, error);
    if (std::string(file) == "QAYPEMICPX")
        return RunDemoStatement(db,
                                into + "(QCPSNM, QCPLNM) VALUES ('CRTS', 'Create space'), ('MATPG', 'Materialize program'), "
                                       "('RSLVSP', 'Resolve system pointer'), ('CALLX', 'Call external')",
                                {}, error);
    if (std::string(file) == "QAYPEPROCI")
        return AddProcedures(db, reference, error);
    if (std::string(file) == "QAYPEBASE")
        return RunDemoStatement(db, into + "(QRECN, QBSTSK, QBSCPU) " + events +
                                           "SELECT i, zeroblob(8), 20 + i % 70 FROM n WHERE i % 4 = 1",
                                {}, error);
    if (std::string(file) == "QAYPEDASD")
        return RunDemoStatement(db,
                                into + "(QRECN, QDDASP, QDDUNB, QDDOPR, QDDSCT, QDDRSP) " + events +
                                    "SELECT i, 1 + i % 2, 1 + i % 6, CASE (i / 4) % 3 WHEN 0 THEN 'R' ELSE 'W' END, "
                                    "8 * (1 + i % 8), 300 + i % 900 FROM n WHERE i % 4 = 3",
                                {}, error);
    if (std::string(file) == "QAYPECMN")
        return DemoTcpIpTrace::AddEvents(db, kLibrary, reference, spec.events, error);
    if (std::string(file) == "QAYPESTATS")
        return RunDemoStatement(db,
                                into + "(QSTPGM, QSTLIB, QSTINV, QSTCPU) VALUES ('ORDENTRY', 'APPLIB', 1200, 480000), "
                                       "('PRICING', 'APPLIB', 800, 210000), ('QDBGETKY', 'QSYS', 52000, 90000)",
                                {}, error);
    return true;
}

// The configuration files the trace wrote: TRACE1 with twelve jobs, three tasks, two MI
// instructions and events of four categories; the profile with its programs; the
// statistics with empty event lists.
bool AddTraceConfiguration(sqlite3* db, const TraceSpec& collection, std::string& error)
{
    const std::string name = collection.name;
    const bool trace = name == "TRACE1";
    const bool profile = name == "PROFILE1";
    if (!trace && !profile && name != "STATHIER" && name != "STATFLAT")
        return true;
    std::string reference;
    auto member = [&](const char* file) { return TraceMember(db, file, collection.name, collection.description, reference, error); };
    if (!member("QAYPECFGI") ||
        !RunDemoStatement(db, "INSERT INTO " + reference + "(QCFUSR, QCFSZ, QCFWRP) VALUES('ANALYST', ?, ?)",
                          {trace ? "64000" : "32000", trace ? "Y" : "N"}, error))
        return false;
    if (!member("QAYPELJOB"))
        return false;
    for (int i = 1; i <= (trace ? 12 : 1); ++i)
    {
        char number[8];
        char first[12];
        char third[12];
        std::snprintf(number, sizeof number, "1003%02d", i);
        std::snprintf(first, sizeof first, "%08X", 0x100 + i);
        std::snprintf(third, sizeof third, "%08X", 0x300 + i);
        std::string columns = "QLJNM, QLJUSR, QLJNB";
        std::string values = "?, 'ANALYST', ?";
        for (int thread = 1; thread <= 20; ++thread)
        {
            columns += ", QLJTHD" + std::to_string(thread);
            values += thread == 1 ? std::string(", ?") : thread == 3 ? std::string(", ?") : std::string(", '00000000'");
        }
        char job[12];
        std::snprintf(job, sizeof job, "ORDJOB%02d", i);
        if (!RunDemoStatement(db, "INSERT INTO " + reference + "(" + columns + ") VALUES(" + values + ")",
                              {job, number, first, third}, error))
            return false;
    }
    if (!member("QAYPELNAMT") ||
        (trace && !RunDemoStatement(db, "INSERT INTO " + reference +
                                            "(QLTTNM) VALUES('SMPOL001'), ('DBL3CMP'), ('JOBQTASK')",
                                    {}, error)))
        return false;
    if (!member("QAYPELCPLX") ||
        !RunDemoStatement(db, "INSERT INTO " + reference + (trace ? "(QLXINM) VALUES('CRTS'), ('MATPRATR')"
                                                                  : "(QLXINM) VALUES('*NONE')"),
                          {}, error))
        return false;
    if (profile)
        return member("QAYPELMI") &&
               RunDemoStatement(db,
                                "INSERT INTO " + reference +
                                    "(QLMNM, QLMLIB, QLMTYP, QLMMNM, QLMPNM, QLMPSZ) VALUES "
                                    "('ORDENTRY', 'APPLIB', '*PGM', 'ORDMOD', 'main', 8), "
                                    "('PRICING', 'APPLIB', '*SRVPGM', '*ALL', '*ALL', 4)",
                                {}, error);
    if (!trace)
        // Statistics keep their event files, empty.
        return member("QAYPELMET") && member("QAYPEEVENT");
    return true;
}

// TRACE1's selected events beside its metrics, and the catalogue entries they name.
bool AddTraceEventSelection(sqlite3* db, const TraceSpec& collection, const char* file, const std::string& reference,
                            std::string& error)
{
    if (std::string(collection.name) != "TRACE1")
        return true;
    if (std::string(file) == "QAYPELMET")
        return RunDemoStatement(db,
                                "INSERT INTO " + reference +
                                    "(QMETNM, QMETDS, QLMCTR, QLMCAT, QLMTYP, QLMFMT) "
                                    "SELECT 'EVENT', 'Selected event', column1, column2, column3, column4 FROM (VALUES "
                                    "(1, 'PGMEVT', '*MIENTRY', 127), "
                                    "(2, 'PGMEVT', '*MIEXIT', 143), (1, 'BASEVT', '*PMCO', 159), "
                                    "(2, 'BASEVT', '*ALL', 175), (3, 'DSKEVT', 'READSTR', 175), "
                                    "(4, 'JOBEVT', '*LWSTR', 143), (4, 'JOBEVT', '*NONE', 127), "
                                    "(5, 'MIUSREVT', '*MIUSR1', 127), (6, 'TRCTYPE', '*CALLRTN', 127))",
                                {}, error);
    return RunDemoStatement(db,
                            "INSERT INTO " + reference +
                                "(QEVTY, QEVSTY, QEVSN, QEVSSN, QEVSLN, QEVCNT, QEVCT, QEVLN) VALUES "
                                "(20, 1, 'BASEVT', '*PMCO', 'Performance Measurement Counter Overflow', 0, 1, "
                                "'Base events'), (20, 2, 'BASEVT', '*TASKSWTIN', 'Task Switch In', 0, 2, 'Base events'), "
                                "(20, 3, 'BASEVT', '*TASKCRT', 'Task Create', 0, 3, 'Base events'), "
                                "(21, 1, 'PGMEVT', '*MIENTRY', 'Entry', 0, 1, 'Program events'), "
                                "(21, 2, 'PGMEVT', '*MIEXIT', 'Exit', 0, 2, 'Program events'), "
                                "(22, 1, 'DSKEVT', '*READSTR', 'Read Start', 0, 1, 'Disk events'), "
                                "(23, 1, 'JOBEVT', '*LWSTR', 'MI Long Wait Start', 0, 1, 'Job events')",
                            {}, error);
}

bool AddTraceRun(sqlite3* db, const TraceSpec& spec, int64_t start, int64_t end, const std::string& systemName,
            const std::string& release, std::string& error)
{
    std::string reference;
    if (!TraceMember(db, "QAYPERUNI", spec.name, spec.description, reference, error))
        return false;
    const std::string system = *spec.collectedOn ? spec.collectedOn : systemName;
    return RunDemoStatement(
        db,
        "INSERT INTO " + reference +
            "(QRNAME, QRSTART, QREND, QRNVRM, QRNDSC, QRNJOB, QRNDFN, QRNFTRN, QRNEVT, QRNEVM, QRNFTR2, QRNSYS, "
            "QRNPGS, QRNOSV, QRNTYP, QRNMDL, QRNSER, QRNJOBS, QRNTSK, QRNTHD, QRNDAR, QRNTTS, QRNTSS, QRNTRZ, QRNWRP, "
            "QRNPMCO, QRNDSZ, QRNPMULVL, QRNTSR, QRNTEN, QCFTYP, QCFORG, QCFRND, QCFLAJ, QCFADD, QCFPRF) VALUES(?, ?, ?, "
            "?, ?, ?, ?, '*NONE', ?, 0, 0, ?, 4194304, ?, '9105', '22A', '78B4420', 412, 1630, 2204, 0, 0, ?, ?, 0, "
            "10000, ?, 6, ?, ?3, ?, ?, 0, 1, 1, '*NONE')",
        {spec.name, TraceTimestamp(start, 900000), TraceTimestamp(end, 100000), release, spec.description,
         "QZKMGVCOL ANALYST   100200", std::string("Q") + spec.name, std::to_string(spec.events), system, release,
         DemoRowModel::kUnsetTimestamp, DemoRowModel::kUnsetTimestamp, std::to_string(spec.events * 96),
         TraceTimestamp(start), spec.type,
         *spec.organisation ? spec.organisation : "*NONE"},
        error);
}

// The partition the trace ran on.
bool AddTracePartition(sqlite3* db, const TraceSpec& spec, std::string& error)
{
    const auto run = HostMembers::Find(db, kLibrary, "QAYPERUNI", spec.name);
    if (!run)
        return false;
    std::string assignments;
    std::vector<std::string> values;
    for (const auto& [column, value] : DemoTracePartition::Columns())
    {
        assignments += std::string(assignments.empty() ? "" : ", ") + column + " = ?";
        const auto* number = std::get_if<int64_t>(&value);
        values.push_back(number ? std::to_string(*number) : std::get<std::string>(value));
    }
    return RunDemoStatement(db, "UPDATE " + run->SqliteName() + " SET " + assignments, values, error);
}

bool AddTraceSessionRows(sqlite3* db, int64_t now, const std::string& systemName, std::string& error)
{
    std::string reference;
    if (!TraceMember(db, "QAZKMGVCI", "QAZKMGVCI", "Trace collection sessions", reference, error))
        return false;
    const std::string liveJob = std::string(DemoTraceLab::kLiveJobName) + " " + DemoTraceLab::kLiveJobUser + "   " +
                                DemoTraceLab::kLiveJobNumber;
    struct Row
    {
        const char* name;
        const char* status;
        std::string job;
        const char* format;
        const char* probe;
        int64_t started;
    };
    const Row rows[] = {{"LIVE1", "A", liveJob, "0", "*PDT", now - 600},
                        {"HOSTSSN", "A", "", "0", "", now - 7200},
                        {"ERRCOL", "9", "QZKMGVCOL ANALYST   100150", "0", "*JBW", now - 86400},
                        {"MGTROW", "C", "QZKMGVCOL ANALYST   100100", "1", "*TP", now - 2 * 86400}};
    for (const Row& row : rows)
        if (!RunDemoStatement(db,
                              "INSERT INTO " + reference +
                                  "(PACNAM, PACSTS, PACJOB, DFNNAM, PACDESC, RSRV2, FLTNAM, APRBTYPF, EPOUTFMT, EPPTY, "
                                  "EPNTHRD, PACDUR, PACSZ, PACCPUINT, PACSTANDBY, PACBRKMSG, PACOVRW, PACSTRT, PACRSTRT, "
                                  "PACRSMT, PACENDSTRT, PACENDCPLT, PACSYSNAM, PRBTYP) VALUES(?, ?, ?, ?, ?, '*YES', '', "
                                  "'00000000000000000000', ?, '50', '*CALC', '60', '1000000', '*DFT', '0', '1', '1', ?, '', "
                                  "'', '', '', ?, ?)",
                              {row.name, row.status, row.job, std::string("DFN") + row.name, "Demo trace session",
                               row.format, TraceTimestamp(row.started), systemName, row.probe},
                              error))
            return false;
    return true;
}

bool AddTraceHostState(sqlite3* state, int64_t now, std::string& error)
{
    const QDateTime entered = QDateTime::fromSecsSinceEpoch(now - 600);
    const std::string enteredText =
        "1" + entered.toString(QStringLiteral("yyMMddHHmmss")).toStdString();
    return RunDemoStatement(state,
                            "INSERT OR REPLACE INTO jobs(name, user, number, type, subtype, subsystem, status, "
                            "function_type, function_name, current_user, entered) VALUES(?, ?, ?, 'B', ' ', "
                            "'QBATCH    QSYS', '*ACTIVE', 'P', 'QZKMGVCOL', ?, ?)",
                            {DemoTraceLab::kLiveJobName, DemoTraceLab::kLiveJobUser, DemoTraceLab::kLiveJobNumber,
                             DemoTraceLab::kLiveJobUser, enteredText},
                            error) &&
           RunDemoStatement(state,
                            "INSERT OR REPLACE INTO pex_sessions(name, type, status, reason, events, rate, started, "
                            "job_name, job_user, job_number, definition, second_name, pmco, storage, object_text) "
                            "VALUES ('LIVE1', 1, 1, 0, 1200, 50, ?, ?, ?, ?, 'DFNLIVE1', '', 10, 2048, "
                            "'PEX SESSION OBJECT - Order entry, live'), "
                            "('HOSTSSN', 1, 2, 2, 5400, 0, ?, 'QPADEV0001', 'QSECOFR', '000007', 'HOSTDFN', '', 20, 4096, "
                            "'')",
                            {std::to_string(now - 600), DemoTraceLab::kLiveJobName, DemoTraceLab::kLiveJobUser,
                             DemoTraceLab::kLiveJobNumber, std::to_string(now - 7200)},
                            error);
}
// The hierarchical statistics trace's programs as the host's statistics report writes them:
// PEXSTATSHIER_<collection>_<part>, its comment naming the collection and, after its field of
// 900 characters (the job selection), the reported job (10, 10 and 6 characters), the hierarchy's name (16) and
// the report's start (16).
bool AddStatisticsHierarchy(sqlite3* db, const std::string& release, int64_t changed, std::string& error)
{
    const std::string name = "PEXSTATSHIER_STATHIER_PGM";
    const std::string table = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(kLibrary, name));
    const auto field = [](std::string text, size_t width)
    {
        text.resize(width, ' ');
        return text;
    };
    const std::string parameters =
        field("ORDENTRY", 10) + field("QPGMR", 10) + "123456" + field("Order programs", 16) + "2026-12-31-10.00";
    if (!AddDemoSqlTable(db, kLibrary, name, "PROGRAM CHAR(10), CALLS BIGINT, INLINECPU BIGINT, CUMCPU BIGINT",
                         "Statistics hierarchy of ORDENTRY", error) ||
        !RunDemoStatement(db,
                          "INSERT INTO " + table +
                              " VALUES('ORDMAIN', 1, 1200, 98000), ('ORDLINE', 420, 31000, 61000), "
                              "('ORDPRICE', 420, 30000, 30000)",
                          {}, error))
        return false;
    HostCatalog::SetComment(db, kLibrary, name, "", "COMMENT",
                            AnalysisComments::Text(kLibrary, "STATHIER", release, field("ORDENTRY", 900) + parameters));
    const std::string when = std::to_string(changed);
    return RunDemoStatement(db, "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = ? AND file = ?",
                            {when, when, kLibrary, name}, error);
}
} // namespace

namespace DemoTraceLab
{
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, int64_t traceEvents, const std::string& systemName,
              const std::string& release, std::string& error)
{
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    // A trace grown to a size asked for puts its last fifth of events in the batch task.
    const int64_t longTaskFrom = traceEvents >= 5 ? traceEvents - traceEvents / 5 + 1 : 0;
    if (traceEvents < 1)
        traceEvents = kDefaultTraceEvents;
    const std::vector<const char*> traceFiles = {"QAYPEEVENT", "QAYPELMET", "QAYPEIAD", "QAYPEMICPX",
                                                 "QAYPEPROCI", "QAYPEBASE", "QAYPEDASD", "QAYPETASKI"};
    const std::vector<TraceSpec> specs = {
        {"TRACE1", "Order entry trace", "*TRACE", "", traceEvents, traceFiles, "", 2 * 86400, longTaskFrom},
        {"PROFILE1", "Processor profile", "*PROFILE", "", 400, {"QAYPEEVENT", "QAYPELMET", "QAYPEIAD", "QAYPEPROCI"},
         "", 3 * 86400},
        {"STATFLAT", "Flat statistics", "*STATS", "*FLAT", 200, {"QAYPESTATS"}, "", 4 * 86400},
        {"STATHIER", "Hierarchical statistics", "*STATS", "*HIER", 200, {"QAYPESTATS"}, "", 5 * 86400},
        {"NOEVENT", "Trace without its event file", "*TRACE", "", 300, {"QAYPELMET"}, "", 6 * 86400},
        {"SYCOL", "Sanitised trace", "*TRACE", "", 100, traceFiles, "SY#LPAR1", 7 * 86400},
        {DemoTcpIpTrace::kCollection, "TCP/IP communications trace", "*TRACE", "", 800,
         {"QAYPEEVENT", "QAYPELMET", "QAYPETASKI", "QAYPECMN"}, "", 8 * 86400},
    };
    if (!HostCatalog::AddLibrary(libraries, kLibrary, "*PROD", "Trace laboratory", error) ||
        !RunDemoStatement(libraries, "UPDATE hostsim_libraries SET owner = 'ANALYST' WHERE name = ?", {kLibrary},
                          error))
        return false;
    for (const TraceSpec& spec : specs)
    {
        const int64_t end = now - spec.ageSeconds;
        // Ten milliseconds an event, and a second more.
        const int64_t start = end - spec.events / 100 - 1;
        if (!AddTraceRun(libraries, spec, start, end, systemName, release, error) ||
            !AddTracePartition(libraries, spec, error))
            return false;
        if ((std::string(spec.type) != "*STATS") && !AddTraceEvents(libraries, spec, start, error))
            return false;
        for (const char* file : spec.files)
            if (!AddTraceFile(libraries, file, spec, error))
                return false;
        if (!AddTraceConfiguration(libraries, spec, error))
            return false;
        // The trace made its members when it started and wrote them until it ended.
        if (!RunDemoStatement(libraries,
                              "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = ? AND member = ?",
                              {std::to_string(start), std::to_string(end), kLibrary, spec.name}, error))
            return false;
        if (!RunDemoStatement(libraries,
                              "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, "
                              "SYSOSVRM, STARTTOD, ENDTOD) VALUES('GV', ?, ?, ?, ?, ?, ?, ?, ?)",
                              {kLibrary, spec.name, spec.description,
                               TraceCollectionFlags::Compute(libraries, kLibrary, spec.name), systemName, release,
                               TraceTimestamp(start), TraceTimestamp(end)},
                              error))
            return false;
    }
    return AddStatisticsHierarchy(libraries, release, now - 5 * 86400 + 60, error) &&
           AddTraceSessionRows(libraries, now, systemName, error) &&
           RunDemoStatement(libraries,
                            "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES('GV', ?, ?)",
                            {kLibrary, TraceTimestamp(now)}, error) &&
           RunDemoStatement(libraries, "UPDATE hostsim_objects SET owner = 'ANALYST' WHERE library = ?", {kLibrary},
                            error) &&
           AddTraceHostState(state, now, error);
}
} // namespace DemoTraceLab
