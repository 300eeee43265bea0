#include "StoredProcedureMgrLink.h"

#include "HostNames.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "VantrelQueryDefinition.h"

#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <mutex>

namespace
{
std::mutex g_factoryMutex;
StoredProcedureMgrFactory g_factory;

class CRoutineStatementRunner : public IStoredProcedureMgr
{
public:
    explicit CRoutineStatementRunner(const StoredProcedureMgrRequest& request)
        : m_strSeparator(request.namingSeparator), m_request(request)
    {
    }
    BOOL RunRoutineStatement(CODBCDataManager* manager, const CString& routine, const CString& parameters) override
    {
        if (!manager)
            return FALSE;
        return manager->ExecuteSQLStatement(RoutineCallStatement(m_strSeparator, routine, parameters), FALSE);
    }
    // The call on a data manager of its own over the request's system.
    BOOL RunAnalysis(const CString& routine, const CString& parameters, const CString&, const CString&) override
    {
        if (m_request.system.IsEmpty())
            return FALSE;
        CVantrelQueryDefinition definition(m_request.system, CString(), CString(), CString());
        CODBCDataManager manager(&definition, m_request.owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        if (!manager.CreateConnectionHandles(TRUE))
            return FALSE;
        return RunRoutineStatement(&manager, routine, parameters);
    }

    BOOL InitReportsLibrary(const CString& library) override { return ResetUserReportTables(m_request, library); }

private:
    CString m_strSeparator;
    StoredProcedureMgrRequest m_request;
};
} // namespace

BOOL ResetUserReportTables(const StoredProcedureMgrRequest& request, const CString& library)
{
    CString name = library;
    name.Trim();
    name.MakeUpper();
    // The name goes into the statements as it stands: only a host object name is taken.
    if (request.system.IsEmpty() || !IsHostObjectName(name) || IsProductLibrary(name))
        return FALSE;
    CVantrelQueryDefinition definition(request.system, CString(), CString(), CString());
    CODBCDataManager manager(&definition, request.owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    const CString& sep = request.namingSeparator;
    // A table that is not there yet cannot be dropped; its creation is what counts.
    for (const char* table : kUserReportsTables)
        manager.ExecuteSQLStatement("DROP TABLE " + name + sep + table, TRUE);
    BOOL made = TRUE;
    for (const char* table : kUserReportsTables)
        if (!manager.ExecuteSQLStatement("CREATE TABLE " + name + sep + table + " AS (SELECT * FROM " + g_strServerLib +
                                             sep + table + ") WITH DATA",
                                         FALSE))
            made = FALSE;
    return made;
}

CString RoutineCallStatement(const CString& separator, const CString& routine, const CString& parameters)
{
    return "CALL " + g_strServerLib + separator + routine + " (" + parameters + ")";
}

void SetStoredProcedureMgrFactory(StoredProcedureMgrFactory factory)
{
    std::lock_guard<std::mutex> guard(g_factoryMutex);
    g_factory = std::move(factory);
}

std::unique_ptr<IStoredProcedureMgr> CreateStoredProcedureMgr(const StoredProcedureMgrRequest& request)
{
    StoredProcedureMgrFactory factory;
    {
        std::lock_guard<std::mutex> guard(g_factoryMutex);
        factory = g_factory;
    }
    if (factory)
        if (std::unique_ptr<IStoredProcedureMgr> manager = factory(request))
            return manager;
    return std::make_unique<CRoutineStatementRunner>(request);
}

namespace
{
constexpr int kDefaultAnalysesPosition = 255;
constexpr int kNotAnAnalysisType = 9;

// A LIKE pattern as a whole-text expression: "%" any run, "_" one character.
bool Like(const CString& text, const CString& pattern)
{
    QString expression;
    for (const QChar c : pattern.Q())
        expression += c == '%' ? QStringLiteral(".*") : c == '_' ? QStringLiteral(".") : QRegularExpression::escape(c);
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption)
        .match(text.Q())
        .hasMatch();
}
} // namespace

bool ProcedureMatches(const ProcedureEntry& entry, const CString& types, const CString& pattern,
                      const CString& releaseFilter)
{
    if (CString(types).Trim().IsEmpty())
    {
        if (entry.type == kNotAnAnalysisType)
            return false;
    }
    else
    {
        bool listed = false;
        for (const CString& type : SplitDelimitedString(types, ','))
            listed = listed || (!CString(type).Trim().IsEmpty() && TextToInt(CString(type).Trim()) == entry.type);
        if (!listed)
            return false;
    }
    if (!pattern.IsEmpty() && !Like(entry.program, pattern))
        return false;
    const int release = TextToInt(releaseFilter);
    return release <= 0 || (entry.minVRM <= release && (entry.maxVRM == 0 || entry.maxVRM >= release));
}

std::vector<AnalysisChoice> AnalysisChoices(const std::vector<ProcedureEntry>& routines, const CString& types,
                                            const CString& pattern, const CString& releaseFilter,
                                            BOOL checkRunDefault, const CString& storedSelection)
{
    std::vector<const ProcedureEntry*> shown;
    for (const ProcedureEntry& entry : routines)
        if (entry.pos > 0 && entry.pos < kDefaultAnalysesPosition && ProcedureMatches(entry, types, pattern, releaseFilter) &&
            CString(entry.analysisName).Trim().Find("Job Summaries") != 0)
            shown.push_back(&entry);
    const bool byName = CVantrelPreferences::GetInt("AnalSort", 0) == 1;
    std::stable_sort(shown.begin(), shown.end(),
                     [byName](const ProcedureEntry* a, const ProcedureEntry* b)
                     {
                         if (byName)
                             return a->analysisName < b->analysisName;
                         return a->pos != b->pos ? a->pos < b->pos : a->program < b->program;
                     });
    std::vector<AnalysisChoice> rows;
    for (const ProcedureEntry* entry : shown)
    {
        AnalysisChoice row;
        const CString name = CString(entry->analysisName).Trim();
        row.description = name.IsEmpty() ? CString(entry->description).Trim() : name;
        row.usedBy = CString(entry->usedBy).Trim();
        row.program = CString(entry->program).Trim();
        row.runDefault = CString(entry->runDefault).Trim();
        // By the whole program name: one program's name may begin another's.
        row.checked = (", " + storedSelection).Find(", " + row.program + ", ") >= 0 ||
                      (checkRunDefault && row.runDefault == "1");
        rows.push_back(row);
    }
    return rows;
}

BOOL IStoredProcedureMgr::PrepareProcedures(const CString& types, const CString& pattern,
                                            const CString& releaseFilter)
{
    std::vector<ProcedureEntry> routines;
    if (!LoadProcedureList(routines))
        return FALSE;
    std::vector<CString> names;
    for (const ProcedureEntry& entry : routines)
        if (entry.pos > 0 && !CString(entry.contents).Trim().IsEmpty() &&
            ProcedureMatches(entry, types, pattern, releaseFilter))
            names.push_back(entry.program);
    return CreateRoutineList(names, TRUE);
}

BOOL IStoredProcedureMgr::FillAnalysisList(std::vector<AnalysisChoice>& rows, const CString& types,
                                           const CString& pattern, const CString& releaseFilter,
                                           BOOL checkRunDefault, const CString& storedSelection)
{
    rows.clear();
    std::vector<ProcedureEntry> routines;
    if (!LoadProcedureList(routines))
        return FALSE;
    rows = AnalysisChoices(routines, types, pattern, releaseFilter, checkRunDefault, storedSelection);
    return TRUE;
}
