// nmon_import: see CMakeLists.txt. Both sides read the same files and write the same rows
// into tables NMDB_, NMINTI_, NMISUM_ and NMDISK_ of one library each; the bench checks
// that their row counts agree.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "DemoNmonData.h"
#include "NmonFile.h"
#include "OdbcApi.h"
#include "PartitionDataText.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int kDays = 30;
constexpr int kInterval = 300;
constexpr int kDataFields = 24;
constexpr SQLULEN kBlock = 500;
constexpr int kWidth = 257;

class NmonImportBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        CRemoteCommandQueue::Install().Clear();
    }
};

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Rows of text for one table, inserted a block of parameter arrays at a time.
class TextRows
{
public:
    explicit TextRows(int columns) : m_columns(columns) {}
    void Add(const std::vector<std::string>& values)
    {
        std::vector<std::string> row(values.begin(), values.end());
        row.resize(static_cast<size_t>(m_columns));
        m_rows.push_back(std::move(row));
    }
    size_t Size() const { return m_rows.size(); }
    // False when a block fails.
    bool Insert(SQLHDBC dbc, const std::string& table)
    {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
        std::string marks;
        for (int c = 0; c < m_columns; ++c)
            marks += c ? ", ?" : "?";
        const std::string sql = "INSERT INTO " + table + " VALUES(" + marks + ")";
        bool ok = SQL_SUCCEEDED(SQLPrepare(stmt, (SQLCHAR*)sql.c_str(), SQL_NTS));
        std::vector<std::vector<char>> buffers(static_cast<size_t>(m_columns), std::vector<char>(kBlock * kWidth));
        std::vector<std::vector<SQLLEN>> lengths(static_cast<size_t>(m_columns), std::vector<SQLLEN>(kBlock));
        for (int c = 0; ok && c < m_columns; ++c)
            SQLBindParameter(stmt, static_cast<SQLUSMALLINT>(c + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                             kWidth - 1, 0, buffers[static_cast<size_t>(c)].data(), kWidth,
                             lengths[static_cast<size_t>(c)].data());
        for (size_t done = 0; ok && done < m_rows.size(); done += kBlock)
        {
            const size_t block = std::min<size_t>(kBlock, m_rows.size() - done);
            for (size_t r = 0; r < block; ++r)
                for (int c = 0; c < m_columns; ++c)
                {
                    const std::string& value = m_rows[done + r][static_cast<size_t>(c)];
                    const size_t length = std::min<size_t>(value.size(), kWidth - 1);
                    std::memcpy(&buffers[static_cast<size_t>(c)][r * kWidth], value.data(), length);
                    lengths[static_cast<size_t>(c)][r] = static_cast<SQLLEN>(length);
                }
            SQLSetStmtAttr(stmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(block)),
                           0);
            ok = SQL_SUCCEEDED(SQLExecute(stmt));
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return ok;
    }

private:
    int m_columns;
    std::vector<std::vector<std::string>> m_rows;
};

bool Exec(SQLHDBC dbc, const std::string& sql)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    const bool ok = SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)sql.c_str(), SQL_NTS));
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return ok;
}

