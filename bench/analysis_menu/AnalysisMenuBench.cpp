// analysis_menu: 1,000 stored-procedure managers of a prepared system, each built and
// filling a job-wait collection's Analyses menu from the local routine table, against
// 1,000 runs of the menu's catalogue statement alone (the popups themselves are made
// outside the timed part). Each side runs three times,
// alternating; the best run of each counts. Prints "ratio <x>" (managers / statement).
#include "BenchSizes.h"
#include "CMenu.h"
#include "CodeLookups.h"
#include "RoutineVersionCache.h"
#include "ServerRoutineMgr.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
constexpr int kMenus = 1000;
const char* const kSystem = "BENCHSYS";
const char* const kCondition = " AND (SQRYVER IS NULL OR SQRYVER IN(0, 3, 99)) AND TYPE IN(11) ";

TEST(AnalysisMenuBench, ManagersFillingTheMenuAgainstItsStatementAlone)
{
    CVantrelPreferences::Cleanup();
    SqlTestAppWnd app("", "");
    CRoutineVersionCache::MarkPrepared(kSystem);
    StoredProcedureMgrRequest request;
    request.system = kSystem;
    request.release = "750";
    request.componentType = 1;
    const CString statement = "SELECT PROGRAM, POS, ANALNAME, ACTIVEONLY FROM (SELECT P.*, NULL AS SQRYVER FROM PROCEDURES P) "
                              "WHERE DBTYPE = 0 AND POS IS NOT NULL AND POS < 255 AND MINVRM <= ? AND (MAXVRM = 0 "
                              "OR MAXVRM >= ?) " +
                              CString(kCondition) + " ORDER BY POS";
    double best = 1e9;
    double bestPlain = 1e9;
    int items = 0;
    size_t rows = 0;
    for (int run = 0; run < 3; ++run)
    {
        // The caller's popup is made and destroyed outside the timed part: only the manager
        // and its filling count.
        double managers = 0;
        for (int i = 0; i < kMenus; ++i)
        {
            CMenu menu;
            ASSERT_TRUE(menu.CreatePopupMenu());
            const auto started = std::chrono::steady_clock::now();
            {
                CServerRoutineMgr manager(request);
                items = manager.AppendAnalysesMenu(&menu, kCondition, FALSE, FALSE);
            }
            managers += SecondsSince(started);
            menu.DestroyMenu();
        }
        best = std::min(best, managers);

        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < kMenus; ++i)
        {
            LookupRows result;
            ASSERT_TRUE(RunLookupQueryOnDataManager("LOCAL_VANTREL_VK", statement, {"750", "750"}, 255, nullptr, result));
            // An ended collection's menu leaves out the running collections' analyses.
            rows = 0;
            for (size_t row = 0; row < result.rows.size(); ++row)
                rows += CString(result.Value(row, "ACTIVEONLY")).Trim().IsEmpty() ? 1 : 0;
        }
        bestPlain = std::min(bestPlain, SecondsSince(started));
    }
    // The header and its separator, the two default runs, then one entry per row.
    ASSERT_GT(rows, 0u);
    ASSERT_EQ(static_cast<size_t>(items), rows + 4);
    std::printf("menus %d, %zu analyses each: managers %.3f s, statement alone %.3f s\n", kMenus, rows, best,
                bestPlain);
    std::printf("ratio %.2f\n", best / bestPlain);
    CVantrelDBConnectionMap::DisconnectAll(CString());
}
} // namespace
