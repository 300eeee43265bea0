#include "PlanCacheHostSuite.h"

#include "FolderPlanCache.h"
#include "ODBCDataManager.h"
#include "ReportDefinitionServices.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "HostObjects.h"
#include "SqlPerf.h"
#include "VantrelDBConnectionMap.h"

#include <gtest/gtest.h>

void PlanCacheHostSuite::SetUpTestSuite()
{
    HostSimFixture::Options options;
    options.demoSeed = 1;
    StartSuiteHost(options);
}

void PlanCacheHostSuite::StartSuiteHost(const HostSimFixture::Options& options)
{
    // The database connections kept from an earlier suite lead to its host, which has ended.
    CVantrelDBConnectionMap::DisconnectAll(kSystem);
    StartHost(options);
}

void PlanCacheHostSuite::SetUp()
{
    AppHostSuite::SetUp();
    CSqlDataManagerFactory::Install();
    CServerRoutineMgr::Install();
    InstallReportDefinitions();
    InstallSqlPerf();
    InstallHostObjects();
}

LookupRows PlanCacheHostSuite::Query(const CString& sql)
{
    LookupRows rows;
    EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 10000, m_window.get(), rows)) << sql.GetString();
    return rows;
}

CString PlanCacheHostSuite::Value(const CString& sql, const char* column)
{
    return CString(Query(sql).Value(0, column)).Trim();
}

bool PlanCacheHostSuite::Execute(const CString& sql)
{
    CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
    definition.SetOwnerWnd(m_window.get());
    CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
    return manager.ExecuteSQLStatement(sql, TRUE);
}

std::unique_ptr<CFolderPlanCache> PlanCacheHostSuite::MakeRoot()
{
    auto root = std::make_unique<CFolderPlanCache>(nullptr, CString());
    root->SetSystemName(kSystem, CString());
    root->SetOwnerWindow(m_window.get());
    return root;
}