// The plain side's work for one file: the file read and parsed, its four tables made and
// filled, one commit. Rows written, -1 when a step failed.
long long PlainImport(SQLHDBC dbc, const std::string& library, const std::string& collection,
                      const std::string& local)
{
    std::ifstream in(local, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    NmonFile file;
    std::string problem;
    if (NmonFile::Parse(content.str(), file, problem) != NmonFile::Fault::None)
        return -1;
    std::string dataColumns = "DATAID VARCHAR(20), SEQ INTEGER";
    for (int f = 1; f <= kDataFields; ++f)
        dataColumns += ", F" + std::to_string(f) + " VARCHAR(512)";
    const std::string prefix = library + "/";
    if (!Exec(dbc, "CREATE TABLE " + prefix + "NMDB_" + collection + " (" + dataColumns + ")") ||
        !Exec(dbc, "CREATE TABLE " + prefix + "NMINTI_" + collection +
                       " (INTERVAL INTEGER, SNAPSHOT VARCHAR(10), STARTTIME TIMESTAMP, INTENDSTR TIMESTAMP, CPUPCT "
                       "DECIMAL(7, 2))") ||
        !Exec(dbc, "CREATE TABLE " + prefix + "NMISUM_" + collection +
                       " (INTERVAL INTEGER, INTENDSTR TIMESTAMP, INTUSECS BIGINT, USRCPUPCT DECIMAL(7, 2), SYSCPUPCT "
                       "DECIMAL(7, 2), WAITPCT DECIMAL(7, 2), IDLEPCT DECIMAL(7, 2), TOTCPUPCT DECIMAL(7, 2), "
                       "CPUCOUNT INTEGER)") ||
        !Exec(dbc, "CREATE TABLE " + prefix + "NMDISK_" + collection +
                       " (INTERVAL INTEGER, INTENDSTR TIMESTAMP, DISK VARCHAR(64), DISKBUSY DECIMAL(15, 2), DISKREAD "
                       "DECIMAL(15, 2), DISKWRITE DECIMAL(15, 2), DISKXFER DECIMAL(15, 2), DSARM VARCHAR(10), DSASP "
                       "VARCHAR(10), DSTYPE VARCHAR(10), DSPATH VARCHAR(64))"))
        return -1;
    TextRows data(2 + kDataFields);
    TextRows intervals(5);
    TextRows summary(9);
    TextRows disks(11);
    long long line = 0;
    for (const std::vector<std::string>& fields : file.lines)
    {
        std::vector<std::string> row = {fields[0], std::to_string(++line)};
        for (size_t f = 1; f < fields.size() && f <= kDataFields; ++f)
            row.push_back(fields[f]);
        data.Add(row);
    }
    const std::vector<std::string>* names = file.Section("DISKBUSY");
    int number = 0;
    for (const NmonFile::Snapshot& snapshot : file.snapshots)
    {
        const std::string end = NmonRecord::Timestamp(snapshot.end);
        std::vector<std::string> cpu(8, "0");
        std::vector<const std::vector<std::string>*> diskLines(4, nullptr);
        const char* const sections[] = {"DISKBUSY", "DISKREAD", "DISKWRITE", "DISKXFER"};
        for (size_t i = snapshot.firstLine; i < snapshot.endLine; ++i)
        {
            const std::vector<std::string>& fields = file.lines[i];
            if (fields[0] == "CPU_ALL")
                cpu = fields;
            for (size_t s = 0; s < 4; ++s)
                if (fields[0] == sections[s])
                    diskLines[s] = &fields;
        }
        ++number;
        const double user = std::atof(cpu[2].c_str());
        const double system = std::atof(cpu[3].c_str());
        intervals.Add({std::to_string(number), snapshot.tag, NmonRecord::Timestamp(snapshot.end - kInterval), end,
                       std::to_string(user + system)});
        summary.Add({std::to_string(number), end, std::to_string(static_cast<long long>(kInterval) * 1000000), cpu[2],
                     cpu[3], cpu[4], cpu[5], std::to_string(user + system), "4"});
        for (size_t d = 0; names && d < names->size(); ++d)
        {
            std::vector<std::string> row = {std::to_string(number), end, (*names)[d]};
            for (const auto* values : diskLines)
                row.push_back(values && d + 2 < values->size() ? (*values)[d + 2] : std::string("0"));
            row.insert(row.end(), {"", "", "", ""});
            disks.Add(row);
        }
    }
    if (!data.Insert(dbc, prefix + "NMDB_" + collection) || !intervals.Insert(dbc, prefix + "NMINTI_" + collection) ||
        !summary.Insert(dbc, prefix + "NMISUM_" + collection) || !disks.Insert(dbc, prefix + "NMDISK_" + collection))
        return -1;
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_COMMIT)))
        return -1;
    return static_cast<long long>(data.Size() + intervals.Size() + summary.Size() + disks.Size());
}

} // namespace

