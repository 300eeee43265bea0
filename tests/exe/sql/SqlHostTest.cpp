#include "SqlHostTest.h"

#include "AppLog.h"
#include "Globals.h"
#include "MessageRouting.h"
#include "ProgressLink.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>

#include <cstdlib>

HostSimFixture* SqlHostTest::s_host = nullptr;

void SqlHostTest::SetUpTestSuite()
{
    // The driver reads the system's address from the process's default registry store.
    StartSuiteHost(s_host);
}

void SqlHostTest::TearDownTestSuite()
{
    StopSuiteHost(s_host);
}

void SqlHostTest::SetUp()
{
    ASSERT_TRUE(s_host && s_host->IsRunning());
    // Message-bar texts still queued when a window goes are freed, as at run time.
    InstallMessageRouting();
    const std::string root = std::getenv("VANTREL_TEST_ROOT");
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    CVantrelLog::Close();
    m_logPath = QString::fromStdString(root + "/log-" + name + ".log");
    g_strLogFilePath = CString(m_logPath);
    CVantrelLog::SetDebugLog(true);
    CVantrelPreferences::Cleanup();
    // The password goes in the connection string: the test has no sign-on cache.
    CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
    LoadClientJobOptions();
    m_app = std::make_unique<SqlTestAppWnd>(CString(s_host->User()), CString(s_host->Password()));
}

void SqlHostTest::TearDown()
{
    if (HasFailure())
    {
        for (const CString& text : m_app->Texts())
            ADD_FAILURE() << "shown: " << text.ToStdString();
    }
    SetProgressWindowFactory(nullptr);
    CVantrelDBConnectionMap::DisconnectAll(System());
    m_app.reset();
    CVantrelLog::SetDebugLog(false);
    CVantrelLog::Close();
}

std::vector<std::string> SqlHostTest::NumberTableStatements()
{
    std::vector<std::string> statements = {"CREATE TABLE QGPL/DIGITS (D INTEGER)"};
    for (int d = 0; d < 10; ++d)
        statements.push_back("INSERT INTO QGPL/DIGITS VALUES(" + std::to_string(d) + ")");
    statements.push_back("CREATE TABLE QGPL/BIG (N INTEGER)");
    statements.push_back("INSERT INTO QGPL/BIG SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D + 10000 * F.D "
                         "FROM QGPL/DIGITS A, QGPL/DIGITS B, QGPL/DIGITS C, QGPL/DIGITS E, QGPL/DIGITS F");
    return statements;
}

CString SqlHostTest::System()
{
    return CString(s_host->Settings().systemName);
}

QString SqlHostTest::LogText() const
{
    CVantrelLog::Close();
    QFile file(m_logPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::unique_ptr<CVantrelQueryDefinition> SqlHostTest::Definition(const CString& sql)
{
    auto definition = std::make_unique<CVantrelQueryDefinition>(System(), "", "", "");
    definition->SetSQL(sql);
    return definition;
}
