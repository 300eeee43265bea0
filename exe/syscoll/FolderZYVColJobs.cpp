#include "FolderZYVCol.h"

namespace
{
constexpr const char* kSummaryCategory = "SUM";
constexpr const char* kJobIntervalsGraph = "120";
} // namespace

bool CFolderZYVCol::GraphJobIntervals()
{
    return GraphJobs(nullptr, GetOwnerWindow(), kSummaryCategory, kJobIntervalsGraph);
}
