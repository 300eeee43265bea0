// jobwait_cells: 1,000,000 thread rows of the simulated host fetched by the job-wait data
// manager and walked cell by cell as the owner-data list asks for them (every display text,
// and the decoded texts of PRIORITY, ORIGPRI, WOOBJTYP and WOSEGTYP), against a plain
// block-fetch loop reading the same cells over the same connection, in one run. Prints
// "ratio <x>" (job-wait manager / plain); each side takes its best of three runs.
#include "BenchFolders.h"
#include "BenchPlainCells.h"
#include "HostSimFixture.h"
#include "MessageCore.h"
#include "ODBCConnection.h"
#include "OdbcTestHelpers.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"
#include "VorskDataManager.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr long kRows = 1000000;
constexpr int kColumns = 6;
constexpr int kRowSet = 200;
constexpr int kWidth = 29;
constexpr const char* kSelect = "SELECT ID, PRIORITY, ORIGPRI, WOOBJTYP, WOSEGTYP, TDEJOBNAME FROM QGPL/VKCELLS";
volatile long long g_sink = 0;

bool Run(OdbcConnection& odbc, const std::string& sql)
{
    OdbcStatement statement(odbc.dbc);
    if (SQL_SUCCEEDED(statement.Exec(sql)))
        return true;
    std::fprintf(stderr, "jobwait_cells: %s: %s\n", sql.c_str(), statement.Diag().text.c_str());
    return false;
}

bool FillHost(OdbcConnection& odbc)
{
    if (!Run(odbc, "CREATE TABLE QGPL/DIGITS (D INTEGER)"))
        return false;
    for (int d = 0; d < 10; ++d)
        if (!Run(odbc, "INSERT INTO QGPL/DIGITS VALUES(" + std::to_string(d) + ")"))
            return false;
    return Run(odbc, "CREATE TABLE QGPL/VKCELLS (ID INTEGER, PRIORITY INTEGER, ORIGPRI INTEGER, WOOBJTYP CHAR(4), "
                     "WOSEGTYP CHAR(4), TDEJOBNAME VARCHAR(28))") &&
           Run(odbc, "INSERT INTO QGPL/VKCELLS SELECT N, 100 + N - (N / 90) * 90, 120 + N - (N / 50) * 50, "
                     "CASE N - (N / 3) * 3 WHEN 0 THEN '0190' WHEN 1 THEN '0201' ELSE '0A01' END, "
                     "CASE N - (N / 2) * 2 WHEN 0 THEN '0007' ELSE '0001' END, 'QZDASOINIT  QUSER ' || N FROM "
                     "(SELECT P.D + 10 * Q.D + 100 * R.D + 1000 * S.D + 10000 * T.D + 100000 * U.D AS N FROM "
                     "QGPL/DIGITS P, QGPL/DIGITS Q, QGPL/DIGITS R, QGPL/DIGITS S, QGPL/DIGITS T, QGPL/DIGITS U) X");
}

// Every cell of every row set read as text, as the list would show it; -1 on failure.
double PlainFetch(SQLHDBC dbc, long long& checksum)
{
    long long length = 0;
    const double seconds = BenchPlainCells(dbc, kSelect, kColumns, kRowSet, kWidth, kRows, checksum, length);
    g_sink = length;
    return seconds;
}

// The statement on the job-wait manager, every row cached, then every cell asked for with
// its decoded text where the column has one; -1 on failure.
double ManagerWalk(const CString& system, long long& checksum, SQLHDBC& dbc)
{
    SqlOwnerWindow owner;
    CVorskDataDefinition definition(system, "", "", "");
    definition.SetSQL(kSelect);
    const auto start = std::chrono::steady_clock::now();
    CVorskDataManager manager(&definition, &owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (!manager.HasConnection() || !manager.RunSQL())
    {
        std::fprintf(stderr, "jobwait_cells: no run: %s\n", manager.GetMessageLog().GetString());
        return -1;
    }
    manager.PrepareCache(0, manager.GetRecordCount());
    if (manager.GetCachedRowCount() != kRows)
    {
        std::fprintf(stderr, "jobwait_cells: %d rows cached\n", manager.GetCachedRowCount());
        return -1;
    }
    checksum = 0;
    long long length = 0;
    CString text;
    for (long row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            manager.GetCachedText(column, text, row);
            if (column == 0)
                checksum += text.Q().toLongLong();
            else if (column <= 4)
                length += manager.FormatValue(column, text, row).GetLength();
            length += text.GetLength();
        }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_sink = length;
    dbc = manager.GetConnection() ? manager.GetConnection()->m_conHandle : SQL_NULL_HDBC;
    return seconds;
}
} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders;
    if (!folders.IsReady())
        return 2;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int rc = 1;
    {
        QApplication application(argc, argv);
        platform::InitializeMessageCore();
        HostSimFixture host;
        QString error;
        const bool started = host.Start(&error);
        OdbcConnection odbc;
        if (!started)
            std::fprintf(stderr, "jobwait_cells: %s\n", error.toLocal8Bit().constData());
        else if (!SQL_SUCCEEDED(odbc.Connect(host.DefaultConnectionString())) || !FillHost(odbc))
            std::fprintf(stderr, "jobwait_cells: host set-up failed: %s\n", odbc.Diag().text.c_str());
        else
        {
            CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
            LoadClientJobOptions();
            SqlTestAppWnd app(CString(host.User()), CString(host.Password()));
            const CString system(host.Settings().systemName);
            double plain = 1e9;
            double manager = 1e9;
            long long plainSum = 0;
            long long managerSum = 0;
            bool ok = true;
            for (int run = 0; run < 3 && ok; ++run)
            {
                SQLHDBC dbc = SQL_NULL_HDBC;
                const double m = ManagerWalk(system, managerSum, dbc);
                const double p = dbc ? PlainFetch(dbc, plainSum) : -1;
                ok = p > 0 && m > 0 && plainSum == managerSum;
                plain = std::min(plain, p);
                manager = std::min(manager, m);
            }
            CVantrelDBConnectionMap::DisconnectAll(system);
            if (!ok)
                std::fprintf(stderr, "jobwait_cells: the walks failed or differ\n");
            else
            {
                std::printf("rows %ld columns %d row-set %d\n", kRows, kColumns, kRowSet);
                std::printf("plain %.3f s\njob-wait manager %.3f s\n", plain, manager);
                std::printf("ratio %.2f\n", manager / plain);
                rc = 0;
            }
        }
    }
    return rc;
}
