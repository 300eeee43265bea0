#include "CodeLookups.h"

#include "Hook.h"
#include "HostNames.h"
#include "LookupCache.h"
#include "MessageCore.h"
#include "ODBCDataManager.h"
#include "ProgramCaches.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWindow.h"

#include <algorithm>
#include <mutex>

namespace
{
const char* const kUiSource = "LOCAL_VANTREL_UI";

CLookupCache g_mapBucketDescs;
CLookupCache g_mapEnumDescs;
CLookupCache g_mapQ7StateDescs;
CLookupCache g_mapJobStatusDescs;
CLookupCache g_mapUserProfileDescs;
CLookupCache g_mapObjectTypeDescs;
CLookupCache g_mapSegmentTypeDescs;
CLookupCache g_mapProgramDescs;
CLookupCache g_mapSubsystemDescs;
CLookupCache g_mapSituationNames;

// The lists; a list is loaded by the first caller that finds it empty.
std::mutex g_listMutex;
std::vector<JobNameEntry> g_vecJobNames;
std::vector<ServerJobEntry> g_vecServerJobs;
std::vector<CString> g_vecSQLReservedWords;

platform::HookOf<LookupQueryRunner>::type g_runner;

void RegisterCaches()
{
    CProgramCaches::Register("Look-ups", &ClearLookupCaches);
}

} // namespace

bool RunLookupQuery(const CString& dataSource, const CString& sql, const std::vector<CString>& parameters, int rowLimit,
                    IVantrelWindow* owner, LookupRows& result)
{
    const LookupQueryRunner runner = g_runner.Get();
    return runner ? runner(dataSource, sql, parameters, rowLimit, owner, result)
                  : RunLookupQueryOnDataManager(dataSource, sql, parameters, rowLimit, owner, result);
}

namespace
{

CString Quoted(const char* name)
{
    return CString("\"") + name + "\"";
}

// Digits with an optional sign: a text a number key can be compared with.

// Runs the statement, keeps the first row's value column, trailing blanks cut, under the
// key: an answer is kept until the caches are cleared, a failure for a short while.
CString QueryAndCache(CLookupCache& cache, const CString& key, const CString& dataSource, const CString& sql,
                      const std::vector<CString>& parameters, const CString& valueColumn, IVantrelWindow* owner)
{
    LookupRows result;
    RegisterCaches();
    if (!RunLookupQuery(dataSource, sql, parameters, 1, owner, result))
    {
        cache.StoreFailure(key);
        return CString();
    }
    CString value = result.rows.empty() ? CString() : result.Value(0, valueColumn);
    value.TrimRight();
    cache.Store(key, value);
    return value;
}

// Fills the list from the statement's rows unless it holds entries already; FALSE when
// the statement failed. An empty table leaves the list empty, to be read again.
template <typename Entry, typename MakeEntry>
BOOL LoadList(std::vector<Entry>& list, const char* sql, int rowLimit, IVantrelWindow* owner, MakeEntry makeEntry)
{
    {
        std::lock_guard<std::mutex> lock(g_listMutex);
        if (!list.empty())
            return TRUE;
    }
    LookupRows result;
    RegisterCaches();
    if (!RunLookupQuery(kUiSource, sql, {}, rowLimit, owner, result))
        return FALSE;
    std::vector<Entry> entries;
    for (size_t row = 0; row < result.rows.size(); ++row)
        entries.push_back(makeEntry(result, row));
    std::lock_guard<std::mutex> lock(g_listMutex);
    list = std::move(entries);
    return TRUE;
}

bool ServerJobMatches(const CString& job, const CString& name)
{
    const int star = job.Find('*');
    const int mask = job.Find("___");
    // A name with its three characters at the mask replaced by the mask.
    auto masked = [&name, mask]
    {
        const CString rest = name.GetLength() > mask + 3 ? name.Mid(mask + 3) : CString();
        return name.Left(mask) + "___" + rest;
    };
    if (star < 0 && mask < 0)
        return job == name;
    if (star < 0)
        return masked() == job;
    if (mask < 0)
        return name.Left(star) == job.Left(star);
    return mask < star && masked().Left(star) == job.Left(star);
}

bool JobNameMatches(const CString& pattern, const CString& name)
{
    const int star = pattern.Find('*');
    const bool mask = pattern.Find("__") >= 0;
    if (star >= 0 && mask)
        return false;
    if (star >= 0)
        return name.Left(star) == pattern.Left(star);
    if (!mask)
        return pattern == name;
    if (name.GetLength() < pattern.GetLength())
        return false;
    for (int i = 0; i < pattern.GetLength(); ++i)
    {
        if (pattern[i] != QLatin1Char('_') && pattern[i] != name[i])
            return false;
    }
    return true;
}

CString UnqualifiedJobName(const CString& jobName)
{
    const int separator = jobName.Find(" / ");
    return separator < 0 ? jobName : jobName.Left(separator);
}
} // namespace

