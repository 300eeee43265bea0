// QZKMJVMDMP (job name, user, number, unused, library): the garbage collection cycles of an
// active job's JVM, as PRTJVMJOB prints them, into the library: the raw cycles in
// QAZKMJVMGCRAW_<job>_<user>_<number> and the analysis table QAZKMJVMGC_<job>_<user>_<number>
// made from them, both made afresh.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostJobTable.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "JvmInfo.h"

#include <QtCore/QDateTime>

#include <string>
#include <vector>

namespace
{
constexpr int64_t kSecondsBetweenCycles = 300;
const char* const kTimestampFormat = "yyyy-MM-dd-HH.mm.ss";

std::string CycleStart(const std::string& started, int64_t cycle)
{
    QDateTime start = QDateTime::fromString(QString::fromStdString(started.substr(0, 19)), kTimestampFormat);
    if (!start.isValid())
        return started;
    return start.addSecs(cycle * kSecondsBetweenCycles).toString(kTimestampFormat).toStdString() + ".000000";
}
} // namespace

bool JobDatabase::DumpJvm(const NativeRoutine& routine, const HostSqlResult& statement,
                          const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                          wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string name = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string user = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    const std::string number = jobdb::TrimmedBlanks(values[2]);
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[4]));
    const std::string job = number + "/" + user + "/" + name;
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    const auto record = HostJobTable::Find(m_store, name, user, number);
    if (!record || record->status != "*ACTIVE")
    {
        error = HostError("38501", -443, "SQL0443", "CPF1321 - Job " + job + " not found.");
        return false;
    }
    const auto jvm = HostJvms::OfActiveJob(m_store, name, user, number);
    if (!jvm)
    {
        error = HostError("38501", -443, "SQL0443", "JVAB602 - Java virtual machine not found for job " + job + ".");
        return false;
    }
    auto run = [this, &error](const std::string& sql)
    {
        HostSqlResult translated;
        JobCursor ignored;
        wire::ResultReply done;
        return Translate(sql, translated, error) && Run(translated, {}, ignored, done, error);
    };
    const std::string suffix = name + "_" + user + "_" + number;
    const std::string raw = "QAZKMJVMGCRAW_" + suffix;
    const std::string analysis = "QAZKMJVMGC_" + suffix;
    for (const std::string& table : {analysis, raw})
        if (HostCatalog::Find(m_db, library, table, "") && !run("DROP TABLE " + library + "/" + table))
            return false;
    if (!run("CREATE TABLE " + library + "/" + raw +
             " (GCCYCLE INTEGER, GCSTART TIMESTAMP, GCDURMS DECIMAL(11, 3), HEAPBEFORE BIGINT, HEAPAFTER BIGINT)"))
        return false;
    // The JVM's garbage collection time spread over its cycles, the last taking the rest.
    const int64_t cycles = jvm->gcCycles;
    for (int64_t cycle = 1; cycle <= cycles; ++cycle)
    {
        const int64_t share = jvm->gcTimeMs / cycles;
        const int64_t duration = cycle == cycles ? jvm->gcTimeMs - share * (cycles - 1) : share;
        if (!run("INSERT INTO " + library + "/" + raw + " VALUES(" + std::to_string(cycle) + ", TIMESTAMP('" +
                 CycleStart(jvm->started, cycle) + "'), " + std::to_string(duration) + ", " +
                 std::to_string(jvm->currentHeapKb * 1024) + ", " + std::to_string(jvm->inUseHeapKb * 1024) + ")"))
            return false;
    }
    if (!run("CREATE TABLE " + library + "/" + analysis +
             " AS (SELECT GCCYCLE, GCSTART, GCDURMS, HEAPBEFORE, "
             "HEAPAFTER FROM " +
             library + "/" + raw + ") WITH DATA") ||
        !run("LABEL ON TABLE " + library + "/" + raw + " IS 'Raw garbage collection data'") ||
        !run("LABEL ON TABLE " + library + "/" + analysis + " IS 'Garbage collection cycles'"))
        return false;
    reply.affectedRows = 0;
    return true;
}
