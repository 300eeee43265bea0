#pragma once
// What the report openers of the explorer list share: the collection texts a report
// definition carries, the program's shut-down state and the hand-over of a definition.
#include "CString.h"

#include <memory>

class CFolder;
class CFolderCollection;
class CMainFrameLink;
class CVantrelQueryDefinition;
class IVantrelWindow;

// library + "/" + collection name + "(" + release + ")".
CString CollectionListText(const CFolderCollection& collection);
// library + "/" + output name for an analysis output table or index row; empty otherwise.
CString AnalysisOutputText(const CFolderCollection& collection);
// The collection folder itself, or the owning collection of a report or user-defined
// report row; null for other folders and for report rows without a collection.
CFolderCollection* OwningCollection(CFolder* folder);
// Either of the main window's two closing flags is set.
bool IsProgramShuttingDown();
// The frame opens the definition at once while reports are generated, else it is posted
// to it from the list's window. False (the definition discarded) when the post fails.
bool HandReportToFrame(CMainFrameLink* frame, IVantrelWindow* list, std::unique_ptr<CVantrelQueryDefinition> definition);