bool IsWholeNumber(const CString& text)
{
    const int start = text.Left(1) == "-" || text.Left(1) == "+" ? 1 : 0;
    if (text.GetLength() <= start)
        return false;
    for (int i = start; i < text.GetLength(); ++i)
    {
        if (!text[i].isDigit())
            return false;
    }
    return true;
}

CString LookupRows::Value(size_t row, const CString& column) const
{
    if (row >= rows.size())
        return CString();
    for (size_t c = 0; c < columns.size() && c < rows[row].size(); ++c)
    {
        if (columns[c].CompareNoCase(column) == 0)
            return rows[row][c];
    }
    return CString();
}

void SetLookupQueryRunner(LookupQueryRunner runner)
{
    g_runner.Set(std::move(runner));
}

namespace
{
// Local catalogues are data-source kind 5; a user-defined reports library is a host's.
int DataSourceKindOf(const CString& dataSource)
{
    CString lower = dataSource;
    lower.MakeLower();
    return lower.Find("local_") >= 0 ? 5 : 0;
}
} // namespace

bool RunStatementOnDataManager(const CString& dataSource, const CString& sql, IVantrelWindow* owner, bool quiet,
                               CODBCConnection* connection, CString* errorText)
{
    CVantrelQueryDefinition definition(dataSource, CString(), CString(), CString());
    definition.SetSQL(sql);
    CODBCDataManager manager(&definition, owner, FALSE, DataSourceKindOf(dataSource), CString(), FALSE, FALSE, nullptr,
                             connection, FALSE);
    if (manager.ExecuteSQLStatement(sql, quiet ? TRUE : FALSE))
        return true;
    if (errorText)
        *errorText = manager.GetLastErrorText();
    return false;
}

bool RunLookupQueryOnDataManager(const CString& dataSource, const CString& sql, const std::vector<CString>& parameters,
                                 int rowLimit, IVantrelWindow* owner, LookupRows& result,
                                 const LookupFetchSettings& fetch)
{
    // The manager goes first: it refers to the definition.
    CVantrelQueryDefinition definition(dataSource, CString(), CString(), CString());
    definition.SetSQL(sql);
    const int kind = DataSourceKindOf(dataSource);
    CODBCDataManager manager(&definition, owner, FALSE, kind, CString(), FALSE, FALSE, nullptr, fetch.connection,
                             FALSE);
    manager.m_bNoResultSetExpected = TRUE;
    if (fetch.rowSetSize > 0)
        manager.m_iExplicitRowSetSize = fetch.rowSetSize;
    if (!fetch.maxFieldBytes.IsEmpty())
        manager.m_strMaxFieldBytes = fetch.maxFieldBytes;
    manager.SetParameters(parameters);
    if (!manager.RetrieveAllRecordsIntoCache(rowLimit == 1 ? 1 : 0, rowLimit, FALSE, FALSE, FALSE, -1))
        return false;
    result.columns = manager.m_vecColumnNames;
    result.rows.clear();
    for (const auto& [row, cells] : manager.m_mapRowCache)
        result.rows.push_back(cells.Cells());
    return true;
}

CString LookupCodeDescription(const CString& code, IVantrelWindow* owner, CLookupCache& cache, const char* table,
                              const char* keyColumn, const char* valueColumn, bool numberKey, const CString& release)
{
    CString key = code;
    TrimUpper(key);
    if (key.IsEmpty())
        return CString();
    const CString cacheKey = release.IsEmpty() ? key : key + "_" + release;
    CString description;
    if (cache.Find(cacheKey, description))
        return description;
    if (numberKey && !IsWholeNumber(key))
    {
        // No number equals it: asking the database would only fail.
        cache.Store(cacheKey, CString());
        return CString();
    }
    CString sql = "SELECT " + Quoted(valueColumn) + " FROM " + Quoted(table) + " WHERE " + Quoted(keyColumn) +
                  (numberKey ? " = CAST(? AS INTEGER)" : " = ?");
    std::vector<CString> parameters{key};
    if (!release.IsEmpty())
    {
        sql += " AND \"OSVRM\" = ?";
        parameters.push_back(release);
    }
    return QueryAndCache(cache, cacheKey, kUiSource, sql, parameters, valueColumn, owner);
}

