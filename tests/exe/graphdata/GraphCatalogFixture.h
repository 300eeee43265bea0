#pragma once
// A test application window, a counting runner in front of the graph statements and
// catalogue files of the test's own in the program folder, removed afterwards.
#include "GraphQueries.h"
#include "SqlTestSupport.h"
#include "VantrelPaths.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <memory>
#include <sqlite3.h>

class GraphCatalogFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An SQLite file at the path built from the script; true when it ran.
    static bool BuildDatabase(const CString& path, const char* script);
    // A catalogue "Kelv" + code + ".mdb" beside the program, removed after the test.
    bool MakeCatalogue(const char* code, const char* script);
    // The user situations template beside the program copied to the path, with the rows
    // of the script.
    static void UserSituations(const CString& path, const char* script);
    static int ComponentType(const char* code);

    std::unique_ptr<SqlTestAppWnd> m_app;
    int m_statements = 0;
    int m_failures = 0; // the next so many statements fail
    std::vector<CString> m_sql;
    std::vector<CString> m_created;
};
