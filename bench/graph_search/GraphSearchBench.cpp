// graph_search: the graphs pane's search over generated catalogues of 20,000 entries with
// three SQL variants each, its rows added to a Graphs folder, against a plain loop that
// applies the same title and SQL filters to the same cached entries and counts what passes,
// in one run. Prints "ratio <x>" (folder build / plain loop). The two sides take turns, so
// that both meet the machine in the same state, after one untimed turn each; each side takes
// its best of five.
#include "FolderGraphSearch.h"
#include "GraphSearch.h"

#include <QtCore/QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

namespace
{
constexpr int kEntries = 20000;
constexpr int kVariants = 3;
constexpr int kRuns = 5;
volatile size_t g_sink = 0;

CReportCatalogList Generate()
{
    CReportCatalogList list;
    list.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i)
    {
        auto entry = std::make_unique<CReportCatalogEntry>();
        entry->m_strTitle = CString::Formatted(i % 4 == 0 ? "CPU by interval %d" : "Disk activity %d", i);
        entry->m_strCategoryName = "System reports";
        entry->m_strParentCategoryName = i % 2 ? "Collection" : "";
        entry->m_strReportCategory = "SUM";
        entry->m_strReportSubType = "SYS";
        entry->m_strGraphID = CString::Formatted("%d", i + 1);
        entry->m_strReportID = CString::Formatted("%d", i % 500 + 1);
        entry->m_strMinVRM = "710";
        entry->m_strMaxVRM = "0";
        entry->m_strDescription = "Processor time used by interval.";
        const char* files[kVariants] = {"QAPMSYSTEM", "QAPMDISK", "QAPMJOBMI"};
        for (int v = 0; v < kVariants; ++v)
            entry->m_mapSQLByRelease[CString::Formatted("%d_0_", 710 + 10 * v)] =
                CString::Formatted("SELECT INTNUM, DTETIM, SYSPTU FROM QTEMP/%s_<<LIBNAME>>_<<MBRNAME>> WHERE X = %d",
                                   files[v], i);
        list.push_back(std::move(entry));
    }
    return list;
}

// Seconds of one run of the work.
template <typename Work>
double Timed(Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main()
{
    const CReportCatalogList catalogue = Generate();
    GraphSearchCriteria criteria;
    criteria.m_iSUMOnly = 0;
    criteria.m_strGraph = " cpu ";
    criteria.m_strSQLSearch = "qapmsystem";

    size_t built = 0;
    const auto searchRun = [&]
    {
        CFolderGraphSearch folder(nullptr);
        // As the search's own results step adds them.
        for (GraphSearchRow& row : CGraphSearch::SelectRows(criteria, 5, &catalogue, nullptr))
            folder.AddFound(*row.entry, row.graph, std::move(row.values));
        built = static_cast<size_t>(folder.GetChildCount());
    };

    size_t passed = 0;
    const auto plainRun = [&]
    {
        CString title = criteria.m_strGraph;
        title.Trim();
        title.MakeUpper();
        CString sqlText = criteria.m_strSQLSearch;
        sqlText.Trim();
        sqlText.MakeUpper();
        passed = 0;
        for (const auto& entry : catalogue)
        {
            if (!entry->m_strTitle.Q().contains(title.Q(), Qt::CaseInsensitive))
                continue;
            for (const auto& [key, sql] : entry->m_mapSQLByRelease)
                if (sql.Q().contains(sqlText.Q(), Qt::CaseInsensitive))
                    ++passed;
        }
    };
    double search = 1e100;
    double plain = 1e100;
    for (int run = -1; run < kRuns; ++run)
    {
        const double searchSeconds = Timed(searchRun);
        const double plainSeconds = Timed(plainRun);
        if (run < 0)
            continue;
        search = std::min(search, searchSeconds);
        plain = std::min(plain, plainSeconds);
    }
    g_sink = passed;
    if (built != passed || built == 0)
    {
        std::fprintf(stderr, "graph_search: the folder has %zu rows, the plain loop passed %zu\n", built, passed);
        return 1;
    }
    std::printf("graph_search: %d entries x %d variants, %zu rows; search %.4f s, plain %.4f s\n", kEntries, kVariants,
                built, search, plain);
    std::printf("ratio %.3f\n", search / plain);
    return 0;
}