CString LookupBucketDescription(const CString& code, IVantrelWindow* owner, const CString& release)
{
    return LookupCodeDescription(code, owner, g_mapBucketDescs, "BUCKETS", "BUCKETNUM", "BUCKETDESC", true, release);
}

CString LookupEnumDescription(const CString& code, IVantrelWindow* owner)
{
    return LookupCodeDescription(code, owner, g_mapEnumDescs, "ENUMS", "ENUM", "ENUMDESC", true, CString());
}

CString LookupQ7StateDescription(const CString& code, IVantrelWindow* owner)
{
    return LookupCodeDescription(code, owner, g_mapQ7StateDescs, "Q7STATES", "STATE", "STATEDESC", true, CString());
}

CString LookupJobStatusText(const CString& code, IVantrelWindow* owner)
{
    return LookupCodeDescription(code, owner, g_mapJobStatusDescs, "JOBSTATUS", "NAME", "SHORTDESC", false, CString());
}

CString LookupUserProfileText(const CString& code, IVantrelWindow* owner)
{
    return LookupCodeDescription(code, owner, g_mapUserProfileDescs, "USRPRF", "NAME", "SHORTDESC", false, CString());
}

CString LookupObjectTypeDescription(const CString& code, IVantrelWindow* owner)
{
    return LookupCodeDescription(code, owner, g_mapObjectTypeDescs, "QAZKMOT", "HEXSOBJYP", "OBJDESC", false,
                                 CString());
}

CString LookupSegmentTypeDescription(const CString& code, IVantrelWindow* owner)
{
    return LookupCodeDescription(code, owner, g_mapSegmentTypeDescs, "QAZKMST", "HEXSEGTYP", "SEGDESC", false,
                                 CString());
}

CString LookupSubsystemDescription(const CString& code, IVantrelWindow* owner)
{
    return LookupCodeDescription(code, owner, g_mapSubsystemDescs, "SUBSYSTEMS", "NAME", "DESC", false, CString());
}

CString LookupProgramDescription(const CString& program, IVantrelWindow* owner)
{
    CString name = program;
    TrimUpper(name);
    if (name.IsEmpty())
        return CString();
    CString description;
    if (g_mapProgramDescs.Find(name, description))
        return description;
    const CString sql = IsInternalMode() ? "SELECT OBJS.COMP AS COMPID, OBJS.\"DESC\" AS OBJDESC, MERROW.\"DESC\" AS "
                                           "MERROWDESC FROM OBJS LEFT OUTER JOIN MERROW ON OBJS.COMP = MERROW.COMP "
                                           "WHERE OBJS.OBJ = ?"
                                         : "SELECT PGMDSC AS OBJDESC FROM QAPGMDESCS WHERE PGMNAM = ?";
    LookupRows result;
    RegisterCaches();
    if (!RunLookupQuery(kUiSource, sql, {name}, 1, owner, result))
    {
        g_mapProgramDescs.StoreFailure(name);
        return CString();
    }
    if (!result.rows.empty())
    {
        CString text = result.Value(0, "OBJDESC");
        CString component = result.Value(0, "COMPID");
        CString componentText = result.Value(0, "MERROWDESC");
        text.TrimRight();
        component.TrimRight();
        componentText.TrimRight();
        if (!text.IsEmpty())
            description += text + "\r\n";
        if (!component.IsEmpty())
            description += component + " - " + componentText + "\r\n";
    }
    g_mapProgramDescs.Store(name, description);
    return description;
}

