#pragma once
// Descriptions of host codes from the local catalogues: the user-interface database
// LOCAL_VANTREL_UI and the SITUATIONS tables of the components' databases. Codes reach
// the queries only as parameter values. Each code costs one query per run: answers are
// cached until ClearLookupCaches (a failed query is asked again after a while). Any
// thread; the queries run on the calling thread.
#include "CString.h"

#include <functional>
#include <vector>

class CLookupCache;
class CODBCConnection;
class IVantrelWindow;

struct JobNameEntry
{
    CString m_strName; // a job name, a name with "*" or a mask with "__"
    CString m_strShortDesc;
    CString m_strDesc;
};

struct ServerJobEntry
{
    CString m_strSrvName;
    CString m_strToStart;
    CString m_strToEnd;
    CString m_strProduct;
    CString m_strSrvType;
    CString m_strSrvDesc;
    CString m_strJobDesc;
    CString m_strSbs;
    CString m_strJob; // a job name, a name with "*" or a mask with "___"
    CString m_strDefaultVal;
    CString m_strPort;
};

// The description of a code, "" when unknown; owner owns the query's data manager.
// The release of a bucket is three digits such as "730"; buckets are kept per release.
CString LookupBucketDescription(const CString& code, IVantrelWindow* owner, const CString& release);
CString LookupEnumDescription(const CString& code, IVantrelWindow* owner);
CString LookupQ7StateDescription(const CString& code, IVantrelWindow* owner);
CString LookupJobStatusText(const CString& code, IVantrelWindow* owner);
CString LookupUserProfileText(const CString& code, IVantrelWindow* owner);
CString LookupObjectTypeDescription(const CString& code, IVantrelWindow* owner);
CString LookupSegmentTypeDescription(const CString& code, IVantrelWindow* owner);
CString LookupSubsystemDescription(const CString& code, IVantrelWindow* owner);
// The shared step of the eight above: the code trimmed and upper-cased, looked up in the
// cache, else in the table's key column (as a number or as a text).
CString LookupCodeDescription(const CString& code, IVantrelWindow* owner, CLookupCache& cache, const char* table,
                              const char* keyColumn, const char* valueColumn, bool numberKey, const CString& release);

// One or two lines, each ended by CR LF: the program's description and, in internal
// mode, its component.
CString LookupProgramDescription(const CString& program, IVantrelWindow* owner);
// Situations of the components CS, VK and QX for releases from 710 on.
CString LookupSituationName(const CString& componentCode, const CString& situationId, IVantrelWindow* owner,
                            const CString& release);

// The first entry whose name or pattern matches the job (the part before " / " of a
// qualified name); an empty entry when none does.
JobNameEntry LookupJobName(const CString& jobName, IVantrelWindow* owner);
ServerJobEntry LookupServerJob(const CString& jobName, IVantrelWindow* owner);
BOOL LoadJobNames(IVantrelWindow* owner);
BOOL LoadServerJobs(IVantrelWindow* owner);
// Case-sensitive; the list is read once, for a valid window.
BOOL IsSQLReservedWord(const CString& word, IVantrelWindow* window);

// Empties the ten caches and the three lists.
void ClearLookupCaches();
// Digits with an optional sign and nothing else.
bool IsWholeNumber(const CString& text);

// The rows of one look-up query. Tests put a counting or failing runner in front of the
// data manager's; null restores it.
struct LookupRows
{
    std::vector<CString> columns;
    std::vector<std::vector<CString>> rows;
    // The cell of the column (any case) in the row, "" when either is missing.
    CString Value(size_t row, const CString& column) const;
};
using LookupQueryRunner =
    std::function<bool(const CString& dataSource, const CString& sql, const std::vector<CString>& parameters,
                       int rowLimit, IVantrelWindow* owner, LookupRows& result)>;
void SetLookupQueryRunner(LookupQueryRunner runner);
// The query through the runner, else on a data manager of the owner (below).
bool RunLookupQuery(const CString& dataSource, const CString& sql, const std::vector<CString>& parameters, int rowLimit,
                    IVantrelWindow* owner, LookupRows& result);
// The rows a fetch asks for and the largest field in bytes; 0 and empty keep the manager's.
struct LookupFetchSettings
{
    int rowSetSize = 0;
    CString maxFieldBytes;
    // A connection the caller opened for the data source; null connects by its name.
    CODBCConnection* connection = nullptr;
};
// The query on a data manager of the owner over the local data source, on this thread.
// One change statement (DELETE, DROP ...) on a data manager of the owner over the data
// source, on this thread; false when it failed (a searched DELETE of no rows too). Quiet
// keeps SQL errors from the owner; a failure's text goes to errorText when one is given.
bool RunStatementOnDataManager(const CString& dataSource, const CString& sql, IVantrelWindow* owner, bool quiet = true,
                               CODBCConnection* connection = nullptr, CString* errorText = nullptr);
bool RunLookupQueryOnDataManager(const CString& dataSource, const CString& sql, const std::vector<CString>& parameters,
                                 int rowLimit, IVantrelWindow* owner, LookupRows& result,
                                 const LookupFetchSettings& fetch = {});