TEST_F(NmonImportBench, QueuedImportsAgainstAPlainBulkInsert)
{
    const QString directory = s_host->IfsDirectory() + "/nmon/bench";
    ASSERT_TRUE(QDir().mkpath(directory));
    std::vector<std::string> names;
    for (int day = 0; day < kDays; ++day)
    {
        DemoNmonData::FileShape shape;
        shape.start = 1795996800 + static_cast<int64_t>(day) * 86400; // 2026-12-01
        shape.snapshots = 86400 / kInterval;
        shape.interval = kInterval;
        shape.seed = 1;
        names.push_back(DemoNmonData::FileName(shape));
        std::ofstream(directory.toStdString() + "/" + names.back(), std::ios::binary) << DemoNmonData::FileText(shape);
    }
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(NMBENCHQ)"), 0);
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(NMBENCHP)"), 0);
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem,
        "CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMNMCRT2 (IN LIBNAME CHAR(10), IN COLNAME CHAR(10), IN IMPMODE INTEGER, "
        "IN HOSTPATH VARCHAR(1024), IN COLDESC VARCHAR(50), IN MAPPING VARCHAR(2000)) LANGUAGE C PARAMETER STYLE "
        "GENERAL MODIFIES SQL DATA EXTERNAL NAME 'QZKMGUI/QZKMNMCRT2'",
        nullptr));

    // The program's way: one queued RUNSQL call a file, run by the remote-command worker.
    const auto queuedStart = std::chrono::steady_clock::now();
    for (size_t i = 0; i < names.size(); ++i)
        CRemoteCommand::AddCommand(kSystem,
                                   PartitionDataText::NmonImportCommand(
                                       "NMBENCHQ", CString::Formatted("D%03d", static_cast<int>(i) + 1), 0,
                                       CString(("/nmon/bench/" + names[i]).c_str()), "bench", CString(' ', 100)),
                                   "Analysis completed successfully");
    CRemoteCommand::StartThread();
    ASSERT_TRUE(PumpUntil(
        []
        {
            if (CRemoteCommand::m_bRunning)
                return false;
            for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
                if (CRemoteCommand::GetCommandInfoAt(i).m_strCompleted.IsEmpty())
                    return false;
            return true;
        },
        600000));
    const double queuedSeconds = Since(queuedStart);
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        ASSERT_EQ(CRemoteCommand::GetCommandInfoAt(i).m_bSucceeded, 1)
            << CRemoteCommand::GetCommandInfoAt(i).m_strErrorText.ToStdString();

    // The plain way: the same files parsed here and their rows inserted through the driver.
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    const std::string connection = s_host->DefaultConnectionString();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, (SQLCHAR*)connection.c_str(), SQL_NTS, nullptr, 0,
                                               nullptr, SQL_DRIVER_NOPROMPT)));
    SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    long long plainRows = 0;
    const auto plainStart = std::chrono::steady_clock::now();
    for (size_t i = 0; i < names.size(); ++i)
    {
        const long long rows = PlainImport(dbc, "NMBENCHP", "D" + std::to_string(1001 + i).substr(1),
                                           directory.toStdString() + "/" + names[i]);
        ASSERT_GE(rows, 0) << names[i];
        plainRows += rows;
    }
    const double plainSeconds = Since(plainStart);
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);

    // What each side wrote.
    long long queuedRows = 0;
    long long plainCounted = 0;
    for (size_t i = 0; i < names.size(); ++i)
        for (const char* table : {"NMDB_", "NMINTI_", "NMISUM_", "NMDISK_"})
        {
            const CString name = CString(table) + CString::Formatted("D%03d", static_cast<int>(i) + 1);
            for (const auto& [library, total] :
                 {std::pair<const char*, long long*>{"NMBENCHQ", &queuedRows}, {"NMBENCHP", &plainCounted}})
            {
                LookupRows rows;
                ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM " + CString(library) + "/" + name,
                                                        {}, 1, m_window.get(), rows));
                *total += TextToInt(rows.Value(0, "N"));
            }
        }
    EXPECT_EQ(plainCounted, plainRows);
    EXPECT_EQ(queuedRows, plainRows);
    std::printf("nmon_import: %d files, %lld rows each way; queued imports %.3f s, plain insert %.3f s\n", kDays,
                plainRows, queuedSeconds, plainSeconds);
    std::printf("ratio %.3f\n", queuedSeconds / plainSeconds);
}
