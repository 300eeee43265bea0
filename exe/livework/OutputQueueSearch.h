#pragma once
// The output-queue search: what the output-queues pane checks and saves, and the statement
// over the host's output-queue view that the pane's table view and the explorer's output-queue
// list both run.
#include "CString.h"

struct OutputQueueFilter
{
    CString name;
    CString library;
};

// The preference keys of the search.
namespace OutputQueueKeys
{
inline constexpr const char* kSystem = "CVantrelWRKOUTQPane_m_strSystemName";
inline constexpr const char* kName = "CVantrelWRKOUTQPane_m_strName";
inline constexpr const char* kLibrary = "CVantrelWRKOUTQPane_m_strLibrary";
// Only the report title reads it: no control sets it.
inline constexpr const char* kLast24 = "CVantrelWRKOUTQPane_m_iLast24";
} // namespace OutputQueueKeys

// Control ids of the pane that its checks name.
inline constexpr int IDC_OUTQPANE_NAME = 4217;
inline constexpr int IDC_OUTQPANE_LIBRARY = 4176;

// The search as the pane saved it.
OutputQueueFilter ReadOutputQueueFilter();

// Trims and upper-cases both values, blank ones "*ALL"; then empty when they can be saved,
// else the reason and, in focus, the control it names. Each must be "*ALL", a name or a
// name with one "*" at its end.
CString CheckOutputQueueFilter(OutputQueueFilter& filter, int& focus);

// The queues of the view, filtered by name and library, each "*" a wildcard.
CString OutputQueueStatement(const OutputQueueFilter& filter, const CString& orderBy);

// "Output queues report ", the library and the name as searched ("%" for "*", nothing for
// "*ALL"), each followed by a blank, then "last 24 hours" when asked.
CString OutputQueueReportDescription(const OutputQueueFilter& filter, bool last24);

// The pane's bookmark text, with its description.
CString OutputQueueBookmark(const CString& system, const OutputQueueFilter& filter, CString& description);
