// owner_list: a real owner-data list control (1200 x 800, offscreen) over a data manager
// of 10,000,000 rows x 8 columns that fills its cache windows from 1,000 prepared rows
// (row r is prepared row r mod 1000 with r in column 0) under the managers' one cache
// rule. The walk: 10,000 thumb positions from the top to the last page, then page-down
// through the last 100,000 rows. Each step sets the scroll bar and answers what a paint
// asks (the cache hint, the text of every visible cell) without pixels; 200 steps are
// painted for real. A step's cells are read as a paint reads them, through the list's
// model, each a view of the cached row's characters. Baseline: the same cells copied from
// the array into one reused buffer, with no fill per cell. Both sides check every cell
// text against its prepared row inside their timed walks. Prints "ratio <x>" (list /
// array), each side its best of three walks, "ratio_cells" (the list's cell texts alone
// against the copy of the same steps' cells), and the list's split: painted steps, cell
// texts, cache fills; prints no ratio and exits 1
// when a requested row lies outside its step's rows and the 4-row hint margin, when the
// cache outgrows MaxCacheSize and one fetch window, or when a text differs.
#include "BenchFolders.h"
#include "BenchOwnerList.h"
#include "ListCtrlModel.h"
#include "ListCtrlView.h"
#include "MessageCore.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr long kRows = 10000000;
constexpr int kColumns = 8;
constexpr int kPrepared = 1000;
constexpr int kThumbSteps = 10000;
constexpr long kPagedRows = 100000;
constexpr int kPaintedSteps = 200;
constexpr int kHintMargin = 4;
// The list layer's display buffer.
constexpr int kCellBuffer = 1024;

volatile long long g_benchSink = 0;

struct PreparedRows
{
    std::vector<std::array<QString, kColumns>> texts;
    std::vector<std::array<QByteArray, kColumns>> bytes;
    PreparedRows() : texts(kPrepared), bytes(kPrepared)
    {
        for (int row = 0; row < kPrepared; ++row)
        {
            auto& cells = texts[static_cast<size_t>(row)];
            cells[1] = QString("JOB%1").arg(row, 4, 10, QChar('0'));
            cells[2] = QString("USER%1").arg(row % 37);
            cells[3] = QString::number(row * 17 % 1000);
            cells[4] = QString::number(row * 0.25, 'f', 2);
            cells[5] = QString("2026-12-%1-10.00.00.000000").arg(row % 28 + 1, 2, 10, QChar('0'));
            cells[6] = QString("*%1").arg(row % 2 ? "BATCH" : "INTER");
            cells[7] = QString("Text of prepared row %1").arg(row);
            for (int column = 1; column < kColumns; ++column)
                bytes[static_cast<size_t>(row)][static_cast<size_t>(column)] =
                    cells[static_cast<size_t>(column)].toUtf8();
        }
    }
};

// The rows a step shows; every request is checked against them.
struct StepRows
{
    int first = 0;
    int last = -1;
    // The step was painted for real, not read cell by cell.
    bool painted = false;
};

class OwnerListBenchManager : public BenchListManager
{
public:
    OwnerListBenchManager(CVantrelQueryDefinition* definition, const PreparedRows& rows, const StepRows& step)
        : BenchListManager(definition, kRows, kColumns), m_rows(rows), m_step(step)
    {
    }
    void PrepareCache(long first, long last, BOOL, BOOL, BOOL) override
    {
        if (first < m_step.first - kHintMargin || last - 1 > m_step.last || first > last)
            ++m_nOutside;
        TrimCacheBeforeFetch(first, last);
        // One builder for every fill, as the manager's own fetch keeps one, and the rows
        // it lacks found and stored as that fetch finds and stores them.
        CCachedRowBuilder& builder = m_builder;
        FindRowsToFill(first, std::min<long>(last, kRows), false, m_places);
        for (const CRowCachePlace& place : m_places)
        {
            const long row = place.row;
            // From bytes, as the manager's fill reads its bound buffers.
            const auto& cells = m_rows.bytes[static_cast<size_t>(row % kPrepared)];
            char number[24];
            const char* end = std::to_chars(number, number + sizeof number, row).ptr;
            builder.AppendAscii(number, static_cast<size_t>(end - number));
            for (int column = 1; column < kColumns; ++column)
            {
                const QByteArray& text = cells[static_cast<size_t>(column)];
                builder.AppendAscii(text.constData(), static_cast<size_t>(text.size()));
            }
            builder.EndRow(kColumns);
        }
        std::vector<CCachedRow> built = builder.TakeRows();
        StoreFilledRows(m_places, built);
        m_nLargestWindow = std::max(m_nLargestWindow, last - first);
        m_nMostCached = std::max(m_nMostCached, static_cast<long>(m_mapRowCache.size()));
    }
    long m_nOutside = 0;
    long m_nLargestWindow = 0;
    long m_nMostCached = 0;

private:
    const PreparedRows& m_rows;
    const StepRows& m_step;
    CCachedRowBuilder m_builder;
    std::vector<CRowCachePlace> m_places;
};