CString LookupSituationName(const CString& componentCode, const CString& situationId, IVantrelWindow* owner,
                            const CString& release)
{
    CString id = situationId;
    TrimUpper(id);
    if (id.IsEmpty() || release.GetLength() != 3 || TextToInt(release) <= 709)
        return CString();
    if (componentCode != "CS" && componentCode != "VK" && componentCode != "QX")
        return CString();
    const CString key = componentCode + "_" + release + "_" + id;
    CString name;
    if (g_mapSituationNames.Find(key, name))
        return name;
    if (!IsWholeNumber(id) || !IsWholeNumber(release))
    {
        g_mapSituationNames.Store(key, CString());
        return CString();
    }
    return QueryAndCache(g_mapSituationNames, key, "LOCAL_VANTREL_" + componentCode,
                         "SELECT NAME FROM SITUATIONS WHERE ID = CAST(? AS INTEGER) AND MINVRM <= CAST(? AS INTEGER) "
                         "AND (MAXVRM = 0 OR MAXVRM >= CAST(? AS INTEGER))",
                         {id, release, release}, "NAME", owner);
}

BOOL LoadJobNames(IVantrelWindow* owner)
{
    return LoadList(
        g_vecJobNames, "SELECT * FROM JOBNAMES ORDER BY POS, NAME", 1000, owner,
        [](const LookupRows& result, size_t row) {
            return JobNameEntry{result.Value(row, "NAME"), result.Value(row, "SHORTDESC"), result.Value(row, "DESC")};
        });
}

BOOL LoadServerJobs(IVantrelWindow* owner)
{
    return LoadList(g_vecServerJobs, "SELECT * FROM SERVER_JOBS ORDER BY JOB", 1000, owner,
                    [](const LookupRows& result, size_t row)
                    {
                        auto value = [&](const char* column) { return result.Value(row, column); };
                        return ServerJobEntry{value("SRVNAME"), value("TOSTART"),    value("TOEND"),   value("PRODUCT"),
                                              value("SRVTYPE"), value("SRVDESC"),    value("JOBDESC"), value("SBS"),
                                              value("JOB"),     value("DEFAULTVAL"), value("PORT")};
                    });
}

JobNameEntry LookupJobName(const CString& jobName, IVantrelWindow* owner)
{
    const CString name = UnqualifiedJobName(jobName);
    if (!LoadJobNames(owner))
        return JobNameEntry();
    std::lock_guard<std::mutex> lock(g_listMutex);
    for (const JobNameEntry& entry : g_vecJobNames)
    {
        if (JobNameMatches(entry.m_strName, name))
            return entry;
    }
    return JobNameEntry();
}

ServerJobEntry LookupServerJob(const CString& jobName, IVantrelWindow* owner)
{
    const CString name = UnqualifiedJobName(jobName);
    if (!LoadServerJobs(owner))
        return ServerJobEntry();
    std::lock_guard<std::mutex> lock(g_listMutex);
    for (const ServerJobEntry& entry : g_vecServerJobs)
    {
        if (ServerJobMatches(entry.m_strJob, name))
            return entry;
    }
    return ServerJobEntry();
}

BOOL IsSQLReservedWord(const CString& word, IVantrelWindow* window)
{
    bool empty = false;
    {
        std::lock_guard<std::mutex> lock(g_listMutex);
        empty = g_vecSQLReservedWords.empty();
    }
    if (empty)
    {
        if (!window || !IsWindow(window->GetWindowHandle()))
            return FALSE;
        LoadList(g_vecSQLReservedWords, "SELECT FIELDNAME FROM SQLRESERVED ", 10000, window,
                 [](const LookupRows& result, size_t row) { return result.Value(row, "FIELDNAME"); });
    }
    CString trimmed = word;
    trimmed.Trim();
    std::lock_guard<std::mutex> lock(g_listMutex);
    return std::find(g_vecSQLReservedWords.begin(), g_vecSQLReservedWords.end(), trimmed) !=
           g_vecSQLReservedWords.end();
}

void ClearLookupCaches()
{
    for (CLookupCache* cache : {&g_mapBucketDescs, &g_mapEnumDescs, &g_mapQ7StateDescs, &g_mapJobStatusDescs,
                                &g_mapUserProfileDescs, &g_mapObjectTypeDescs, &g_mapSegmentTypeDescs,
                                &g_mapProgramDescs, &g_mapSubsystemDescs, &g_mapSituationNames})
        cache->Clear();
    std::lock_guard<std::mutex> lock(g_listMutex);
    g_vecJobNames.clear();
    g_vecServerJobs.clear();
    g_vecSQLReservedWords.clear();
}
