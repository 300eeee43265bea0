#include "ActiveJobsSearch.h"

#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <cstdlib>
#include <iterator>

namespace
{
const char* const kPerspectiveNames[] = {"BASIC",     "DETAILED", "CPU", "IOS",       "INTERACTIVE",
                                         "TMPSTG",    "LOCKS",    "SQL", "SQLCLIENT", "SQLCURSORS",
                                         "SQLSERVER", "ADVANCED", "JVM"};
static_assert(std::size(kPerspectiveNames) == kActiveJobsPerspectiveCount);

// The three job types, each padded to ten, as an older release stored "all types".
constexpr const char* kPaddedAllTypes = "*ACTIVE   *OUTQ     *JOBQ     ";

bool IsSqlPerspective(int perspective)
{
    return perspective >= 7 && perspective <= 11;
}

// The threshold when the whole text is a number above 0.
bool PositiveNumber(const CString& text, double& value)
{
    const std::string digits = CString(text).Trim().ToStdString();
    if (digits.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(digits.c_str(), &end);
    return end && *end == '\0' && value > 0;
}

CString NumberLiteral(double value)
{
    return CString::Formatted("%.15g", value);
}

// Equal to the name, or LIKE it with "*" as "%" for a generic one.
CString NameCondition(const char* column, CString value)
{
    if (value.Find('*') >= 0)
    {
        value.Replace("*", "%");
        return CString(" AND ") + column + " LIKE " + SqlLiteral(value);
    }
    return CString(" AND ") + column + " = " + SqlLiteral(value);
}

bool Given(const CString& value)
{
    return !value.IsEmpty() && value != "*ALL";
}
} // namespace

CString ActiveJobsPerspectiveName(int perspective)
{
    if (perspective < 0 || perspective >= kActiveJobsPerspectiveCount)
        return CString();
    return kPerspectiveNames[perspective];
}

ActiveJobsCriteria ReadActiveJobsCriteria()
{
    namespace K = ActiveJobsKeys;
    const ActiveJobsCriteria defaults;
    ActiveJobsCriteria c;
    c.jobName = CVantrelPreferences::GetString(K::kJobName, defaults.jobName);
    c.jobUser = CVantrelPreferences::GetString(K::kJobUser, "");
    c.jobNumber = CVantrelPreferences::GetString(K::kJobNumber, "");
    c.currentUser = CVantrelPreferences::GetString(K::kCurrentUser, "");
    c.jobType = CVantrelPreferences::GetString(K::kJobType, defaults.jobType);
    if (c.jobType == kPaddedAllTypes)
        c.jobType = "*ALL";
    c.jobStatus = CVantrelPreferences::GetString(K::kJobStatus, "");
    c.subsystem = CVantrelPreferences::GetString(K::kSubsystem, "");
    c.minimumCpu = CVantrelPreferences::GetString(K::kMinimumCpu, "");
    c.minimumIo = CVantrelPreferences::GetString(K::kMinimumIo, "");
    c.sqlText = CVantrelPreferences::GetString(K::kSqlText, "");
    c.graph = CVantrelPreferences::GetInt(K::kGraph, 0);
    c.resultsInViewer = CVantrelPreferences::GetInt(K::kResultsInViewer, 0) != 0;
    c.perspective = CVantrelPreferences::GetInt(K::kPerspective, defaults.perspective);
    c.countJobs = CVantrelPreferences::GetInt(K::kCount, 1) != 0;
    return c;
}

void SaveActiveJobsCriteria(const CString& system, const ActiveJobsCriteria& c)
{
    namespace K = ActiveJobsKeys;
    const std::pair<const char*, const CString*> texts[] = {
        {K::kSystem, &system},         {K::kJobName, &c.jobName},         {K::kJobUser, &c.jobUser},
        {K::kJobNumber, &c.jobNumber}, {K::kCurrentUser, &c.currentUser}, {K::kJobType, &c.jobType},
        {K::kJobStatus, &c.jobStatus}, {K::kSubsystem, &c.subsystem},     {K::kMinimumCpu, &c.minimumCpu},
        {K::kMinimumIo, &c.minimumIo}, {K::kSqlText, &c.sqlText},
    };
    for (const auto& [key, value] : texts)
        CVantrelPreferences::SetString(key, *value, TRUE);
    const std::pair<const char*, int> numbers[] = {{K::kGraph, c.graph},
                                                   {K::kResultsInViewer, c.resultsInViewer ? 1 : 0},
                                                   {K::kPerspective, c.perspective},
                                                   {K::kCount, c.countJobs ? 1 : 0}};
    for (const auto& [key, value] : numbers)
        CVantrelPreferences::SetInt(key, value, TRUE);
}

void NormalizeActiveJobsCriteria(ActiveJobsCriteria& c)
{
    for (CString* value : {&c.jobName, &c.jobUser, &c.jobNumber, &c.currentUser, &c.jobType, &c.jobStatus, &c.subsystem,
                           &c.minimumCpu, &c.minimumIo})
        TrimUpper(*value);
    for (CString* value : {&c.jobName, &c.jobUser, &c.jobNumber, &c.jobType})
        if (value->IsEmpty())
            *value = "*ALL";
}

ActiveJobsControlState ActiveJobsControlsFor(const CString& jobType, int perspective)
{
    const bool active = jobType == "*ACTIVE";
    const bool jvm = perspective == kActiveJobsJvmPerspective;
    ActiveJobsControlState state;
    state.activeFilters = active && !jvm;
    state.jobStatus = jobType != "*JOBQ" && jobType != "*OUTQ" && !jvm;
    state.activeOnly = active;
    state.sqlText = IsSqlPerspective(perspective);
    return state;
}

CString ActiveJobsParameterList(const ActiveJobsCriteria& c)
{
    CString list;
    if (c.jobName != "*ALL")
        list += "JOB_NAME_FILTER => " + SqlLiteral(c.jobName) + ", ";
    // Only a named current user goes to the host; a blank one filters nothing.
    if (Given(c.currentUser))
        list += "CURRENT_USER_LIST_FILTER => " + SqlLiteral(c.currentUser) + ", ";
    if (!c.subsystem.IsEmpty())
        list += "SUBSYSTEM_LIST_FILTER => " + SqlLiteral(c.subsystem) + ", ";
    list += c.perspective == 0   ? "DETAILED_INFO => 'NONE', "
            : c.perspective == 1 ? "DETAILED_INFO => 'QTEMP', "
                                 : "DETAILED_INFO => 'ALL', ";
    return list + "RESET_STATISTICS => 'NO'";
}

CString ActiveJobsFilterList(const ActiveJobsCriteria& c)
{
    CString list = "1=1";
    if (!c.jobStatus.IsEmpty())
        list += " AND JOB_STATUS = " + SqlLiteral(c.jobStatus);
    double threshold = 0;
    if (PositiveNumber(c.minimumCpu, threshold))
        list += " AND ELAPSED_CPU_PERCENTAGE >= " + NumberLiteral(threshold);
    if (PositiveNumber(c.minimumIo, threshold))
        list += " AND ELAPSED_TOTAL_DISK_IO_COUNT >= " + NumberLiteral(threshold);
    if (IsSqlPerspective(c.perspective) && !c.sqlText.IsEmpty())
        list += " AND SQL_STATEMENT_TEXT LIKE " + SqlLiteral("%" + c.sqlText + "%");
    if (Given(c.jobUser))
        list += NameCondition("JBUSER", c.jobUser);
    if (Given(c.jobNumber))
        list += " AND JBNBR = " + SqlLiteral(c.jobNumber);
    return list;
}

CString ActiveJobsReportSql(const CString& entrySql, const ActiveJobsCriteria& criteria, bool graph)
{
    CString sql = entrySql;
    sql.Replace("<<PARMLIST>>", ActiveJobsParameterList(criteria));
    sql.Replace("<<ACTIVEJOBFILTERS>>", ActiveJobsFilterList(criteria));
    if (!graph)
        sql.Replace("<<SORTY1FIELDS>>", criteria.perspective == kActiveJobsJvmPerspective ? "ACCUM_GC_TIME" : "ETCPU");
    return sql;
}

CString ActiveJobsReportTitle(const CString& caption, const CString& parameters, const CString& jobName)
{
    CString shown = parameters;
    shown.Replace("<<JOB_NAME_FILTER>>", jobName);
    for (const char* fragment :
         {"CURRENT_USER_LIST_FILTER => '', ", "CURRENT_USER_LIST_FILTER => '*ALL', ", "DETAILED_INFO => 'ALL', ",
          "DETAILED_INFO => 'QTEMP', ", "DETAILED_INFO => 'NONE', ", "RESET_STATISTICS => 'NO'"})
        shown.Replace(fragment, "");
    return caption + " - " + shown;
}

CString ActiveJobsBookmark(const CString& system, const ActiveJobsCriteria& c, CString& description)
{
    description = "Active jobs - " + system + " " + c.jobName;
    if (c.jobUser != "*ALL")
        description += "/" + c.jobUser;
    if (c.jobNumber != "*ALL")
        description += "/" + c.jobNumber;
    if (!c.jobType.IsEmpty())
        description += " " + c.jobType;
    if (Given(c.jobStatus))
        description += " " + c.jobStatus;
    if (Given(c.currentUser))
        description += ", curuser=" + c.currentUser;
    if (Given(c.subsystem))
        description += ", sbs=" + c.subsystem;
    if (c.perspective != 1)
        description += CString::Formatted(", perspective=%d", c.perspective);
    if (c.graph != 0)
        description += CString::Formatted(", graph=%d", c.graph);
    return "type=CVantrelWRKACTJOBPane,sys=" + system + ",job=" + c.jobName + ",jobuser=" + c.jobUser +
           ",jobnbr=" + c.jobNumber + ",curuser=" + c.currentUser + ",status=" + c.jobType +
           ",activestatus=" + c.jobStatus + ",sbs=" + c.subsystem + ",minCPU=" + c.minimumCpu +
           ",minIO=" + c.minimumIo +
           CString::Formatted(",perspective=%d,graph=%d,resultsDV=%d,count=%d", c.perspective, c.graph,
                              c.resultsInViewer ? 1 : 0, c.countJobs ? 1 : 0);
}
