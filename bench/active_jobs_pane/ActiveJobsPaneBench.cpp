// active_jobs_pane: many generated active jobs (ACTIVE_JOBS_PANE_COUNT, 50,000 unless set)
// beside the demo's own. The active-jobs pane's DETAILED report, its statement filled as the
// pane fills the catalogue's entry for every job name, runs in the data manager of a report
// window, and its owner-data list is scrolled to the end a page of rows at a time, every cell
// of each page read as the list shows it. The baseline is a plain block-fetch loop of the same
// statement through the same driver, its connect left out. The two alternate, three runs each
// after an untimed one that pays the host's cold caches; the best of each counts, and both must
// read the host's jobs. Prints "ratio <x>" (report / plain).
#include "ActiveJobsSearch.h"
#include "AppHostSuite.h"
#include "BenchPlainFetch.h"
#include "BenchSizes.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "SQLServicesDataDefinition.h"
#include "SqlDataManagerFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
// The rows a report window's list shows at once.
constexpr long kPage = 50;

int Jobs()
{
    return BenchSize("ACTIVE_JOBS_PANE_COUNT", 50000);
}

class ActiveJobsPaneBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoJobs = Jobs();
        StartHost(options);
    }
    // The report run and scrolled to its end; the rows read, -1 when it did not run.
    long ScrollReport(const CString& sql, double& seconds)
    {
        CSQLServicesDataDefinition definition(kSystem, CString(), CString(), CString());
        definition.SetSQL(sql);
        const auto start = std::chrono::steady_clock::now();
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 FALSE);
        if (!manager.HasConnection() || !manager.RunSQL())
            return -1;
        long rows = 0;
        const int columns = manager.m_iColumnCount;
        CString text;
        bool more = true;
        for (long first = 0; more; first += kPage)
        {
            manager.PrepareCache(first, first + kPage - 1);
            for (long row = first; row < first + kPage && more; ++row)
            {
                more = manager.GetCachedText(0, text, row) != FALSE;
                if (!more)
                    break;
                for (int column = 1; column < columns; ++column)
                    manager.GetCachedText(column, text, row);
                ++rows;
            }
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return rows;
    }
};
} // namespace

TEST_F(ActiveJobsPaneBench, TheDetailedReportScrolledToTheEnd)
{
    CSqlDataManagerFactory::Install();
    CReportCatalogFilter filter;
    filter.m_strComponentCode = "SQ";
    filter.m_strCategory = "COL";
    filter.m_strRelease = "730";
    filter.m_strVersionCondition = " AND (SQRYVER = 999)";
    const CReportCatalogListPtr reports = CReportCatalog::GetReportCatalog(filter);
    const CReportCatalogEntry* detailed = CReportCatalog::FindReportCatalogEntryByID("2", reports.get());
    ASSERT_NE(detailed, nullptr) << "the DETAILED report in the catalogue";
    ActiveJobsCriteria criteria;
    criteria.jobName = "*ALL";
    NormalizeActiveJobsCriteria(criteria);
    const CString sql = ActiveJobsReportSql(detailed->m_strSQL, criteria, false);

    double seconds = 0;
    ASSERT_GE(ScrollReport(sql, seconds), Jobs()) << sql.GetString();
    double reportSeconds = 1e9;
    double plainSeconds = 1e9;
    long read = 0;
    for (int run = 0; run < 3; ++run)
    {
        read = ScrollReport(sql, seconds);
        ASSERT_GE(read, Jobs()) << "every generated job, beside the demo's";
        reportSeconds = std::min(reportSeconds, seconds);
        double plain = 0;
        // The plain loop's own connection is one more active job, and a previous run's may
        // still be ending.
        const long fetched = BenchPlainFetch(s_host->DefaultConnectionString(), sql, plain);
        ASSERT_GE(fetched, read - 2) << sql.GetString();
        ASSERT_LE(fetched, read + 2) << sql.GetString();
        plainSeconds = std::min(plainSeconds, plain);
    }
    std::printf("active_jobs_pane: %ld jobs, report scrolled %.3f s, plain fetch %.3f s\n", read, reportSeconds,
                plainSeconds);
    std::printf("ratio %.3f\n", reportSeconds / plainSeconds);
}
