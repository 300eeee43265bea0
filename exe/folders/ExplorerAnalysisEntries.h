#pragma once
// The collections an analysis started from the explorer tree or list runs on: each one's
// entry of library, name and release, and the time span over all of them.
#include "CString.h"

#include <vector>

class CFolder;
class CFolderCollection;
class CWnd;
class IVantrelWindow;

struct AnalysisSelection
{
    std::vector<CString> entries;
    CString earliestStart;
    CString latestEnd;
};

// The collection a row stands for: a section row stands for its parent collection.
CFolderCollection* AnalysisCollectionOf(CFolder* folder);

// Library and name, each padded or cut to 10, then the release: for a numbered analysis cut
// to 3 and the whole entry upper-cased, for the analysis chooser as it stands.
CString AnalysisEntry(const CString& library, const CString& collection, const CString& release, bool numbered);

// Adds the collection: its entry, and its start and end to the span (compared as texts; an
// empty start or end changes nothing).
void AddToAnalysisSelection(AnalysisSelection& selection, const CString& library, const CString& collection,
                            const CString& release, const CString& start, const CString& end, bool numbered);

// Each folder in order makes its disk collection's summary tables on its host; a null folder
// ends the walk and other folders are passed over.
void SummarizeDiskCollections(const std::vector<CFolder*>& folders);

// Schedules the server library's summary of the newest collection of the library, or of a
// collection's (a section's) library, through the scheduling dialog over the parent; nothing
// without a system, library and component code, or when the dialog says "Immediate".
void ScheduleDefaultAnalysis(CFolder& folder, CWnd* parent);

// A job row analyses its JVM; any other row says over the owner that the option is for JVM
// jobs only. TRUE when the analysis was queued.
BOOL AnalyzeJobJVM(CFolder* folder, IVantrelWindow* owner);
