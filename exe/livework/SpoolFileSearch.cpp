#include "SpoolFileSearch.h"

#include "OutputQueueSearch.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <utility>

namespace
{
// The texts in the order of the statement's conditions, the title and the bookmark: the
// column each filters, its bookmark key and the member.
struct SpoolCriterion
{
    const char* column;
    const char* key;
    CString SpoolFileFilter::*value;
};
const SpoolCriterion kCriteria[] = {
    {"OUTPUT_QUEUE_NAME", "outq", &SpoolFileFilter::outputQueue},
    {"OUTPUT_QUEUE_LIBRARY_NAME", "lib", &SpoolFileFilter::library},
    {"SPOOLED_FILE_NAME", "splf", &SpoolFileFilter::spoolFile},
    {"USER_NAME", "user", &SpoolFileFilter::user},
    {"USER_DATA", "userdata", &SpoolFileFilter::userData},
    {"JOBNAME", "job", &SpoolFileFilter::jobName},
    {"JOBUSER", "jobuser", &SpoolFileFilter::jobUser},
    {"JOBNBR", "jobnbr", &SpoolFileFilter::jobNumber},
};
// The title and the bookmark name the user before the spooled file.
constexpr size_t kTitleOrder[] = {0, 1, 3, 4, 2, 5, 6, 7};

void TakeCurrentUser(SpoolFileFilter& filter, const CString& currentUser)
{
    if ((filter.user == "*CURRENT" || filter.user == "*") && !currentUser.IsEmpty())
        filter.user = currentUser;
}
} // namespace

SpoolFileFilter ReadSpoolFileFilter()
{
    using namespace SpoolFileKeys;
    SpoolFileFilter filter;
    filter.outputQueue = CVantrelPreferences::GetString(kOutputQueue, "");
    filter.library = CVantrelPreferences::GetString(kLibrary, "");
    filter.spoolFile = CVantrelPreferences::GetString(kSpoolFile, "");
    filter.user = CVantrelPreferences::GetString(kUser, "*CURRENT");
    filter.userData = CVantrelPreferences::GetString(kUserData, "");
    filter.jobName = CVantrelPreferences::GetString(kJobName, "");
    filter.jobUser = CVantrelPreferences::GetString(kJobUser, "");
    filter.jobNumber = CVantrelPreferences::GetString(kJobNumber, "");
    filter.lastDay = CVantrelPreferences::GetInt(kLast24, 1) != 0;
    return filter;
}

CString CheckSpoolFileFilter(SpoolFileFilter& filter, int& focus)
{
    for (const SpoolCriterion& criterion : kCriteria)
        TrimUpper(filter.*criterion.value);
    if (filter.user.IsEmpty())
        filter.user = "*CURRENT";
    // The queue and its library follow the output-queue search's rules.
    OutputQueueFilter queue{filter.outputQueue, filter.library};
    const CString error = CheckOutputQueueFilter(queue, focus);
    filter.outputQueue = queue.name;
    filter.library = queue.library;
    return error;
}

CString SpoolFileStatement(SpoolFileFilter filter, const CString& currentUser, const CString& orderBy)
{
    CString sql = "SELECT Y.* FROM (SELECT X.*, SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS JOBNAME, "
                  "SUBSTR(JOB_NAME, 8, INSTR(JOB_NAME, '/', 8) - 8 ) AS JOBUSER,  \r\n"
                  "LEFT(JOB_NAME, 6) AS JOBNBR FROM QSYS2/OUTPUT_QUEUE_ENTRIES X) Y WHERE 1=1 \r\n";
    TakeCurrentUser(filter, currentUser);
    for (const SpoolCriterion& criterion : kCriteria)
        sql += BuildFilterCondition(criterion.column, filter.*criterion.value);
    if (filter.lastDay)
        sql += "AND CREATE_TIMESTAMP >= CURRENT TIMESTAMP - 1 DAY ";
    return sql + " order by " + orderBy;
}

CString SpoolFileReportDescription(SpoolFileFilter filter, const CString& currentUser)
{
    TakeCurrentUser(filter, currentUser);
    CString description = "Spool files report ";
    for (const size_t i : kTitleOrder)
        if (const CString& value = filter.*kCriteria[i].value; !value.IsEmpty())
            description += value + " ";
    if (filter.lastDay)
        description += "last 24 hours";
    return description;
}

CString SpoolFileBookmark(const CString& system, const SpoolFileFilter& filter, CString& description)
{
    CString text = "type=CVantrelWRKSPLFPane,sys=" + system;
    description = "Spool files Pane - " + system;
    for (const size_t i : kTitleOrder)
    {
        const CString& value = filter.*kCriteria[i].value;
        text += CString(",") + kCriteria[i].key + "=" + value;
        if (value != "*ALL")
            description += CString(", ") + kCriteria[i].key + "=" + value;
    }
    return text + ",last24=" + (filter.lastDay ? "1" : "0");
}
