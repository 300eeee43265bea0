#pragma once
// The graph view's arithmetic and texts as pure functions: statement rewrites, scroll and
// page targets, the range, position and selection texts, the threshold keys and the
// load-state text of a view that cannot draw yet. The view only applies them.
#include "CString.h"
#include "Win32Types.h"

#include <array>
#include <vector>

namespace graphview
{
// The report statement re-sorted by several columns ("A,B"); FALSE with the error text
// when the statement holds more than one statement.
BOOL BuildResortSQL(CString sql, const CString& columns, BOOL ascending, const CString& filterWhere, CString& result,
                    CString& error);

// The position a scroll request moves to (Windows scroll-bar codes); never below 1.
int ScrollTarget(int code, int position, int count, int page, int trackPosition);

enum class PageMove
{
    First,
    Previous,
    Next,
    Last
};
// The position of a page command; b the bars per page in effect, n the record count.
int PageTarget(PageMove move, int position, int b, int n);

// "Bars f - l of t" from the row offset, the page's first and last records and the total.
CString BarsText(long offset, long first, long last, long total);

// " INTENDSTR BETWEEN '…' AND '…' " (NOT BETWEEN with notBetween), quotes doubled.
CString RangeFilterText(const CString& start, const CString& end, BOOL notBetween);

// The selection text: zoom range (when zoomed), the selected bars (0-based, sorted) and
// the mean and sum of the values collected.
CString SelectionText(const std::vector<int>& bars, const std::vector<double>& values, int zoomStart, int zoomEnd,
                      BOOL zoomed);

// The threshold after a numeric-pad key (106 *, 107 +, 109 -, 111 /); y2Max is the Y2
// maximum-scale text, which a threshold above it raises. FALSE for other keys.
BOOL MoveThresholdValue(UINT key, double threshold, CString& y2Max, double& result);

// Ctrl+wheel: the new bars per page.
int WheelBarsPerPage(int bars, int count, double fraction, int delta, int minZoomBars);

// The flyover text as the tooltip shows it: cut to the maximum (0 or below counts as
// 1000, above 5000 as 5000) with room kept for the line breaks put before each " - ".
CString PrepareTipText(const CString& text, int maxChars);
// "Flags: …" of a FLAGS value, as appended to a flyover body.
CString FlagsLine(const CString& value);
// "TIP: Time: " line of a span in microseconds; "" for 0 or below.
CString SpanLine(long long microseconds);
// The selections part of a flyover from the group names and values (comma lists).
CString SelectionsLines(const CString& names, const CString& values, long recordCount, BOOL rankings);

// The objects of the selected rows as the drill-down's group list: the distinct non-empty
// texts in their first order, each an SQL literal, joined by ", ".
CString QuotedDistinctList(const std::vector<CString>& texts);

// What a graph view paints while its graph cannot be drawn.
struct LoadState
{
    bool stopped = false;
    bool connected = true;
    bool invalidCursor = false;
    bool reconnecting = false;
    bool error = false;
    bool moving = false;
    bool canceling = false;
    bool reconnected = false;
    bool fetching = false;
    bool loadingCache = false;
    bool calculating = false;
    CString ownStatus;
    bool editMode = false;
    bool comparisonPane = false;
    bool displayCanceled = false;
    bool running = false;
    bool initializing = false;
    bool windowEnabled = true;
    bool hasY1OrStacked = true;
    bool resultReady = false;
    bool connectionRecord = true;
    bool connecting = false;
    bool resultColumns = false;
    bool pageHasRows = false;
    CString cancelStarted;
    CString messageLines;
};
struct LoadStateText
{
    CString text;
    // Left-aligned in the error colour.
    bool abnormal = false;
    // The text (after the frame title) in the error colour.
    bool red = false;
    // The text is the data manager's message lines, drawn in their colours.
    bool messageLines = false;
    // The situations panel goes below the text.
    bool situations = false;
};
LoadStateText ChooseLoadStateText(const LoadState& state);

// The situations statement of a job-wait (1) or system-collection (5) report; "" when the
// member name override is not an ordinary host name (the statement is not sent then).
CString SituationsStatement(int componentType, const CString& memberOverride);

// A collection of another component that a row names: its HASxx count, its xxCOL text
// ("library/collection"), its xxVRM release and its xxFLAGS text.
struct RelatedCollection
{
    bool present = false;
    CString library;
    CString collection;
    // Three digits ("750").
    CString release;
    CString flags;
};
// The related collection of a row's texts; allowed is the report's leave to link that
// component, defaultRelease the three digits an empty release becomes.
RelatedCollection RelatedCollectionOf(const CString& count, const CString& collection, const CString& release,
                                      const CString& flags, bool allowed, const CString& defaultRelease);
// The component code of a related kind (0 system collection, 1 job-wait, 2 disk-wait,
// 3 trace): the row's column prefix and the submenu's title prefix.
CString RelatedComponentCode(int kind);
// The code of a report's own reports in its menu: "GH" for a graph-history report (category
// "CPS") whose row names a system collection, else the component's code.
CString OwnReportsCode(int componentType, const std::array<RelatedCollection, 4>& related, const CString& category);
// A system-collection or job-wait report puts its own reports into a submenu of their own
// when the row names a collection of another component beside them, and a graph-history
// report when its row names a system collection.
bool NeedsOwnReportsMenu(int componentType, const std::array<RelatedCollection, 4>& related, const CString& category);
} // namespace graphview
