// Many jobs at once against one daemon through the driver: every statement that answered
// success left its work, every refused one left nothing.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Jobs at once: fewer where the thread sanitizer slows every step.
int Jobs(int wanted)
{
#if defined(__SANITIZE_THREAD__)
    return wanted / 8;
#else
    return wanted;
#endif
}

// Why a job's answer was not what its work needs, gathered across threads.
class Faults
{
public:
    void Add(int job, const std::string& what)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_text += "job " + std::to_string(job) + ": " + what + "\n";
    }
    // What the jobs gathered once every one of them has ended.
    std::string AfterAll(std::vector<std::thread>& threads)
    {
        for (std::thread& thread : threads)
            thread.join();
        std::lock_guard<std::mutex> hold(m_lock);
        return m_text;
    }

private:
    mutable std::mutex m_lock;
    std::string m_text;
};

// The one value of a statement's one row, or the row "error: …".
std::string Value(SQLHDBC dbc, const std::string& sql)
{
    const OdbcRows rows = FetchRows(dbc, sql);
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : "no single value";
}

class HostLoadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        // 64 jobs of one profile at once, each with two connections, and the checker's.
        options.maxJobsPerClient = 160;
        // All of them may wait to sign on at once: a slow build must not cut the oldest.
        options.maxUnsignedLinks = 160;
        StartSuiteHost(s_host, options);
        std::string error;
        // A shared file big enough that a reader's cursor streams while the others write,
        // and the ledger that every job writes under commitment control.
        std::vector<std::string> setup = {"CREATE TABLE QGPL/SHARED (K INTEGER, V VARCHAR(40))",
                                          "CREATE TABLE QGPL/LEDGER (JOB INTEGER, ROUND INTEGER, AMOUNT INTEGER)"};
        std::string rows;
        for (int r = 0; r < 2000; ++r)
            rows += (r ? ", (" : "(") + std::to_string(r) + ", 'row " + std::to_string(r) + "')";
        setup.push_back("INSERT INTO QGPL/SHARED VALUES " + rows);
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), setup, error)) << error;
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }

    // The default string with commitment control *CHG: autocommit is off.
    static std::string UnderCommitment()
    {
        std::string text = s_host->DefaultConnectionString();
        const size_t at = text.find(";CMT=0");
        return at == std::string::npos ? text : text.replace(at, 6, ";CMT=2");
    }

    // What one round of a job was answered: each step done or refused with the host's lock time-out.
    struct Round
    {
        bool created = false;
        bool labelled = false;
        bool altered = false; // a column added to every member
        bool member = false;
        int memberRows = 0;
        int rows = 0;
        bool dropped = false;
        bool committed = false; // the ledger's unit of the round
    };

    static void RunLoad(int jobs, const std::string& tag, int firstJob);

    static HostSimFixture* s_host;
};

// A statement's outcome: done, refused by the host's lock time-out, or a fault.
enum class Answer
{
    Done,
    Refused,
    Fault,
};

// A CL command through the SQL server, its length as QCMDEXC takes it.
std::string QcmdexcCall(const std::string& command)
{
    char length[24];
    std::snprintf(length, sizeof length, "%010zu.00000", command.size());
    return "CALL QSYS/QCMDEXC('" + command + "', " + length + ")";
}

Answer RunOne(SQLHDBC dbc, const std::string& sql, std::string& fault)
{
    OdbcStatement statement(dbc);
    if (SQL_SUCCEEDED(statement.Exec(sql)))
        return Answer::Done;
    const OdbcDiag diag = statement.Diag();
    if (diag.state == "57033")
        return Answer::Refused;
    fault = sql + ": " + diag.state + " " + diag.text;
    return Answer::Fault;
}

