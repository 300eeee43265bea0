// find_list: the find pane's new search of a list (its hits cleared, every cached cell of
// every column matched by the pane's rule, the hits kept by the list, the first shown) over
// a real owner-data list control (1200 x 800, offscreen) whose data manager holds 100,000
// cached rows x 20 columns; every tenth row holds the find text in one cell, in another
// case than typed. Baseline: the same rule (case-insensitive "contains") over the same
// cached texts in a plain loop that collects (row, column) pairs. Each side its best of
// five; both must find the same 10,000 cells. Prints "ratio <x>" (find / loop), or no
// ratio and exits 1 when the hits differ.
#include "BenchFolders.h"
#include "BenchOwnerList.h"
#include "ListFind.h"
#include "MessageCore.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
constexpr long kRows = 100000;
constexpr int kColumns = 20;
constexpr int kHitEvery = 10;
constexpr int kRuns = 5;
constexpr const char* kTyped = "needle";

class FindListBenchManager : public BenchListManager
{
public:
    explicit FindListBenchManager(CVantrelQueryDefinition* definition) : BenchListManager(definition, kRows, kColumns)
    {
        CCachedRowBuilder builder;
        for (long row = 0; row < kRows; ++row)
        {
            for (int column = 0; column < kColumns; ++column)
            {
                QString text =
                    column == 0 ? QString::number(row) : QString("JOB%1 value %2 of *BATCH").arg(row % 977).arg(column);
                if (row % kHitEvery == 0 && column == 1 + static_cast<int>(row / kHitEvery) % (kColumns - 1))
                    text = QString("QZDA NEEDLE %1").arg(row);
                builder.Append(QStringView(text));
            }
            builder.EndRow(kColumns);
        }
        std::vector<CCachedRow> built = builder.TakeRows();
        for (long row = 0; row < kRows; ++row)
            m_mapRowCache.emplace(row, std::move(built[static_cast<size_t>(row)]));
    }
    // Every row is cached already: the list's paints ask for nothing more.
    void PrepareCache(long, long, BOOL, BOOL, BOOL) override {}
};

using Hits = std::vector<std::pair<int, int>>;

Hits PaneHits(CVirtualListCtrl& list)
{
    Hits hits;
    for (const auto& hit : list.GetFindHits())
        hits.emplace_back(hit.m_nRow, hit.m_nColumn);
    return hits;
}

Hits LoopHits(const CODBCDataManager& manager, const QString& typed)
{
    Hits hits;
    for (const auto& [row, values] : manager.m_mapRowCache)
        for (size_t column = 0; column < values.size(); ++column)
            if (values.View(column).contains(typed, Qt::CaseInsensitive))
                hits.emplace_back(static_cast<int>(row), static_cast<int>(column));
    return hits;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders;
    if (!folders.IsReady())
        return 2;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::InitializeMessageCore();
    CVirtualList::DisableThousands();

    CVantrelQueryDefinition definition("", "", "", "");
    FindListBenchManager manager(&definition);
    BenchDialogHost host;
    CVirtualListCtrl list;
    if (!BenchMakeOwnerList(host, list, manager, "find_list", kRows, kColumns, 90))
        return 1;

    const FindRules::Options options;
    const QString typed = QString(kTyped);
    double findBest = 1e9;
    double loopBest = 1e9;
    Hits found;
    Hits looped;
    for (int run = 0; run < kRuns; ++run)
    {
        findBest = std::min(findBest, BenchSeconds(
                                          [&]
                                          {
                                              list.ClearFindState(FALSE, FALSE);
                                              list.GetFindHits().clear();
                                              CollectListHits(list, list, 0, kColumns, kTyped, options);
                                              if (!list.GetFindHits().empty())
                                                  list.GoToFindResult(0);
                                          }));
        found = PaneHits(list);
        loopBest = std::min(loopBest, BenchSeconds([&] { looped = LoopHits(manager, typed); }));
    }
    std::printf("rows %ld columns %d hits %zu\n", kRows, kColumns, found.size());
    std::printf("find %.4f s\nloop %.4f s\n", findBest, loopBest);
    int rc = 0;
    if (found != looped || found.size() != static_cast<size_t>(kRows / kHitEvery))
    {
        std::fprintf(stderr, "find_list: the find has %zu hits, the loop %zu\n", found.size(), looped.size());
        rc = 1;
    }
    else if (list.GetFindIndex() != 0)
    {
        std::fprintf(stderr, "find_list: the first hit is not the list's current one\n");
        rc = 1;
    }
    if (rc == 0)
        std::printf("ratio %.2f\n", findBest / loopBest);
    list.SetDataManager(nullptr);
    host.DestroyWindow();
    return rc;
}
