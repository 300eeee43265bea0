#include "FolderIconTable.h"

#include "FoldersResourceIds.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// A block of folder types with icons of their own: its first type and one id per type.
struct IconBlock
{
    int first;
    std::vector<int> ids;
};

// Count copies of one id.
std::vector<int> Repeat(int id, int count)
{
    return std::vector<int>(static_cast<size_t>(count), id);
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> ids;
    for (const std::vector<int>& part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

constexpr int kLib = IDI_FOLDER_LIBRARY;
constexpr int kCol = IDI_FOLDER_COLLECTION;
constexpr int kTables = IDI_FOLDER_TABLES;
constexpr int kReport = IDI_FOLDER_REPORT;
constexpr int kGraph = IDI_FOLDER_GRAPH;
constexpr int kSection = IDI_FOLDER_SECTION;
constexpr int kComponent = IDI_FOLDER_COMPONENT;
constexpr int kHost = IDI_FOLDER_HOST_OBJECTS;
constexpr int kJobs = IDI_FOLDER_JOBS;
constexpr int kDisk = IDI_FOLDER_DISK;
constexpr int kSql = IDI_FOLDER_SQL;
constexpr int kTrace = IDI_FOLDER_TRACE;
constexpr int kRequests = IDI_FOLDER_REQUESTS;
constexpr int kHistory = IDI_FOLDER_HISTORY;
constexpr int kMonitor = IDI_FOLDER_MONITOR;
constexpr int kDefault = IDI_FOLDER_DEFAULT;
// The sub-root, section and report trio of the component roots.
const std::vector<int> kRootTrio = {kComponent, kSection, kReport};

std::vector<IconBlock> Blocks()
{
    return {
        // The generic folders: libraries most of all; 34 has no icon of its own.
        {0, Join({Repeat(kLib, 5),
                  {kMonitor, kSection, kReport, kGraph, kJobs, kCol},
                  Repeat(kLib, 10),
                  {kTables, kTables, kReport, kGraph},
                  Repeat(kLib, 9),
                  {kDefault},
                  Repeat(kLib, 10),
                  Repeat(kCol, 20),
                  Repeat(kSection, 10),
                  Repeat(kLib, 20),
                  Repeat(kReport, 13),
                  {kGraph}})},
        {200, Join({Repeat(kTables, 5), Repeat(kSql, 5), Repeat(kReport, 5)})},
        {230, Join({kRootTrio, {kHost}})},
        {260, Join({Repeat(kJobs, 5), Repeat(kTrace, 4)})},
        {290, Repeat(kDisk, 4)},
        {305, Repeat(kSql, 3)},
        {320, Join({Repeat(kJobs, 4), Repeat(kRequests, 4)})},
        {350, Repeat(kHost, 4)},
        {380, Repeat(kTrace, 7)},
        {410, Join({Repeat(kHost, 12), Repeat(kTables, 15), Repeat(kSql, 14)})},
        {460, Join({Repeat(kDisk, 5),
                    {kCol, kCol, IDI_FOLDER_INTERVALS, kCol, kCol, kCol, kCol, IDI_FOLDER_MONITOR},
                    Repeat(kCol, 21),
                    Repeat(kGraph, 15),
                    Repeat(kReport, 14)})},
        {600, Join({Repeat(kLib, 15), Repeat(kCol, 6)})},
        {650, Join({Repeat(kLib, 11), Repeat(kTables, 10)})},
        {700, {kSql, kSql}},
        {750, Join({Repeat(kHistory, 12), Repeat(kRequests, 12), Repeat(kHost, 13)})},
        {800, Repeat(kJobs, 8)},
        {850, Join({{IDI_FOLDER_BROWSER}, Repeat(kGraph, 9), Repeat(kReport, 9)})},
        {900, Repeat(kHost, 3)},
        {920, kRootTrio},
        {940, kRootTrio},
    };
}
} // namespace

std::vector<int>& CFolderIconTable::Table()
{
    static std::vector<int> table;
    return table;
}

void CFolderIconTable::PadFolderIconTable(int size)
{
    std::vector<int>& table = Table();
    while (static_cast<int>(table.size()) < size)
        table.push_back(IDI_FOLDER_DEFAULT);
}

void CFolderIconTable::BuildFolderIconTable()
{
    std::vector<int>& table = Table();
    for (const IconBlock& block : Blocks())
    {
        PadFolderIconTable(block.first);
        table.insert(table.end(), block.ids.begin(), block.ids.end());
    }
}

const std::vector<int>& CFolderIconTable::GetFolderIconTable()
{
    if (Table().empty())
        BuildFolderIconTable();
    return Table();
}

const std::vector<int>& CFolderIconTable::GetOwnFolderIcons()
{
    // Bookmarks root, window group and bookmark; saved reports; session history root,
    // a session or report file and its entries; scheduled tasks and a task; the job-wait, JVM,
    // temporary-storage, Fenzor memory and watcher folders'.
    static const std::vector<int> icons = {
        IDI_FOLDER_BOOKMARKS,      IDI_FOLDER_BOOKMARK_GROUP, IDI_FOLDER_BOOKMARK,       IDI_FOLDER_SAVED_REPORTS,
        IDI_FOLDER_SESSION,        IDI_FOLDER_SESSION_ENTRY,  IDI_FOLDER_SESSIONS,       IDI_FOLDER_SCHEDULED,
        IDI_FOLDER_SCHEDULED_TASK, IDI_FOLDER_VK_LIBRARIES,   IDI_FOLDER_VK_MONITORS,    IDI_FOLDER_VK_ACTIVE_JOBS,
        IDI_FOLDER_VK_OBJECTS,     IDI_FOLDER_VK_TABLES,      IDI_FOLDER_VK_DEFINITIONS, IDI_FOLDER_VK_DEFINITION,
        IDI_FOLDER_VK_REPOSITORY,  IDI_FOLDER_VK_USER_REPORT, IDI_FOLDER_VK_ROOT,        IDI_FOLDER_VK_LIBRARY,
        IDI_FOLDER_VK_COLLECTION,  IDI_FOLDER_VK_SQL_TABLE,   IDI_FOLDER_VK_SQL_INDEX,   IDI_FOLDER_JV_ROOT,
        IDI_FOLDER_JV_LIBRARIES,   IDI_FOLDER_JV_LIBRARY,     IDI_FOLDER_JV_COLLECTION,  IDI_FOLDER_TS_ROOT,
        IDI_FOLDER_TS_LIBRARIES,   IDI_FOLDER_TS_LIBRARY,     IDI_FOLDER_TS_COLLECTION,  IDI_FOLDER_FZ_ROOT,
        IDI_FOLDER_FZ_LIBRARY,     IDI_FOLDER_FZ_COLLECTION,  IDI_FOLDER_CM_ROOT,        IDI_FOLDER_CM_LIBRARIES,
        IDI_FOLDER_CM_LIBRARY,     IDI_FOLDER_CM_COLLECTION};
    return icons;
}

int CFolderIconTable::GetImage(int tablePosition, int ownIcon)
{
    if (ownIcon <= 0)
        return tablePosition;
    const std::vector<int>& own = GetOwnFolderIcons();
    const auto found = std::find(own.begin(), own.end(), ownIcon);
    return found == own.end() ? tablePosition
                              : static_cast<int>(GetFolderIconTable().size()) + static_cast<int>(found - own.begin());
}

int CFolderIconTable::GetFolderIcon(int folderType)
{
    const std::vector<int>& table = GetFolderIconTable();
    return folderType >= 0 && folderType < static_cast<int>(table.size()) ? table[static_cast<size_t>(folderType)]
                                                                          : static_cast<int>(IDI_FOLDER_DEFAULT);
}
