// interval_summary: the newest job-wait collection of VKDATA1 made of 2,000 intervals of 500
// threads; its interval summary sheet is opened at the first interval and stepped through
// every interval with the waits page refreshed (top 35) at each step, against a plain loop
// that runs the same substituted statements on a plain data manager and fetches 35 rows, in
// one run. Prints "ratio <x>" (sheet / plain), then "host_ratio <x>": the same statements over
// aliases of the members fetched through the driver against their in-process run on the host.
#include "AppHostSuite.h"
#include "BenchHostFetch.h"
#include "BenchPlainFetch.h"
#include "CodeLookups.h"
#include "JobWait.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "ReportDefinitionServices.h"
#include "SWIntervalSumReportPropSheet.h"
#include "SingleValueQuery.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <vector>

namespace
{
constexpr int kIntervals = 2000;
constexpr int kThreads = 500;
constexpr int kTop = 35;

class IntervalSummaryBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoJobWait = QString::number(kIntervals) + "x" + QString::number(kThreads);
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        InstallReportDefinitions();
        InstallJobWait();
    }
};

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

TEST_F(IntervalSummaryBench, TheSheetStepsThroughEveryIntervalWithItsWaitsPage)
{
    CString member;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT SYSTEM_TABLE_MEMBER AS M FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                   "SYSTEM_TABLE_SCHEMA = 'VKDATA1' AND SYSTEM_TABLE_NAME = 'QAPYVKINTI' AND "
                                   "NUMBER_ROWS = " + IntToString(kIntervals),
                                   1, "M", member));
    member.Trim();
    ASSERT_FALSE(member.IsEmpty());
    auto definition = std::make_unique<CVorskDataDefinition>(m_window.get());
    definition->m_strSystemName = kSystem;
    definition->m_strLibraryName = definition->m_strCollectionLib = "VKDATA1";
    definition->m_strMemberName = definition->m_strCollectionName = member;
    definition->SetReportOSVRM("730");
    definition->m_strReportCategory = "SUM";
    definition->m_strSelectedInterval = "1";

    // The sheet: opened on its waits page, then stepped through every interval.
    const auto sheetStart = std::chrono::steady_clock::now();
    auto* sheet = dynamic_cast<CSWIntervalSumReportPropSheet*>(
        definition->CreateReportPropSheet(m_window.get(), nullptr, 0, CString(), nullptr, CString(), nullptr));
    ASSERT_NE(sheet, nullptr);
    SheetMap map;
    ASSERT_TRUE(sheet->OpenPropertySheet(m_window.get(), &map));
    CSWIntervalSumReportPageBuckets& waits = sheet->m_pageBuckets;
    waits.m_strLimit = IntToString(kTop);
    auto loaded = [&](const CString& interval)
    {
        return PumpUntil(
            [&]
            {
                return waits.m_bPageLoaded && waits.m_strLastInterval == interval && waits.m_pListDM &&
                       !waits.m_pListDM->IsBusy() && waits.m_list.GetItemCount() == kTop;
            },
            60000);
    };
    ASSERT_TRUE(loaded("1")) << waits.m_strLastMessage.ToStdString();
    std::vector<CString> statements{waits.m_strLastStatement};
    long long checksum = 0;
    for (int interval = 2; interval <= kIntervals; ++interval)
    {
        CString message;
        ASSERT_TRUE(sheet->NextInterval(message)) << message.ToStdString();
        waits.m_strInterval = sheet->m_strInterval;
        waits.Refresh();
        ASSERT_TRUE(loaded(IntToString(interval))) << interval << " " << waits.m_strLastMessage.ToStdString();
        checksum += sheet->m_strTOTACT.GetLength() + waits.m_list.GetItemText(0, 1).GetLength();
        statements.push_back(waits.m_strLastStatement);
    }
    const double sheetSeconds = Since(sheetStart);
    CAppPropertySheet::CleanupMap(&map);

    // The plain loop: the same statements on one plain data manager, 35 rows each.
    const auto plainStart = std::chrono::steady_clock::now();
    long long plainRows = 0;
    CVorskDataDefinition plain(*definition);
    CODBCDataManager manager(&plain, nullptr, FALSE, 0, CString(), FALSE, TRUE, m_window->GetSafeHwnd(), nullptr, TRUE);
    for (const CString& statement : statements)
    {
        plain.SetSQL(statement);
        ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, kTop, FALSE, FALSE, FALSE, -1));
        plainRows += manager.GetRecordCount();
    }
    const double plainSeconds = Since(plainStart);
    ASSERT_EQ(plainRows, static_cast<long long>(kTop) * kIntervals);
    std::printf("interval_summary: %d intervals x %d threads, sheet %.3f s (checksum %lld), plain %.3f s\n",
                kIntervals, kThreads, sheetSeconds, checksum, plainSeconds);
    std::printf("ratio %.3f\n", sheetSeconds / plainSeconds);

    // The host's limit: the statements over aliases of the same members, each fetched
    // through the driver and run in-process on the host's files.
    const std::regex sessionAlias("QTEMP/(\\w+)_VKDATA1_" + member.ToStdString() + "\\b");
    std::map<std::string, std::string> aliases;
    std::vector<std::string> hostStatements;
    for (const CString& statement : statements)
    {
        const std::string text = statement.ToStdString();
        std::string rewritten;
        auto last = text.cbegin();
        for (std::sregex_iterator match(text.cbegin(), text.cend(), sessionAlias), end; match != end; ++match)
        {
            const std::string file = (*match)[1].str();
            auto [entry, made] = aliases.emplace(file, "QGPL/S" + std::to_string(aliases.size() + 1));
            if (made)
            {
                RunStatementOnDataManager(kSystem, CString("DROP ALIAS " + entry->second), nullptr);
                ASSERT_TRUE(RunStatementOnDataManager(
                    kSystem,
                    CString("CREATE ALIAS " + entry->second + " FOR VKDATA1/" + file + "(" + member.ToStdString() + ")"),
                    nullptr));
            }
            rewritten.append(last, (*match)[0].first).append(entry->second);
            last = (*match)[0].second;
        }
        hostStatements.push_back(rewritten.append(last, text.cend()));
    }
    ASSERT_FALSE(aliases.empty()) << statements.front().ToStdString();
    double driverSeconds = 0;
    double hostSeconds = 0;
    BenchPlainConnection driver(s_host->DefaultConnectionString());
    BenchHostJob host(s_host->HostDirectory().toStdString());
    for (const std::string& statement : hostStatements)
    {
        double seconds = 0;
        ASSERT_EQ(driver.Fetch(CString(statement), seconds), kTop) << statement;
        driverSeconds += seconds;
        ASSERT_EQ(host.Fetch(statement, seconds), kTop) << statement;
        hostSeconds += seconds;
    }
    PrintHostSeconds("interval_summary", hostSeconds, driverSeconds);
}
