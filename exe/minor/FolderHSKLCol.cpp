#include "FolderHSKLCol.h"

#include "FolderSection.h"
#include "MinorIds.h"

#include <vector>

IMPLEMENT_DYNAMIC(CFolderHSKLCol, CFolderCollection)

namespace
{
// The watcher's graphs of a job: its intervals, and the applications by processor.
constexpr const char* kJobIntervalsGraph = "20";
constexpr const char* kAllJobsGraph = "1";
} // namespace

CFolderHSKLCol::CFolderHSKLCol(CFolder* parent, const CString& month, const CString& library, bool active)
    : CFolderCollection(parent, library, month)
{
    SetFolderType(kFolderType);
    SetComponentType(kComponentType, CString());
    SetActive(active);
}

BOOL CFolderHSKLCol::BuildList()
{
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, MinorIds::kWatcherCategory);
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddOutputFilesSection();
    AddUserDefinedReports();
    return TRUE;
}

void CFolderHSKLCol::GraphJobSummary(const CString&)
{
    GraphJobs(nullptr, GetOwnerWindow(), MinorIds::kWatcherCategory, kJobIntervalsGraph);
}

void CFolderHSKLCol::GraphAllJobs()
{
    GraphJobs(nullptr, GetOwnerWindow(), MinorIds::kWatcherCategory, kAllJobsGraph);
}

void CFolderHSKLCol::SearchCollection(const CString&, int, const CString&)
{
    NotImplemented();
}
