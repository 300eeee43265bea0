#pragma once
// A test suite of data managers against one simulated host: the host for the suite, and
// for each test a fresh log file, fresh preferences and a main window that answers the
// connection gate with the host's user.
#include "HostSimFixture.h"
#include "SqlTestSupport.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class SqlHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static CString System();
    // QGPL/DIGITS (0 to 9) and QGPL/BIG, whose N runs from 0 to 99999.
    static std::vector<std::string> NumberTableStatements();
    // The test's program log so far.
    QString LogText() const;
    // A host definition with the statement.
    std::unique_ptr<CVantrelQueryDefinition> Definition(const CString& sql);

    static HostSimFixture* s_host;
    QString m_logPath;
    std::unique_ptr<SqlTestAppWnd> m_app;
};