// Display requests outside the step's rows are counted, by either path.
class OwnerListBenchCtrl : public CVirtualListCtrl
{
public:
    explicit OwnerListBenchCtrl(const StepRows& step) : m_step(step) {}
    BOOL OnNotifyOwnerData(NMHDR* pHeader, LRESULT* pResult) override
    {
        if (pHeader && pHeader->code == LVN_GETDISPINFO)
        {
            const int row = reinterpret_cast<NMLVDISPINFO*>(pHeader)->item.iItem;
            if (row < m_step.first || row > m_step.last)
                ++m_nOutside;
        }
        return CVirtualListCtrl::OnNotifyOwnerData(pHeader, pResult);
    }
    // The display requests the list's model asks of the list without a notification.
    bool ListCellText(int row, int column, QString& text) override
    {
        const bool answered = CVirtualListCtrl::ListCellText(row, column, text);
        if (answered && (row < m_step.first || row > m_step.last))
            ++m_nOutside;
        return answered;
    }
    long m_nOutside = 0;

private:
    const StepRows& m_step;
};

// A tenth of the walk with "--short", for a quick look.
std::vector<int> WalkTops(int pageRows, int divisor)
{
    std::vector<int> tops;
    const long lastTop = kRows - pageRows;
    const int thumbSteps = kThumbSteps / divisor;
    for (int step = 0; step < thumbSteps; ++step)
        tops.push_back(static_cast<int>(static_cast<long long>(lastTop) * step / (thumbSteps - 1)));
    for (long top = kRows - kPagedRows / divisor; top <= lastTop; top += pageRows)
        tops.push_back(static_cast<int>(top));
    return tops;
}

struct ListWalk
{
    double seconds = 0;
    // Of which the steps painted for real, the cell texts and the cache hints (the fills).
    double paintSeconds = 0;
    double cellSeconds = 0;
    double fetchSeconds = 0;
    std::vector<StepRows> ranges;
    long differing = 0;
};

ListWalk WalkList(OwnerListBenchCtrl& list, StepRows& step, const std::vector<int>& tops, const PreparedRows& rows)
{
    ListWalk walk;
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    auto* model = static_cast<ListCtrlModel*>(view->model());
    QScrollBar* bar = view->verticalScrollBar();
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); };
    QString storage;
    const int paintEvery = std::max<int>(1, static_cast<int>(tops.size()) / kPaintedSteps);
    const auto start = std::chrono::steady_clock::now();
    for (size_t index = 0; index < tops.size(); ++index)
    {
        bar->setValue(tops[index]);
        step.first = view->rowAt(0);
        step.last = view->rowAt(view->viewport()->height() - 1);
        if (step.last < 0)
            step.last = kRows - 1;
        step.painted = index % static_cast<size_t>(paintEvery) == 0;
        walk.ranges.push_back(step);
        if (step.painted)
        {
            const auto painted = std::chrono::steady_clock::now();
            view->viewport()->repaint();
            walk.paintSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - painted).count();
            continue;
        }
        const auto fetched = Clock::now();
        NMLVCACHEHINT hint;
        hint.hdr.code = LVN_ODCACHEHINT;
        hint.iFrom = step.first;
        hint.iTo = step.last;
        list.NotifyParent(hint.hdr);
        walk.fetchSeconds += since(fetched);
        const auto read = Clock::now();
        for (int row = step.first; row <= step.last; ++row)
        {
            const auto& cells = rows.texts[static_cast<size_t>(row % kPrepared)];
            for (int column = 0; column < kColumns; ++column)
            {
                const QStringView text = model->CellView(row, column, storage);
                const bool same = column == 0 ? text.toLong() == row : text == cells[static_cast<size_t>(column)];
                walk.differing += same ? 0 : 1;
            }
        }
        // As the view's paint ends.
        model->CellsDone();
        walk.cellSeconds += since(read);
    }
    walk.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return walk;
}

struct ArrayWalk
{
    double seconds = 0;
    // Of which the steps the list read cell by cell.
    double cellSeconds = 0;
    long differing = 0;
};

