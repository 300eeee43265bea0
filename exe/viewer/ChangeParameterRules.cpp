#include "ChangeParameterRules.h"

#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
constexpr std::array kSystemMarkers = {
    "<<SQLTABLENAME>>",   "<<ZYVINTERVALSUMFILE>>", "<<UNIONSTART>>",      "<<UNIONEND>>",
    "<<JOINTYPE>>",       "<<SQLTABLEARRAY>>",      "<<ASPFILTERING>>",    "<<GENJOBFILTERING>>",
    "<<SELJOBFILTERING>>", "<<LIBNAME>>",           "<<MBRNAME>>",         "<<OBJNAME>>",
    "<<OBJVALUE>>",       "<<OBJVALUEVALUE>>",      "<<OBJNAMEVALUE>>",    "<<POBJSELECTION>>",
    "<<OBJGRPBYFIELD>>",  "<<OBJHAVINGFIELD>>",     "<<GENJOBPARMSCHANGED>>", "<<JOBGRPTYPE>>",
    "<<OBJSELECTION>>",   "<<SYSNAME>>",            "<<TIMERANGEX>>",      "<<TIMERANGEXDESC>>",
    "<<TIMERANGEGRPBY>>", "<<SQLTABLEFILTERS>>",    "<<TASKCOUNT>>",       "<<DSTYPEDESCS>>",
    "<<PARMLIST>>",       "<<ACTIVEJOBFILTERS>>",   "<<ALTFIELDLIST>>",    "<<WBMETRIC>>",
    "<<SORTY1FIELDS>>",   "<<DISKSORTY1FIELDS>>",   "<<TIMEFILTER>>",      "<<MINDTETIM>>",
    "<<MAXDTETIM>>"};
constexpr std::array kSystemPrefixes = {"<<UNIONSELECTION_", "<<IN_", "<<NSTACK"};

bool IsTimestamp(const CString& value)
{
    if (value.GetLength() != 26)
        return false;
    for (int i : {4, 7, 10})
        if (value[i] != '-')
            return false;
    for (int i : {13, 16, 19})
        if (value[i] != '.')
            return false;
    return true;
}

bool InRange(const CString& value, int low, int high)
{
    const int number = TextToLong(value);
    return number >= low && number <= high;
}

struct ValueCheck
{
    // The markers the check applies to; empty for every marker but the exceptions.
    std::vector<const char*> markers;
    std::vector<const char*> exceptions;
    bool (*passes)(const CString& value);
    const char* message;
};

const std::vector<ValueCheck>& ValueChecks()
{
    static const std::vector<ValueCheck> checks = {
        {{},
         {"<<STACKEDNAME>>", "<<MULTICOL>>", "<<GRAPHHISTASC>>"},
         [](const CString& v) { return !v.IsEmpty(); },
         " parameter cannot be blank."},
        {{"<<BUCKETNUM>>"},
         {},
         [](const CString& v) { return v.GetLength() == 2 && InRange(v, 1, 32); },
         " parameter must be between 01-32 and entered with a leading zero."},
        {{"<<GENJOBLEN>>", "<<GENJOBSTART>>"},
         {},
         [](const CString& v) { return InRange(v, 1, 10); },
         " parameter must be between 1-10."},
        {{"<<USERMINDTETIM>>", "<<USERMAXDTETIM>>"},
         {},
         IsTimestamp,
         " parameter must be 26 characters in ISO format (example: 2016-04-27-11.35.17.779000)."},
        {{"<<GRAPHHISTASC>>"},
         {},
         [](const CString& v) { return v == "ASC" || v == "DESC" || v.IsEmpty(); },
         " parameter must be ASC or DESC or blank"},
    };
    return checks;
}

bool Names(const std::vector<const char*>& markers, const CString& marker)
{
    return std::any_of(markers.begin(), markers.end(), [&marker](const char* m) { return marker == m; });
}

} // namespace

bool IsSystemParameter(const CString& marker)
{
    if (std::any_of(kSystemMarkers.begin(), kSystemMarkers.end(), [&marker](const char* m) { return marker == m; }))
        return true;
    return std::any_of(kSystemPrefixes.begin(), kSystemPrefixes.end(),
                       [&marker](const char* prefix) { return marker.Find(prefix) == 0; });
}

std::vector<CString> ListChangeableParameters(const CString& sql, bool addGenericJob)
{
    const CString text = StripSQLComments(sql);
    std::vector<CString> markers;
    const auto listed = [&markers](const CString& marker)
    { return std::find(markers.begin(), markers.end(), marker) != markers.end(); };
    int position = 0;
    while (true)
    {
        const int start = text.Find("<<", position);
        if (start < 0)
            break;
        const int end = text.Find(">>", start + 2);
        if (end < 0)
            break;
        const CString marker = text.Mid(start, end + 2 - start);
        if (!IsSystemParameter(marker) && !listed(marker) &&
            static_cast<int>(markers.size()) < kMaxChangeableParameters)
            markers.push_back(marker);
        position = end;
    }
    if (addGenericJob && !listed("<<GENJOBSTART>>") && !listed("<<GENJOBLEN>>"))
    {
        markers.push_back("<<GENJOBSTART>>");
        markers.push_back("<<GENJOBLEN>>");
    }
    return markers;
}

CString CheckParameterValue(const CString& marker, CString value)
{
    value.TrimRight();
    for (const ValueCheck& check : ValueChecks())
    {
        const bool applies = check.markers.empty() ? !Names(check.exceptions, marker) : Names(check.markers, marker);
        if (applies && !check.passes(value))
            return check.message;
    }
    return CString();
}

CString JoinBrowseSelection(const std::vector<CString>& values, bool numeric)
{
    CString text;
    for (const CString& value : values)
    {
        if (!text.IsEmpty())
            text += ", ";
        // Values chosen from rows keep their apostrophes inside the literal.
        text += numeric ? value : SqlLiteral(value);
    }
    return text;
}

int BrowseComponentType(const CString& sql, int current)
{
    const std::pair<const char*, int> kinds[] = {{"QAYPE", 0}, {"QAPM", 5}, {"QAPYVK", 1}, {"QAPYQX", 7}};
    for (const auto& [file, type] : kinds)
        if (sql.Find(file) >= 0)
            return type;
    return current;
}
