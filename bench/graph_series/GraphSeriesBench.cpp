// graph_series: 1,000,000 interval rows of the simulated host (INTENDSTR and six numbers)
// read by the graph data manager (its run, then BuildSeries over every 288-bar page, the
// rows fetched page by page into its row cache) and by a plain block-fetch loop over the
// manager's own connection, in one run. Prints "ratio <x>" (manager / plain); each side
// takes its best of three runs.
#include "BenchFolders.h"
#include "GraphTestDoubles.h"
#include "HostBenchRun.h"
#include "HostSimFixture.h"
#include "MessageCore.h"
#include "ODBCConnection.h"
#include "OdbcTestHelpers.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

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
constexpr int kRowSet = 200;
constexpr int kBarsPerPage = 288;
constexpr const char* kSelect = "SELECT INTENDSTR, V1, V2, V3, V4, V5, V6 FROM QGPL/INTERVALS ORDER BY N";
volatile double g_sink = 0;

bool Run(OdbcConnection& odbc, const std::string& sql)
{
    return RunBenchStatement(odbc, sql, "graph_series");
}

// The intervals, made on the host from the table of digits.
bool FillHost(OdbcConnection& odbc)
{
    return MakeDigitsTable(odbc, "graph_series") &&
           Run(odbc, "CREATE TABLE QGPL/INTERVALS (N INTEGER, INTENDSTR VARCHAR(32), V1 INTEGER, V2 INTEGER, V3 "
                     "DOUBLE, V4 DOUBLE, V5 INTEGER, V6 DOUBLE)") &&
           Run(odbc, "INSERT INTO QGPL/INTERVALS SELECT N, '2026-01-05-10.00.00.' || (100000 + N), N - (N / 97) * 97, "
                     "N * 3, N * 0.5, N / 7.0, N - (N / 13) * 13, N * 1.25 FROM (SELECT P.D + 10 * Q.D + 100 * R.D + "
                     "1000 * S.D + 10000 * T.D + 100000 * U.D AS N FROM QGPL/DIGITS P, QGPL/DIGITS Q, QGPL/DIGITS R, "
                     "QGPL/DIGITS S, QGPL/DIGITS T, QGPL/DIGITS U) X");
}

// Every row in row sets into bound buffers, each cell read once and the texts kept as
// they came; -1 on failure.
double PlainFetch(SQLHDBC dbc, double& checksum)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    SQLSetStmtAttr(stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
    std::vector<char> text(kRowSet * 33);
    std::vector<double> numbers[6];
    std::vector<SQLLEN> indicators(7 * kRowSet);
    for (auto& column : numbers)
        column.resize(kRowSet);
    SQLULEN fetched = 0;
    const auto start = std::chrono::steady_clock::now();
    if (!SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)kSelect, SQL_NTS)))
        return -1;
    SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRowSet), 0);
    SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    SQLBindCol(stmt, 1, SQL_C_CHAR, text.data(), 33, &indicators[0]);
    for (int i = 0; i < 6; ++i)
        SQLBindCol(stmt, static_cast<SQLUSMALLINT>(i + 2), SQL_C_DOUBLE, numbers[i].data(), 0,
                   &indicators[static_cast<size_t>(i + 1) * kRowSet]);
    long rows = 0;
    checksum = 0;
    std::vector<std::string> kept;
    SQLRETURN rc = SQL_SUCCESS;
    while ((rc = SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO)
    {
        std::string& texts = kept.emplace_back();
        for (SQLULEN r = 0; r < fetched; ++r)
        {
            const SQLLEN length = indicators[r];
            texts.append(&text[r * 33], length > 0 ? std::min<size_t>(length, 32) : 0).push_back('\0');
            for (const auto& column : numbers)
                checksum += column[r];
        }
        rows += static_cast<long>(fetched);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_sink = static_cast<double>(kept.size());
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return rows == kRows ? seconds : -1;
}

// The manager's run and the series of every page; the sum of the six series' values of
// every bar. -1 on failure.
double ManagerPages(const CString& system, double& checksum, SQLHDBC& dbc)
{
    SqlOwnerWindow owner;
    CVantrelQueryDefinition report(system, "", "", "");
    report.SetSQL(kSelect);
    CVantrelGraphDefinition graph;
    graph.m_strGraphType = "VBAR";
    graph.m_iGraphType = 1;
    graph.m_vecXFields.push_back(CVantrelGraphDefinition::MakeGraphField("INTENDSTR", "Interval end"));
    for (const char* name : {"V1", "V2", "V3", "V4", "V5", "V6"})
        graph.m_vecY1Fields.push_back(CVantrelGraphDefinition::MakeGraphField(name, name));
    graph.m_iBarsPerPage = kBarsPerPage;
    report.SetGraphDefinition(&graph);
    checksum = 0;
    double seconds = -1;
    {
        const auto start = std::chrono::steady_clock::now();
        CVantrelGraphNewDataManager manager(&report, &owner, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE, 0);
        TestGraphViewHost view(&report, &owner);
        view.m_iBarsPerPageVert = kBarsPerPage;
        manager.Initialize();
        manager.CalculateFlattenedPositions();
        if (manager.GetBarCount() != kRows)
            std::fprintf(stderr, "graph_series: %ld bars: %s\n", manager.GetBarCount(),
                         manager.GetMessageLog().GetString());
        else
        {
            bool built = true;
            for (long first = 1; built && first <= kRows; first += kBarsPerPage)
            {
                built = manager.BuildSeries(&view, static_cast<int>(first)) != FALSE;
                for (int bar = 1; built && bar <= manager.GetPageBarCount(); ++bar)
                    for (int series = 0; series < 6; ++series)
                        checksum += manager.GetY1Value(series, bar);
            }
            if (built)
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            dbc = manager.GetConnection() ? manager.GetConnection()->m_conHandle : SQL_NULL_HDBC;
        }
    }
    report.SetGraphDefinition(nullptr);
    return seconds;
}
} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders;
    if (!folders.IsReady())
        return 2;
    return RunHostBench(argc, argv, "graph_series", FillHost,
                        [](const CString& system)
                        {
                            double plain = 1e9;
                            double manager = 1e9;
                            for (int run = 0; run < 3; ++run)
                            {
                                double plainSum = 0;
                                double managerSum = 0;
                                // The manager's connection stays in the connection map for the plain loop.
                                SQLHDBC dbc = SQL_NULL_HDBC;
                                const double m = ManagerPages(system, managerSum, dbc);
                                const double p = dbc ? PlainFetch(dbc, plainSum) : -1;
                                if (p <= 0 || m <= 0 || std::abs(plainSum - managerSum) > 1e-6 * std::abs(plainSum))
                                {
                                    std::fprintf(stderr, "graph_series: failed or differ: %.3f and %.3f\n", plainSum,
                                                 managerSum);
                                    return 1;
                                }
                                plain = std::min(plain, p);
                                manager = std::min(manager, m);
                            }
                            std::printf("rows %ld columns 7 bars-per-page %d\n", kRows, kBarsPerPage);
                            std::printf("plain %.3f s\nmanager %.3f s\n", plain, manager);
                            std::printf("ratio %.2f\n", manager / plain);
                            return 0;
                        });
}
