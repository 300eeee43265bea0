// Many jobs at once against one daemon through the driver: every statement that answered
// success left its work, every refused one left nothing.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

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
    std::string Text() const
    {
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
        StartSuiteHost(s_host);
        std::string error;
        // A shared file big enough that a reader's cursor streams while the others write.
        std::vector<std::string> setup = {"CREATE TABLE QGPL/SHARED (K INTEGER, V VARCHAR(40))"};
        std::string rows;
        for (int r = 0; r < 2000; ++r)
            rows += (r ? ", (" : "(") + std::to_string(r) + ", 'row " + std::to_string(r) + "')";
        setup.push_back("INSERT INTO QGPL/SHARED VALUES " + rows);
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), setup, error)) << error;
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }

    static HostSimFixture* s_host;
};

HostSimFixture* HostLoadTest::s_host = nullptr;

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
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_EQ(faults.Text(), "");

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
