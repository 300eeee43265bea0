#include "GraphViewRules.h"

#include "ComponentTypes.h"
#include "ControlMessages.h"
#include "HostNames.h"
#include "WindowScrollBars.h"
#include "NumberText.h"
#include "Quoting.h"
#include "TextHelpers.h"

#include <algorithm>
#include <numeric>

namespace graphview
{
namespace
{
CString Num(long long value)
{
    CString text;
    text.Format("%lld", value);
    return text;
}

std::vector<CString> SplitComma(const CString& text)
{
    std::vector<CString> parts;
    if (text.IsEmpty())
        return parts;
    int start = 0;
    for (;;)
    {
        const int comma = text.Find(',', start);
        parts.push_back(comma < 0 ? text.Mid(start) : text.Mid(start, comma - start));
        if (comma < 0)
            return parts;
        start = comma + 1;
    }
}
} // namespace

BOOL BuildResortSQL(CString sql, const CString& columns, BOOL ascending, const CString& filterWhere, CString& result,
                    CString& error)
{
    if (sql.Find(';') >= 0)
    {
        sql.TrimRight();
        if (sql.Right(1) == ";")
            sql = sql.Left(sql.GetLength() - 1);
        if (sql.Find(';') >= 0)
        {
            error = "This option does not support queries that contain multiple SQL statements (separated by "
                    "semicolons.)  First remove the extra SQL statements and remove the semicolons and rerun the query "
                    "in order to use this option.";
            return FALSE;
        }
    }
    const int filter = sql.Find("GUI_FILTER ");
    const int marker = sql.Find("--ENDWITH");
    if (marker < 1)
        sql = filter == -1 ? "SELECT * FROM (" + sql + ") " : sql.Left(filter);
    else if (filter == -1)
        sql = sql.Left(marker) + "\r\n--ENDWITH\r\nSELECT * FROM (" + sql.Mid(marker + 9) + ") ";
    else
        sql = sql.Left(filter);
    sql += " GUI_FILTER ";
    if (!filterWhere.IsEmpty())
        sql += "WHERE " + filterWhere;
    CString list = columns;
    list.Replace(",", " + ");
    sql += " ORDER BY (" + list + ") ";
    sql += ascending ? " ASC" : " DESC";
    result = sql;
    return TRUE;
}

int ScrollTarget(int code, int position, int count, int page, int trackPosition)
{
    int p = position;
    switch (code)
    {
    case SB_LINEUP:
        p = std::max(p - 1, 1);
        break;
    case SB_LINEDOWN:
        p = std::min(p, count - page) + 1;
        break;
    case SB_PAGEUP:
        p = p - page < 2 ? 1 : p - page;
        break;
    case SB_PAGEDOWN:
        p += page;
        if (p > count - page)
            p = count - page + 1;
        break;
    case SB_THUMBPOSITION:
        p = trackPosition;
        break;
    case SB_TOP:
        p = 1;
        break;
    case SB_BOTTOM:
        p = count - page + 1;
        break;
    default:
        break;
    }
    // A page larger than the records gives positions below 1; the first record is shown.
    return std::max(p, 1);
}

int PageTarget(PageMove move, int position, int b, int n)
{
    switch (move)
    {
    case PageMove::First:
        return 1;
    case PageMove::Previous:
        return std::max(position - b, 1);
    case PageMove::Next:
        return std::max(std::min(position + b, n - b + 1), 1);
    case PageMove::Last:
        return std::max(n - b + 1, 1);
    }
    return 1;
}

CString BarsText(long offset, long first, long last, long total)
{
    return "Bars " + Num(std::max(offset + first, 1L)) + " - " + Num(std::min(offset + last, total)) + " of " +
           Num(total);
}

CString RangeFilterText(const CString& start, const CString& end, BOOL notBetween)
{
    CString a = start;
    CString b = end;
    a.Replace("'", "''");
    b.Replace("'", "''");
    return CString(notBetween ? " INTENDSTR NOT BETWEEN '" : " INTENDSTR BETWEEN '") + a + "' AND '" + b + "' ";
}

CString SelectionText(const std::vector<int>& bars, const std::vector<double>& values, int zoomStart, int zoomEnd,
                      BOOL zoomed)
{
    CString text;
    if (zoomed && zoomStart >= 0 && zoomEnd >= 0)
        text = "Zoom: " + Num(zoomStart + 1) + "-" + Num(zoomEnd + 1) + "  ";
    if (bars.empty())
        text += "No selection";
    else if (bars.size() == 1)
        text += "Sel: " + Num(bars.front() + 1) + "  ";
    else
    {
        const int first = bars.front() + 1;
        const int last = bars.back() + 1;
        text += "Sel: " + Num(first) + "-" + Num(last) + " Cnt: " + Num(last - first + 1) + "  ";
    }
    if (!values.empty())
    {
        const double sum = std::accumulate(values.begin(), values.end(), 0.0);
        text += "Avg: " + FormatDouble(sum / static_cast<double>(values.size()), 2) + " Sum: " + FormatDouble(sum, 2);
    }
    return text;
}

BOOL MoveThresholdValue(UINT key, double threshold, CString& y2Max, double& result)
{
    double factor = 0;
    switch (key)
    {
    case 106:
        factor = 0.05;
        break;
    case 107:
        factor = 0.01;
        break;
    case 109:
        factor = -0.01;
        break;
    case 111:
        factor = -0.05;
        break;
    default:
        return FALSE;
    }
    // An unset threshold starts at 50, and the step is taken from there.
    double t = threshold < 0 ? 50 : threshold;
    const double maximum = atof(y2Max.ToStdString().c_str());
    const double m = maximum == 0 ? 2 * t : maximum;
    t += m * factor;
    if (t > maximum && !y2Max.IsEmpty())
        y2Max = FormatDouble(t + 1, 2);
    result = t;
    return TRUE;
}

int WheelBarsPerPage(int bars, int count, double fraction, int delta, int minZoomBars)
{
    const int span = std::max(bars, count);
    const int step = static_cast<int>(span * fraction);
    int n = delta > 0 ? bars + step : bars - step;
    if (n > span)
        return span;
    return std::max(n, minZoomBars);
}

CString PrepareTipText(const CString& text, int maxChars)
{
    int maximum = maxChars <= 0 ? 1000 : std::min(maxChars, 5000);
    CString shown = text;
    shown.Replace(" - ", "\r\n - ");
    if (shown.GetLength() > maximum)
        shown = shown.Left(maximum - 10) + "<truncated";
    return shown;
}

CString FlagsLine(const CString& value)
{
    static const struct
    {
        char letter;
        const char* text;
    } kFlags[] = {{'P', "PRIMARY THREAD, "}, {'S', "SECONDARY THREAD, "}, {'T', "SYSTEM TASK, "},
                  {'W', "WAIT OBJECT, "},    {'H', "HOLDER, "},           {'B', "CURRENT WAIT, "},
                  {'M', "SQL STATEMENT, "},  {'C', "SQL CLIENT JOB, "},   {'Q', "QRO HASH, "}};
    CString line = "\r\nFlags: ";
    for (const auto& flag : kFlags)
        if (value.Find(flag.letter) >= 0)
            line += flag.text;
    return line.Left(line.GetLength() - 2);
}

CString SpanLine(long long microseconds)
{
    if (microseconds <= 0)
        return CString();
    const double us = static_cast<double>(microseconds);
    if (microseconds > 86400000000LL)
        return "\r\nTIP: Time: " + FormatDouble(us / 86400000000.0, 2) + " days";
    if (microseconds > 3600000000LL)
        return "\r\nTIP: Time: " + FormatDouble(us / 3600000000.0, 2) + " hours";
    if (microseconds > 60000000LL)
        return "\r\nTIP: Time: " + FormatDouble(us / 60000000.0, 2) + " minutes";
    return "\r\nTIP: Time: " + FormatDouble(us / 1000000.0, 2) + " seconds";
}

CString SelectionsLines(const CString& names, const CString& values, long recordCount, BOOL rankings)
{
    const std::vector<CString> n = SplitComma(names);
    const std::vector<CString> v = SplitComma(values);
    const size_t count = n.size();
    if (count == 0 || count != v.size() || (static_cast<long>(count) == recordCount && rankings))
        return CString();
    CString text = count <= 5 ? CString("\r\nSelections: \r\n")
                              : "\r\nFirst 5 selections (of " + Num(static_cast<long long>(count)) + "): \r\n";
    for (size_t i = 0; i < std::min<size_t>(count, 5); ++i)
    {
        text += "  " + n[i];
        if (v[i] != n[i])
            text += "    " + v[i];
        text += "\r\n";
    }
    return text;
}

CString QuotedDistinctList(const std::vector<CString>& texts)
{
    std::vector<CString> seen;
    CString list;
    for (CString text : texts)
    {
        text.Trim();
        if (text.IsEmpty() || std::find(seen.begin(), seen.end(), text) != seen.end())
            continue;
        seen.push_back(text);
        list += (list.IsEmpty() ? CString() : CString(", ")) + SqlLiteral(text);
    }
    return list;
}

LoadStateText ChooseLoadStateText(const LoadState& s)
{
    LoadStateText out;
    out.abnormal = s.stopped || !s.connected || s.error || s.reconnecting || s.moving;
    static const char* kMoving = "MOVING OR COPYING REPORT TO NEW DATA VIEWER.  PLEASE WAIT...";
    if (s.stopped || !s.connected || s.invalidCursor || s.reconnecting || s.error)
    {
        if (s.moving)
            out.text = kMoving;
        else if (s.reconnecting)
            out.text = "RECONNECTING TO Halvos.  THIS MAY TAKE A MINUTE.PLEASE WAIT...";
        else if (s.connected && s.invalidCursor)
            out.text = "INVALID CURSOR STATE!  This could be a lost connection or Vantrel error.  Press F10 to "
                       "reconnect and refresh the view.";
        else if (s.connected)
        {
            out.text = s.messageLines;
            out.messageLines = true;
        }
        else
            out.text = "CONNECTION LOST!  Press F10 to attempt to reconnect and refresh the view.";
        return out;
    }
    if (s.moving)
        out.text = kMoving;
    else if (s.canceling)
        out.text = "Canceling started at: " + s.cancelStarted +
                   "\r\nSome SQL statements may not cancel in a timely manner.  \r\nTo pursue, note the "
                   "function/view name, job name and provide the VK/CS data to Halvos support.";
    else if (s.reconnected)
        out.text = "Successfully reconnected.  Refresh the view to display results.";
    else if (s.fetching)
        out.text = "Fetching data, please wait.  If connection has been LOST, it may take a minute to reestablish "
                   "connection.";
    else if (s.loadingCache)
        out.text = "Loading fetched data into the GUI's cache, please wait...";
    else if (s.calculating)
        out.text = "Calculating record positions for flattened style graph, please wait...";
    else if (!s.ownStatus.IsEmpty())
        out.text = s.ownStatus;
    else if (s.editMode)
        out.text = s.comparisonPane ? "Select the desired alternate view in order to display a comparison graph."
                                    : "Edit the SQL statement above or double click the legend to modify the graph "
                                      "settings.  Press F5 to run the report.";
    else if (s.displayCanceled)
        out.text = "Display of this graph has been canceled by the user.";
    else if (s.running)
    {
        out.text = "The query behind this graph is running, please wait...";
        out.situations = true;
    }
    else if (s.initializing && !s.resultReady)
        out.text = "Initializing graph...";
    else if (!s.windowEnabled)
        out.text = "The graph is being loaded from the SQL statement results, please wait... (Window DISABLED)";
    else if (!s.hasY1OrStacked)
    {
        out.text = "The graph definition for this graph is incorrect.  There are no Primary Y1 axis fields included "
                   "in the definition.";
        out.red = true;
    }
    else if (!s.resultReady)
        out.text = "Loading graph...";
    else if (!s.connectionRecord || s.connecting)
        out.text = "Connecting to Halvos, please wait.  If connection has been LOST, it may take a minute to "
                   "reestablish connection.";
    else if (s.resultColumns)
    {
        out.text = s.pageHasRows ? "Unable to open graph" : "No data found";
        out.red = true;
    }
    else
        out.text = "Preparing to fetch data...";
    return out;
}

CString SituationsStatement(int componentType, const CString& memberOverride)
{
    CString table;
    CString filter;
    if (componentType == 1)
        table = "QAZKMVKANL_DTL_<<MBRNAME>>";
    else if (componentType == 5)
    {
        table = "QAZKMCSANL_<<MBRNAME>>";
        filter = " WHERE ID NOT IN(11, 12) ";
    }
    else
        return CString();
    if (!memberOverride.IsEmpty())
    {
        // The override comes from a column description: only a plain host name enters the statement.
        if (!IsValidObjectName(memberOverride, false))
            return CString();
        table.Replace("<<MBRNAME>>", memberOverride);
    }
    return "SELECT ID, SUM(TOTAL) AS TOTAL FROM (<<UNIONSTART>>SELECT ID, COUNT(DISTINCT INTERVAL) AS TOTAL FROM "
           "<<LIBNAME>>/" +
           table + filter + " GROUP BY ID HAVING COUNT(DISTINCT INTERVAL) > 0 <<UNIONEND>>) X GROUP BY ID ORDER BY ID";
}

RelatedCollection RelatedCollectionOf(const CString& count, const CString& collection, const CString& release,
                                      const CString& flags, bool allowed, const CString& defaultRelease)
{
    RelatedCollection related;
    if (!allowed || TextToInt(CString(count).Trim()) < 1)
        return related;
    related.present = true;
    related.flags = CString(flags).Trim();
    CString vrm = CString(release).Trim();
    // "V7R5M0" gives the digits at its second, fourth and sixth places.
    related.release = vrm.GetLength() == 6 ? CString(vrm.Mid(1, 1) + vrm.Mid(3, 1) + vrm.Mid(5, 1)) : defaultRelease;
    const int slash = collection.Find('/');
    related.library = (slash >= 0 ? collection.Left(slash) : CString(collection)).Trim().MakeUpper();
    related.collection = (slash >= 0 ? collection.Mid(slash + 1) : CString()).Trim().MakeUpper();
    return related;
}

CString RelatedComponentCode(int kind)
{
    static const char* const kCodes[] = {"CS", "VK", "QX", "GV"};
    return kind >= 0 && kind < 4 ? CString(kCodes[kind]) : CString();
}

CString OwnReportsCode(int componentType, const std::array<RelatedCollection, 4>& related, const CString& category)
{
    return category == "CPS" && related[0].present ? CString("GH") : GetComponentCode(componentType);
}

bool NeedsOwnReportsMenu(int componentType, const std::array<RelatedCollection, 4>& related, const CString& category)
{
    const bool cs = related[0].present;
    const bool vk = related[1].present;
    const bool others = related[2].present || related[3].present;
    if (componentType == 5)
        return (category == "CPS" && cs) || vk || others;
    if (componentType == 1)
        return cs || others;
    return false;
}
} // namespace graphview
