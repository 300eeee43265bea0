#pragma once
// The trace wizards' selection pages that a later part of the program supplies (machine
// instructions, events, jobs, tasks, programs): it registers a maker per page class name
// at start, and the sheets add the pages made in their own order. A sheet skips a page
// with no maker, and a next rule naming one keeps the user on the page it came from.
#include "CString.h"

#include <functional>

class CVantrelWizPage;

struct TracePageMaker
{
    unsigned int templateId = 0;
    std::function<CVantrelWizPage*()> make;
};

// The page classes the definition wizard takes from makers.
namespace TracePages
{
constexpr const char* kDfnMIOptions = "CPexDfnWizMIOptions";
constexpr const char* kDfnMISelection = "CPexDfnWizMISelection";
constexpr const char* kDfnEventSelection = "CPexDfnWizEventSelection";
constexpr const char* kDfnJobSelection = "CPexDfnWizJobSelection";
constexpr const char* kDfnTaskSelection = "CPexDfnWizTaskSelection";
constexpr const char* kDfnPgmSelection = "CPexDfnWizPgmSelection";
// The page classes the collection wizard takes from makers.
constexpr const char* kColEvents = "CPexWizCollectionEvents";
constexpr const char* kColTraceOptions = "CPexWizCollectionTraceOptions";
constexpr const char* kColJobSelection = "CPexWizCollectionJobSelection";
constexpr const char* kColTaskSelection = "CPexWizCollectionTaskSelection";
constexpr const char* kColPgmSelection = "CPexWizCollectionPgmSelection";
constexpr const char* kNotAvailable = "This page is not available yet.";
} // namespace TracePages

void RegisterTracePageMaker(const CString& className, TracePageMaker maker);
void RemoveTracePageMaker(const CString& className);
// Null when nothing registered the class.
const TracePageMaker* FindTracePageMaker(const CString& className);