// Each copied cell is checked against its prepared text, as the list's cells are; the
// steps the list read cell by cell are timed apart from the ones it painted.
ArrayWalk WalkArray(const std::vector<StepRows>& ranges, const PreparedRows& rows)
{
    ArrayWalk walk;
    long long sink = 0;
    // One buffer for every cell, as a paint reuses its text buffer.
    char buffer[kCellBuffer];
    for (const bool painted : {false, true})
    {
        const auto start = std::chrono::steady_clock::now();
        for (const StepRows& range : ranges)
        {
            if (range.painted != painted)
                continue;
            for (int row = range.first; row <= range.last; ++row)
            {
                const auto& cells = rows.bytes[static_cast<size_t>(row % kPrepared)];
                for (int column = 0; column < kColumns; ++column)
                {
                    bool same = false;
                    if (column == 0)
                    {
                        *std::to_chars(buffer, buffer + kCellBuffer - 1, row).ptr = '\0';
                        same = std::strtol(buffer, nullptr, 10) == row;
                    }
                    else
                    {
                        const QByteArray& text = cells[static_cast<size_t>(column)];
                        const size_t length = std::min<size_t>(text.size(), kCellBuffer - 1);
                        std::memcpy(buffer, text.constData(), length);
                        buffer[length] = '\0';
                        same = std::strcmp(buffer, text.constData()) == 0;
                    }
                    walk.differing += same ? 0 : 1;
                    sink += buffer[0];
                }
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        walk.seconds += seconds;
        if (!painted)
            walk.cellSeconds = seconds;
    }
    g_benchSink = sink;
    return walk;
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

    const PreparedRows rows;
    // Until the walk begins, the set-up's paints may ask for any row.
    StepRows step{0, static_cast<int>(kRows - 1)};
    CVantrelQueryDefinition definition("", "", "", "");
    OwnerListBenchManager manager(&definition, rows, step);

    BenchDialogHost host;
    OwnerListBenchCtrl list(step);
    // Bound as the owner-data list of its manager, without a connection to run on.
    if (!BenchMakeOwnerList(host, list, manager, "owner_list", kRows, kColumns, 140))
        return 1;
    list.UpdateVisibleColumns();

    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    if (view->model()->rowCount() != kRows)
    {
        std::fprintf(stderr, "owner_list: the list holds %d rows\n", view->model()->rowCount());
        return 1;
    }
    const int rowHeight = std::max(1, view->rowHeight(0));
    const int pageRows = std::max(1, view->viewport()->height() / rowHeight);
    const bool shortWalk = argc > 1 && std::strcmp(argv[1], "--short") == 0;
    const std::vector<int> tops = WalkTops(pageRows, shortWalk ? 10 : 1);

    double listBest = 1e9;
    double paintOfBest = 0;
    double cellsOfBest = 0;
    double fetchOfBest = 0;
    double arrayBest = 1e9;
    double arrayCellsBest = 1e9;
    long differing = 0;
    for (int run = 0; run < 3; ++run)
    {
        manager.FreeCacheRows(-1, -1);
        list.ResetCacheHint();
        const ListWalk walk = WalkList(list, step, tops, rows);
        differing += walk.differing;
        if (walk.seconds < listBest)
        {
            paintOfBest = walk.paintSeconds;
            cellsOfBest = walk.cellSeconds;
            fetchOfBest = walk.fetchSeconds;
        }
        listBest = std::min(listBest, walk.seconds);
        const ArrayWalk array = WalkArray(walk.ranges, rows);
        differing += array.differing;
        arrayBest = std::min(arrayBest, array.seconds);
        arrayCellsBest = std::min(arrayCellsBest, array.cellSeconds);
    }
    const long cacheLimit = CVirtualDataManager::MaxCacheSize + std::max<long>(manager.m_nLargestWindow, 200);
    std::printf("rows %ld columns %d steps %zu rows-per-page %d\n", kRows, kColumns, tops.size(), pageRows);
    std::printf("list %.3f s\narray %.4f s (of which the steps read cell by cell %.4f s)\n", listBest, arrayBest,
                arrayCellsBest);
    std::printf("split paint %.3f s cells %.3f s fetch %.3f s\n", paintOfBest, cellsOfBest, fetchOfBest);
    std::printf("most cached %ld (limit %ld)\n", manager.m_nMostCached, cacheLimit);
    int rc = 0;
    if (manager.m_nOutside + list.m_nOutside > 0)
    {
        std::fprintf(stderr, "owner_list: %ld hints and %ld cell requests outside their step's rows\n",
                     manager.m_nOutside, list.m_nOutside);
        rc = 1;
    }
    if (manager.m_nMostCached > cacheLimit)
    {
        std::fprintf(stderr, "owner_list: the cache held %ld rows\n", manager.m_nMostCached);
        rc = 1;
    }
    if (differing > 0)
    {
        std::fprintf(stderr, "owner_list: %ld cell texts differ\n", differing);
        rc = 1;
    }
    // A walk that went wrong gives no figure. ratio_cells: the list's cell texts alone
    // against copying the same steps' cells.
    if (rc == 0)
        std::printf("ratio_cells %.2f\nratio %.2f\n", cellsOfBest / arrayCellsBest, listBest / arrayBest);
    list.SetDataManager(nullptr);
    host.DestroyWindow();
    return rc;
}
