// analysis_output: many generated situation-analysis tables of system collections
// (ANALYSIS_OUTPUT_COUNT, 20,000 unless set), each with its long comment listing its
// collection, as the analysis output folder lists them: Populate, then one window of rows after
// another to the end, each row's comment parsed, its member name found and a collection folder
// with its report record made. The baseline is a plain block-fetch loop of the same statement
// through the same driver, its connect left out. Folder and plain runs alternate, three each
// after an untimed run; the best of each counts. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchFolderWalk.h"
#include "BenchPlainFetch.h"
#include "FolderAnalysisOutput.h"
#include "FolderCollection.h"
#include "ReportCatalogEntry.h"
#include "SqlDataManagerFactory.h"
#include "SysColl.h"
#include "TestComponentCS.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
constexpr int kWindow = 100;

int Tables()
{
    return BenchSize("ANALYSIS_OUTPUT_COUNT", 20000);
}

class AnalysisOutputBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoAnalysisTables = Tables();
        StartHost(options);
    }
};
} // namespace

TEST_F(AnalysisOutputBench, TheAnalysisTablesWindowByWindowToTheEnd)
{
    CSqlDataManagerFactory::Install();
    InstallSysColl();
    TestListView view;
    CUtil util(kSystem, TestComponentCS::kComponentType, &view);
    view.m_pUtil = &util;
    TestCSRoot root(kSystem);
    root.SetListView(&view);
    CFolderAnalysisOutput output(&root, "Situation analysis", "", "TABLE_NAME LIKE 'QAZKMCSANL%'", false, false);
    output.m_strLibrary = "ANLMANY";
    output.SetListView(&view);

    const long rows = Tables();
    char newest[32];
    std::snprintf(newest, sizeof newest, "QAZKMCSANL_C%05ld", rows);
    // Newest first: the first row is the last table made, its collection read from its comment.
    const auto check = [&]
    {
        auto* first = output.m_pChildren && !output.m_pChildren->empty()
                          ? dynamic_cast<CFolderCollection*>(output.m_pChildren->front())
                          : nullptr;
        EXPECT_NE(first, nullptr);
        if (!first)
            return false;
        EXPECT_EQ(first->m_strSQLObjectName, CString(newest));
        EXPECT_TRUE(first->m_bSQLTable);
        EXPECT_TRUE(first->m_pCatalogEntry && first->m_pCatalogEntry->m_strMember.Find(CString(newest).Mid(11)) >= 0)
            << (first->m_pCatalogEntry ? first->m_pCatalogEntry->m_strMember.GetString() : "no record");
        return first->m_strSQLObjectName == CString(newest);
    };
    const auto plain = [&](double& seconds)
    { return BenchPlainFetch(s_host->DefaultConnectionString(), output.GetQueryDefinition()->m_strSQL, seconds); };
    EXPECT_TRUE(BenchCompareWalks(output, view, kWindow, "analysis_output", "tables", rows, plain, check));
    output.DeleteChildren(0);
    view.m_pUtil = nullptr;
}
