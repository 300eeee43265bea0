#pragma once
// Turns the wait-bucket templates of a graph definition's field lists into concrete series:
// one field per bucket or per wait of interest, the CPU parts of buckets 1 and 2, captions,
// colours and hatch patterns from the bucket list, reserved buckets dropped, and the labels
// of the response-time histograms put into the legend texts.
#include "CString.h"
#include "GraphField.h"
#include "Win32Types.h"

#include <vector>

class CVantrelGraphDefinition;
class CVantrelQueryDefinition;
class CVirtualDataManager;
class IVantrelWindow;
struct CWaitBucketList;

// FALSE without a graph definition; else the Y1, Y2 and flyover lists are expanded in turn.
BOOL ExpandBucketGraphFields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph, bool rebuild,
                             const CString& bucketCode, const CString& mapVersion);
// One list; true when it was processed.
bool ExpandBucketFieldList(std::vector<CGraphField>& fields, CVantrelQueryDefinition& definition,
                           CVantrelGraphDefinition& graph, bool rebuild, const CString& mapVersion);
// Rebuilds the graph's Y1 list from the waits of interest after the template of its first field.
void AddWaitsOfInterestFields(IVantrelWindow* owner, CVantrelGraphDefinition& graph, const CWaitBucketList* buckets,
                              bool cpuSplit, bool queueSplit, const CString& bucketNumber, bool jobWaitDefinition);
// Captions the result columns that hold bucket metrics; FALSE without a manager.
BOOL SetBucketSeriesCaptions(const CWaitBucketList* buckets, CVirtualDataManager* manager);
