// Server jobs translate and run statements on their own threads at once.
#include "DialectFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(HostDialectThreads, JobsTranslateAndEvaluateConcurrently)
{
    const QString sql = QStringLiteral("SELECT TS + 1 MONTH, HEX(NAME), DIGITS(DEC(ID, 3, 0)), "
                                       "MONTHS_BETWEEN(TS, '2026-01-15') FROM LIB1/T1 WHERE ID = 1");
    QString expected;
    {
        DialectFixture fixture;
        ASSERT_TRUE(fixture.Run(sql, expected));
        ASSERT_TRUE(expected.startsWith(QLatin1String("2026-04-30-10.00.00.000000,D6D5C5,001,2.")));
    }
    std::atomic<int> failures{0};
    std::vector<std::thread> jobs;
    for (int j = 0; j < 4; ++j)
    {
        jobs.emplace_back(
            [&failures, &sql, &expected]
            {
                DialectFixture fixture;
                for (int i = 0; i < 50; ++i)
                {
                    QString rows;
                    const bool ok = fixture.Run(sql, rows);
                    if (!ok || rows != expected)
                        ++failures;
                    HostSqlErrorFromSqlite(1, QStringLiteral("near \"X\": syntax error"), QStringLiteral("SELECT X"));
                }
            });
    }
    for (std::thread& job : jobs)
        job.join();
    EXPECT_EQ(failures.load(), 0);
}
