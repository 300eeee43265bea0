#pragma once
// The frame of a benchmark against a simulated host: Qt offscreen, a host of its own made
// with the options given, the tables the benchmark fills through a plain connection, and
// the workbench's sign-on to the host; the body gets the system name and returns the exit
// code. Called from main right after BenchFolders.
#include "HostSimFixture.h"
#include "MessageCore.h"
#include "ODBCConnection.h"
#include "OdbcTestHelpers.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

// One statement on the connection; false with its first diagnostic on stderr.
inline bool RunBenchStatement(OdbcConnection& odbc, const std::string& sql, const char* name)
{
    OdbcStatement statement(odbc.dbc);
    if (SQL_SUCCEEDED(statement.Exec(sql)))
        return true;
    std::fprintf(stderr, "%s: %s: %s\n", name, sql.c_str(), statement.Diag().text.c_str());
    return false;
}

// QGPL/DIGITS with the digits 0 to 9, the source of the tables made by INSERT ... SELECT.
inline bool MakeDigitsTable(OdbcConnection& odbc, const char* name)
{
    if (!RunBenchStatement(odbc, "CREATE TABLE QGPL/DIGITS (D INTEGER)", name))
        return false;
    for (int d = 0; d < 10; ++d)
        if (!RunBenchStatement(odbc, "INSERT INTO QGPL/DIGITS VALUES(" + std::to_string(d) + ")", name))
            return false;
    return true;
}

inline int RunHostBench(int argc, char** argv, const char* name, const std::function<bool(OdbcConnection&)>& fill,
                        const std::function<int(const CString& system)>& body,
                        const HostSimFixture::Options& options = {})
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::InitializeMessageCore();
    HostSimFixture host(options);
    QString error;
    const bool started = host.Start(&error);
    // After the start: the driver manager reads where the driver is once.
    OdbcConnection odbc;
    if (!started)
    {
        std::fprintf(stderr, "%s: %s\n", name, error.toLocal8Bit().constData());
        return 1;
    }
    if (!SQL_SUCCEEDED(odbc.Connect(host.DefaultConnectionString())) || !fill(odbc))
    {
        std::fprintf(stderr, "%s: host set-up failed: %s\n", name, odbc.Diag().text.c_str());
        return 1;
    }
    // The password goes in the connection string: this run has no sign-on cache.
    CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
    LoadClientJobOptions();
    SqlTestAppWnd app(CString(host.User()), CString(host.Password()));
    const CString system(host.Settings().systemName);
    const int rc = body(system);
    CVantrelDBConnectionMap::DisconnectAll(system);
    return rc;
}
