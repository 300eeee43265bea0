// trace_tips: the 1,000,000 events of the demo trace TRACE1 (QRECN, EVENT as type "-"
// subtype, QTITSP) fetched by the trace data manager page by page and walked as the
// owner-data list asks for them, with the tip of EVENT on every row, against a plain
// block-fetch loop reading the same cells over the same connection, in one run. Prints
// "ratio <x>" (trace manager / plain); each side takes its best of three runs.
#include "BenchFolders.h"
#include "BenchPlainCells.h"
#include "HostBenchRun.h"
#include "HostSimFixture.h"
#include "MessageCore.h"
#include "ODBCConnection.h"
#include "OdbcTestHelpers.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "PexDataDefinition.h"
#include "PexDataManager.h"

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
constexpr int kColumns = 3;
constexpr long kPage = 10000;
constexpr int kRowSet = 200;
constexpr int kWidth = 29;
constexpr const char* kSelect = "SELECT QRECN, TRIM(CHAR(QTITY)) || '-' || TRIM(CHAR(QTISTY)) AS EVENT, QTITSP FROM "
                                "QGPL/T1EVENTS";
volatile long long g_sink = 0;

// TRACE1's event member under a name of its own.
bool FillHost(OdbcConnection& odbc)
{
    return RunBenchStatement(odbc, "CREATE ALIAS QGPL/T1EVENTS FOR PEXLAB/QAYPETIDX(TRACE1)", "trace_tips");
}

// Every cell of every row set read as text, as the list would show it; -1 on failure.
double PlainFetch(SQLHDBC dbc, long long& checksum)
{
    long long length = 0;
    const double seconds = BenchPlainCells(dbc, kSelect, kColumns, kRowSet, kWidth, kRows, checksum, length);
    g_sink = length;
    return seconds;
}

// The statement on the trace manager, a page of rows cached at a time, every cell asked for
// and the tip of EVENT on every row; -1 on failure.
double ManagerWalk(const CString& system, long long& checksum, SQLHDBC& dbc)
{
    SqlOwnerWindow owner;
    CPexDataDefinition definition(system, "", "");
    definition.SetSQL(kSelect);
    const auto start = std::chrono::steady_clock::now();
    CPexDataManager manager(&definition, &owner, FALSE, 0, CString(), FALSE, nullptr, nullptr, FALSE);
    if (!manager.HasConnection() || !manager.RunSQL())
    {
        std::fprintf(stderr, "trace_tips: no run: %s\n", manager.GetMessageLog().GetString());
        return -1;
    }
    checksum = 0;
    long long length = 0;
    long walked = 0;
    CString text;
    const long total = manager.GetRecordCount();
    for (long first = 0; first < total; first += kPage)
    {
        const long last = std::min(total, first + kPage);
        manager.PrepareCache(first, last);
        for (long row = first; row < last; ++row, ++walked)
            for (int column = 0; column < kColumns; ++column)
            {
                manager.GetCachedText(column, text, row);
                if (column == 0)
                    checksum += text.Q().toLongLong();
                else if (column == 1)
                    length += manager.FormatValue(column, text, row).GetLength();
                length += text.GetLength();
            }
    }
    if (walked != kRows)
    {
        std::fprintf(stderr, "trace_tips: %ld rows walked\n", walked);
        return -1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_sink = length;
    dbc = manager.GetConnection() ? manager.GetConnection()->m_conHandle : SQL_NULL_HDBC;
    return seconds;
}

// The demo host with TRACE1 grown to the rows walked.
HostSimFixture::Options DemoTrace()
{
    HostSimFixture::Options options;
    options.demoSeed = 1;
    options.demoTraceEvents = kRows;
    return options;
}
} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders;
    if (!folders.IsReady())
        return 2;
    return RunHostBench(argc, argv, "trace_tips", FillHost,
                        [](const CString& system)
                        {
                            double plain = 1e9;
                            double manager = 1e9;
                            long long plainSum = 0;
                            long long managerSum = 0;
                            for (int run = 0; run < 3; ++run)
                            {
                                SQLHDBC dbc = SQL_NULL_HDBC;
                                const double m = ManagerWalk(system, managerSum, dbc);
                                const double p = dbc ? PlainFetch(dbc, plainSum) : -1;
                                if (p <= 0 || m <= 0 || plainSum != managerSum)
                                {
                                    std::fprintf(stderr, "trace_tips: the walks failed or differ\n");
                                    return 1;
                                }
                                plain = std::min(plain, p);
                                manager = std::min(manager, m);
                            }
                            std::printf("rows %ld columns %d row-set %d page %ld\n", kRows, kColumns, kRowSet, kPage);
                            std::printf("plain %.3f s\ntrace manager %.3f s\n", plain, manager);
                            std::printf("ratio %.2f\n", manager / plain);
                            return 0;
                        },
                        DemoTrace());
}
