#pragma once
// A suite over one simulated host whose sign-on the sheet's default record gives, with
// this test's own debug log; every ODBC connection is dropped after each test.
#include "HostSimFixture.h"
#include "InstallerLinks.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelSetupApp.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

class InstallerHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite()
    {
        CVantrelDBConnectionMap::DisconnectAll(CString());
        StopSuiteHost(s_host);
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("debug.log"))));
        installer_links::SetConnectionInfoRunner([](const CString& name, ConnectionInfo& info) {
            if (name != "DEFAULT_VANTREL_SIGNON")
                return false;
            info.userId = CString(s_host->User());
            info.password = CString(s_host->Password());
            return true;
        });
    }
    void TearDown() override
    {
        CVantrelDBConnectionMap::DisconnectAll(CString());
        installer_links::SetConnectionInfoRunner({});
        g_strLogFilePath.Set(CString());
    }

    static inline HostSimFixture* s_host = nullptr;
    QTemporaryDir m_dir;
};