void HostLoadTest::RunLoad(int jobs, const std::string& tag, int firstJob)
{
    constexpr int kRounds = 4;
    Faults faults;
    std::vector<std::vector<Round>> answers(static_cast<size_t>(jobs), std::vector<Round>(kRounds));
    auto fileName = [&](int job, int round)
    { return "F" + tag + std::to_string(100 + job).substr(1) + "R" + std::to_string(round); };
    auto aliasName = [&](int job, int round)
    { return "A" + tag + std::to_string(100 + job).substr(1) + "R" + std::to_string(round); };
    std::vector<std::thread> threads;
    for (int job = 0; job < jobs; ++job)
        threads.emplace_back(
            [&, job]
            {
                OdbcConnection own;
                OdbcConnection unit;
                if (!SQL_SUCCEEDED(own.Connect(s_host->DefaultConnectionString())))
                    return faults.Add(job, "connect: " + own.Diag().text);
                if (!SQL_SUCCEEDED(unit.Connect(UnderCommitment())))
                    return faults.Add(job, "connect under commitment control: " + unit.Diag().text);
                const std::string ledgerJob = std::to_string(firstJob + job);
                std::unique_ptr<OdbcStatement> stream;
                for (int r = 0; r < kRounds; ++r)
                {
                    Round& round = answers[static_cast<size_t>(job)][static_cast<size_t>(r)];
                    const std::string file = "QGPL/" + fileName(job, r);
                    const std::string alias = "QGPL/" + aliasName(job, r);
                    std::string fault;
                    auto step = [&](const std::string& sql, bool& done)
                    {
                        const Answer answer = RunOne(own.dbc, sql, fault);
                        if (answer == Answer::Fault)
                            faults.Add(job, fault);
                        done = answer == Answer::Done;
                        return done;
                    };
                    // A streaming cursor stays open, mid-result, through the round.
                    stream = std::make_unique<OdbcStatement>(own.dbc);
                    if (SQL_SUCCEEDED(stream->Exec("SELECT K, V FROM QGPL/SHARED ORDER BY K")))
                        SQLFetch(stream->stmt);
                    bool done = false;
                    if (step("CREATE TABLE " + file + " (K INTEGER, V VARCHAR(20))", round.created))
                    {
                        step("LABEL ON TABLE " + file + " IS 'Round " + std::to_string(r) + "'", round.labelled);
                        if (step(QcmdexcCall("ADDPFM FILE(" + file + ") MBR(M2)"), round.member) &&
                            step("CREATE ALIAS " + alias + " FOR " + file + "(M2)", done) &&
                            step("INSERT INTO " + alias + " (K, V) VALUES (1, 'm'), (2, 'm')", done))
                            round.memberRows = 2;
                        std::string values;
                        for (int v = 0; v <= r; ++v)
                            values += (v ? ", (" : "(") + std::to_string(v) + ", 'x')";
                        if (step("INSERT INTO " + file + " (K, V) VALUES " + values, done))
                            round.rows = r + 1;
                        step("ALTER TABLE " + file + " ADD COLUMN W INTEGER NOT NULL DEFAULT 7", round.altered);
                    }
                    if (r > 0 && answers[static_cast<size_t>(job)][static_cast<size_t>(r - 1)].created)
                    {
                        Round& previous = answers[static_cast<size_t>(job)][static_cast<size_t>(r - 1)];
                        const std::string old = "QGPL/" + fileName(job, r - 1);
                        if (previous.memberRows && step("DROP ALIAS QGPL/" + aliasName(job, r - 1), done))
                            previous.memberRows = 0, previous.member = false;
                        step("DROP TABLE " + old, previous.dropped);
                    }
                    Value(own.dbc, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL'");

                    // The ledger's unit of work: kept on even rounds, rolled back on odd ones.
                    const std::string where = " WHERE JOB = " + ledgerJob + " AND ROUND = " + std::to_string(r);
                    bool ok = true;
                    for (const std::string& sql :
                         {"INSERT INTO QGPL/LEDGER VALUES (" + ledgerJob + ", " + std::to_string(r) + ", 10), (" +
                              ledgerJob + ", " + std::to_string(r) + ", 20), (" + ledgerJob + ", " + std::to_string(r) +
                              ", 30)",
                          "UPDATE QGPL/LEDGER SET AMOUNT = AMOUNT + 1" + where + " AND AMOUNT = 10",
                          "DELETE FROM QGPL/LEDGER" + where + " AND AMOUNT = 30"})
                    {
                        const Answer answer = ok ? RunOne(unit.dbc, sql, fault) : Answer::Refused;
                        if (answer == Answer::Fault)
                            faults.Add(job, fault);
                        ok = ok && answer == Answer::Done;
                    }
                    const bool keep = ok && r % 2 == 0;
                    if (SQLEndTran(SQL_HANDLE_DBC, unit.dbc, keep ? SQL_COMMIT : SQL_ROLLBACK) != SQL_SUCCESS)
                    {
                        const OdbcDiag diag = FirstDiag(SQL_HANDLE_DBC, unit.dbc);
                        if (diag.state != "57033")
                            faults.Add(job, "end of unit: " + diag.state + " " + diag.text);
                    }
                    else
                        round.committed = keep;
                }
            });
    ASSERT_EQ(faults.AfterAll(threads), "");

    // Every job's work is there as its answers said, and nothing of what was refused.
    OdbcConnection check;
    ASSERT_TRUE(SQL_SUCCEEDED(check.Connect(s_host->DefaultConnectionString())));
    int alteredFiles = 0; // files still there whose ALTER TABLE was answered done
    for (int job = 0; job < jobs; ++job)
    {
        int ledgerRows = 0;
        int ledgerSum = 0;
        for (int r = 0; r < kRounds; ++r)
        {
            const Round& round = answers[static_cast<size_t>(job)][static_cast<size_t>(r)];
            const std::string name = fileName(job, r);
            const bool present = round.created && !round.dropped;
            SCOPED_TRACE(name);
            EXPECT_EQ(Value(check.dbc, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND "
                                       "TABLE_NAME = '" +
                                           name + "'"),
                      present ? "1" : "0");
            if (round.committed)
                ledgerRows += 2, ledgerSum += 31;
            if (!present)
                continue;
            EXPECT_EQ(Value(check.dbc, "SELECT COUNT(*) FROM QGPL/" + name), std::to_string(round.rows));
            EXPECT_EQ(Value(check.dbc, "SELECT TABLE_TEXT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND "
                                       "TABLE_NAME = '" +
                                           name + "'"),
                      round.labelled ? "Round " + std::to_string(r) : std::string());
            EXPECT_EQ(Value(check.dbc, "SELECT COUNT(*) FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'QGPL' AND "
                                       "TABLE_NAME = '" +
                                           name + "'"),
                      round.altered ? "3" : "2");
            if (round.altered)
            {
                ++alteredFiles;
                EXPECT_EQ(Value(check.dbc, "SELECT COUNT(*) FROM QGPL/" + name + " WHERE W = 7"),
                          std::to_string(round.rows));
            }
            if (round.memberRows)
            {
                EXPECT_EQ(Value(check.dbc, "SELECT COUNT(*) FROM QGPL/" + aliasName(job, r)),
                          std::to_string(round.memberRows));
            }
            if (round.memberRows && round.altered)
            {
                EXPECT_EQ(Value(check.dbc, "SELECT COUNT(*) FROM QGPL/" + aliasName(job, r) + " WHERE W = 7"),
                          std::to_string(round.memberRows));
            }
        }
        const std::string ledgerJob = std::to_string(firstJob + job);
        EXPECT_EQ(Value(check.dbc, "SELECT COUNT(*) FROM QGPL/LEDGER WHERE JOB = " + ledgerJob),
                  std::to_string(ledgerRows))
            << "job " << job;
        EXPECT_EQ(Value(check.dbc, "SELECT COALESCE(SUM(AMOUNT), 0) FROM QGPL/LEDGER WHERE JOB = " + ledgerJob),
                  std::to_string(ledgerSum))
            << "job " << job;
    }
    EXPECT_GT(alteredFiles, 0) << "no ALTER TABLE came through the load";
}

HostSimFixture* HostLoadTest::s_host = nullptr;

// Files, their members and rows, and a shared ledger under commitment control, all at once.
TEST_F(HostLoadTest, ThirtyTwoJobsKeepEveryAnsweredChange)
{
    RunLoad(Jobs(32), "A", 0);
}

TEST_F(HostLoadTest, SixtyFourJobsKeepEveryAnsweredChange)
{
    RunLoad(Jobs(64), "B", 100);
}

// The reported loss: creates beside readers of the catalogue and of a streaming cursor,
// each create answered success and its table missing afterwards.
TEST_F(HostLoadTest, CreatesBesideReadersAreAllThere)
{
    const int jobs = Jobs(32);
    Faults faults;
    std::vector<int> created(static_cast<size_t>(jobs), 0);
    std::vector<std::thread> threads;
    for (int job = 0; job < jobs; ++job)
        threads.emplace_back(
            [&, job]
            {
                OdbcConnection connection;
                if (!SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())))
                    return faults.Add(job, "connect: " + connection.Diag().text);
                const std::string table = "QGPL/LD" + std::to_string(job);
                OdbcStatement reader(connection.dbc);
                // A cursor left open mid-result holds its snapshot while the job goes on.
                if (SQL_SUCCEEDED(reader.Exec("SELECT K, V FROM QGPL/SHARED ORDER BY K")))
                    SQLFetch(reader.stmt);
                OdbcStatement create(connection.dbc);
                if (!SQL_SUCCEEDED(create.Exec("CREATE TABLE " + table + " (N INTEGER)")))
                {
                    const OdbcDiag diag = create.Diag();
                    if (diag.state != "57033")
                        faults.Add(job, "create: " + diag.state + " " + diag.text);
                    return;
                }
                created[static_cast<size_t>(job)] = 1;
                OdbcStatement insert(connection.dbc);
                if (!SQL_SUCCEEDED(insert.Exec("INSERT INTO " + table + " VALUES (1), (2), (3)")))
                    faults.Add(job, "insert: " + insert.Diag().text);
                else
                    created[static_cast<size_t>(job)] = 2;
                Value(connection.dbc, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL'");
            });
    ASSERT_EQ(faults.AfterAll(threads), "");

    OdbcConnection check;
    ASSERT_TRUE(SQL_SUCCEEDED(check.Connect(s_host->DefaultConnectionString())));
    for (int job = 0; job < jobs; ++job)
    {
        const std::string name = "LD" + std::to_string(job);
        const std::string listed = Value(check.dbc, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' "
                                                    "AND TABLE_NAME = '" +
                                                        name + "'");
        if (created[static_cast<size_t>(job)] == 0)
        {
            // Refused: neither the catalogue nor the storage kept it, so it can be made now.
            EXPECT_EQ(listed, "0") << name;
            std::string error;
            EXPECT_TRUE(
                RunStatements(s_host->DefaultConnectionString(), {"CREATE TABLE QGPL/" + name + " (N INTEGER)"}, error))
                << error;
            continue;
        }
        EXPECT_EQ(listed, "1") << name << " answered success";
        EXPECT_EQ(Value(check.dbc, "SELECT COUNT(*) FROM QGPL/" + name),
                  created[static_cast<size_t>(job)] == 2 ? "3" : "0")
            << name;
    }
}
} // namespace
