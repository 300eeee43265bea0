#include "ServerRoutineMgr.h"

#include "AppLog.h"
#include "LocalFileHelpers.h"
#include "MessageCore.h"
#include "RoutineVersionCache.h"
#include "SystemCache.h"
#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "NumberText.h"
#include "ProgramCaches.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <algorithm>
#include <mutex>

namespace
{
// The components whose local catalogues hold routine texts.
const char* const kRoutineComponents[] = {"CS", "VK", "QX", "GV", "PC", "DB", "TS", "KB"};
// A routine's dependencies reach no deeper than this.
constexpr size_t kMaxDependencyDepth = 8;

constexpr int kCatalogueRows = 10000;

CString VersionLabel(int version)
{
    return CString::Formatted("%03d", version);
}

// The component whose cached collection flags a routine computes; the list form knows fewer.
const char* CollectionFlagsCodeOf(const CString& routine, bool listForm)
{
    struct Row
    {
        const char* routine;
        const char* code;
        bool inList;
    };
    static const Row kRows[] = {
        {"QZKMCNVKF4", "VK", true}, {"QZKMVKTL", "VK", true},    {"QZKMVKGAP", "VK", true},
        {"QZKMVKSUM3", "VK", true}, {"QZKMVKSUMR", "VK", true},  {"QZKMVKGRIA", "VK", false},
        {"QZKMCNCSF4", "CS", true}, {"QZKMCSSUM2", "CS", true},  {"QZKMCSSUM3", "CS", true},
        {"QZKMCSTL", "CS", true},   {"QZKMCSGRIA", "CS", false}, {"QZKMCNQXF", "QX", true},
        {"QZKMQXSUM1", "QX", true}, {"QZKMQXSUM2", "QX", true},  {"QZKMQXGRI9", "QX", false},
        {"QZKMCNGVF2", "GV", true}, {"QZKMGVGRI9", "GV", false},
    };
    for (const Row& row : kRows)
        if (routine == row.routine && (row.inList || !listForm))
            return row.code;
    return nullptr;
}
} // namespace

CServerRoutineMgr::CServerRoutineMgr(StoredProcedureMgrRequest request)
    : m_request(std::move(request))
{
}

void CServerRoutineMgr::Install()
{
    SetStoredProcedureMgrFactory([](const StoredProcedureMgrRequest& request)
                                 { return std::make_unique<CServerRoutineMgr>(request); });
}

bool CServerRoutineMgr::IsRoutineName(const CString& name, bool pattern)
{
    if (name.IsEmpty() || name.GetLength() > 10)
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const QChar c = name[i];
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '#' || c == '@' || c == '$';
        if (!plain && !(pattern && c == '%'))
            return false;
        if (i == 0 && c >= '0' && c <= '9')
            return false;
    }
    return true;
}

std::vector<CString> CServerRoutineMgr::Catalogues() const
{
    std::vector<CString> sources;
    const CString own = GetComponentCode(m_request.componentType);
    for (const char* code : kRoutineComponents)
        if (own == code)
            sources.push_back("LOCAL_VANTREL_" + own);
    for (const char* code : kRoutineComponents)
        if (own != code)
            sources.push_back(CString("LOCAL_VANTREL_") + code);
    return sources;
}

BOOL CServerRoutineMgr::RunRoutineStatement(CODBCDataManager* manager, const CString& routine,
                                            const CString& parameters)
{
    if (!manager)
        return FALSE;
    return manager->ExecuteSQLStatement(RoutineCallStatement(m_request.namingSeparator, routine, parameters), FALSE);
}

BOOL CServerRoutineMgr::RunOnHost(const CString& statement, bool ignoreFailure)
{
    CVantrelQueryDefinition definition(m_request.system, CString(), CString(), CString());
    definition.SetSQL(statement);
    // The manager goes first: it refers to the definition.
    CODBCDataManager manager(&definition, m_request.owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE))
        return FALSE;
    const BOOL ran = manager.ExecuteSQLStatement(statement, ignoreFailure ? TRUE : m_request.quiet);
    if (!ran && !ignoreFailure)
        VANTREL_LOG(m_request.system + " - " + manager.GetMessageLog(), LOG_ERROR, "CServerRoutineMgr::RunOnHost");
    return ran;
}

BOOL CServerRoutineMgr::ListServerRoutines(std::map<CString, CString>& routines)
{
    routines.clear();
    LookupRows rows;
    // The server library's functions are its routines as much as its procedures are. The
    // labels are read as text: the host's own routines carry none, and a conversion in the
    // statement would end it at the first of them.
    if (!RunLookupQueryOnDataManager(m_request.system,
                                     "SELECT ROUTINE_NAME, ROUTINE_TEXT FROM QSYS2" + m_request.namingSeparator +
                                         "SYSROUTINES WHERE ROUTINE_SCHEMA = '" + g_strServerLib + "'",
                                     {}, kCatalogueRows, m_request.owner, rows))
        return FALSE;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        CString name = rows.Value(row, "ROUTINE_NAME");
        CString text = rows.Value(row, "ROUTINE_TEXT");
        routines[TrimUpper(name)] = text.Trim();
    }
    return TRUE;
}

BOOL CServerRoutineMgr::FindLocalRoutine(const CString& routine, LocalRoutine& found)
{
    if (!IsRoutineName(routine))
        return FALSE;
    const int release = TextToInt(m_request.release);
    for (const CString& source : Catalogues())
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(source,
                                         "SELECT PROGRAM, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES FROM "
                                         "PROCEDURES WHERE PROGRAM = ? AND DBTYPE = ? ORDER BY VERSION DESC",
                                         {routine, IntToString(m_request.dbType)}, 100, m_request.owner, rows))
            continue;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const int minimum = TextToInt(rows.Value(row, "MINVRM"));
            const int maximum = TextToInt(rows.Value(row, "MAXVRM"));
            if (release > 0 && (release < minimum || (maximum > 0 && release > maximum)))
                continue;
            found.program = routine;
            found.source = source;
            found.version = TextToInt(rows.Value(row, "VERSION"));
            found.contents = rows.Value(row, "PROCCONTENTS");
            found.dependencies = rows.Value(row, "DEPENDENCIES");
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CServerRoutineMgr::CreateRoutine(const CString& routine)
{
    std::set<CString> visiting;
    m_bCircle = false;
    return CreateRoutineOnce(routine, visiting, TRUE, false);
}

BOOL CServerRoutineMgr::CreateRoutineList(const std::vector<CString>& names, BOOL runNow)
{
    BOOL all = TRUE;
    m_listCacheCodes.clear();
    for (const CString& name : names)
    {
        std::set<CString> visiting;
        m_bCircle = false;
        if (!CreateRoutineOnce(name, visiting, runNow, true))
            all = FALSE;
    }
    for (const char* code : {"VK", "QX", "CS", "GV"})
        if (m_listCacheCodes.count(code))
            UpdateCollectionsCache(code, TRUE);
    m_listCacheCodes.clear();
    return all;
}

void CServerRoutineMgr::Prepare()
{
    if (m_bPrepared)
        return;
    m_bPrepared = true;
    static std::once_flag registered;
    std::call_once(registered, [] { CProgramCaches::Register("Analysis procedures", &ClearAnalysisProcedureCache); });
    if (m_request.dbType != 0 || m_request.system.IsEmpty() || !CRoutineVersionCache::MarkPrepared(m_request.system))
        return;
    const std::vector<std::pair<CString, CString>> installed =
        InstallTextVersions(CSystemCache::GetCHKINSTALL(m_request.system));
    for (const auto& [name, version] : installed)
        CRoutineVersionCache::AddVersion(m_request.system, name, version);
    if (!installed.empty() || !platform::IsMainThread())
        return;
    if (!ListServerRoutines(m_serverRoutines))
        return;
    m_bServerRoutinesRead = true;
    for (const auto& [name, label] : m_serverRoutines)
    {
        const CString version = NormalizedRoutineVersion(label);
        if (version != "000")
            CRoutineVersionCache::AddVersion(m_request.system, name, version);
    }
}

CString CServerRoutineMgr::GetVersionsReport()
{
    return CRoutineVersionCache::Report(m_request.system);
}

bool CServerRoutineMgr::HostHoldsRoutine(const CString& routine)
{
    if (!m_bServerRoutinesRead)
    {
        if (!ListServerRoutines(m_serverRoutines))
            return false;
        m_bServerRoutinesRead = true;
    }
    return m_serverRoutines.count(routine) > 0;
}

void CServerRoutineMgr::NoteMissingRoutine(const CString& routine, const LocalRoutine& local)
{
    const CString text = "The required stored procedure " + routine + " could not be found for VRM " +
                         m_request.release + ".  Report this issue to " +
                         CVantrelPreferences::GetString("SupportMailAddress", "") + ".\r\n\r\nDBType: " +
                         IntToString(m_request.dbType) + "\r\nData source: " + local.source +
                         "\r\nVersion: " + IntToString(local.version) + "\r\nDependencies: " + local.dependencies +
                         "\r\nSource: " + local.contents;
    VANTREL_LOG(m_request.system + " - " + text, LOG_ERROR, "CServerRoutineMgr::CreateRoutine");
    ShowInformation(text);
}

BOOL CServerRoutineMgr::RunOrQueue(const CString& statement, const CString& completionText, BOOL runNow,
                                   bool ignoreFailure)
{
    if (!runNow)
    {
        CRemoteDBCommand::AddCommand(m_request.system, statement, completionText, 0, FALSE);
        return TRUE;
    }
    return RunOnHost(statement, ignoreFailure);
}

BOOL CServerRoutineMgr::CreateRoutineOnce(const CString& routine, std::set<CString>& visiting, BOOL runNow,
                                          bool missingIsZero)
{
    static const char* const kFunction = "CServerRoutineMgr::CreateRoutine";
    CString name = routine;
    TrimUpper(name);
    if (!IsRoutineName(name))
    {
        VANTREL_LOG("Not a routine name: " + routine, LOG_ERROR, kFunction);
        return FALSE;
    }
    if (visiting.count(name) || visiting.size() >= kMaxDependencyDepth)
    {
        CString chain;
        for (const CString& member : visiting)
            chain += (chain.IsEmpty() ? "" : ", ") + member;
        VANTREL_LOG("The dependencies of " + name + " run in a circle or too deep: " + chain, LOG_ERROR, kFunction);
        m_bCircle = true;
        return FALSE;
    }
    Prepare();
    const bool hostDatabase = m_request.dbType == 0;
    const int cached = hostDatabase ? CRoutineVersionCache::Version(m_request.system, name) : -1;
    const int installed = cached < 0 && missingIsZero ? 0 : cached;
    LocalRoutine local;
    if (!FindLocalRoutine(name, local))
    {
        // The host's own routines have no text here: present is enough.
        if (cached >= 0)
            return TRUE;
        if (HostHoldsRoutine(name))
        {
            CRoutineVersionCache::AddVersion(m_request.system, name, m_serverRoutines[name]);
            return TRUE;
        }
        VANTREL_LOG(m_request.system + " - routine " + name + " is neither on the host nor in a local procedure table",
                    LOG_ERROR, kFunction);
        return FALSE;
    }

    visiting.insert(name);
    const QStringList dependencies = local.dependencies.Q().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& dependency : dependencies)
    {
        const CString needed(dependency.trimmed());
        if (needed.IsEmpty())
            continue;
        // The list form goes on past a dependency it could not make; a circle ends it still.
        if (!CreateRoutineOnce(needed, visiting, runNow, missingIsZero) && (!missingIsZero || m_bCircle))
            return FALSE;
    }
    visiting.erase(name);
    if (installed >= local.version)
        return TRUE;

    CString text = local.contents;
    if (CString(text).Trim().IsEmpty())
        text = ReadLocalTextFile(GetExeDir() + "/" + name + ".sql");
    CString contents = text;
    contents.Trim();
    if (contents.IsEmpty())
    {
        NoteMissingRoutine(name, local);
        return FALSE;
    }
    // The text's very first characters say whether the routine is a function: one that starts
    // with a blank or a comment is made as a procedure.
    const bool function = text.Q().startsWith(QLatin1String("CREATE FUNCTION")) ||
                          text.Q().startsWith(QLatin1String("CREATE OR REPLACE FUNCTION"));
    const CString kind = function ? "Function" : "Procedure";
    const CString signature = name == "QZKMVKTF" ? " (VARCHAR(10), VARCHAR(10))" : "";
    const CString qualified = g_strServerLib + m_request.namingSeparator + name + signature;
    // The job routine must be there before anything queued behind it runs.
    const BOOL now = runNow || name == "QZKMGETJOB";
    if (hostDatabase)
    {
        const CString drop = "DROP " + kind + " " + qualified;
        if (now)
            RunOrQueue(drop, CString(), TRUE, true);
        else if (HostHoldsRoutine(name))
            RunOrQueue(drop, kind + " removed", FALSE);
    }
    if (!RunOrQueue(contents, kind + " " + name + " created successfully", now))
        return FALSE;
    BOOL result = TRUE;
    if (hostDatabase)
    {
        const CString label = VersionLabel(local.version);
        CRoutineVersionCache::SetVersion(m_request.system, name, label);
        result = RunOrQueue("LABEL ON " + kind + " " + qualified + " IS '" + label + "'",
                            "Label for " + name + " updated successfully", runNow);
        if (result)
            VANTREL_LOG(m_request.system + " - routine " + name + " version " + label + " created", LOG_INFO,
                        kFunction);
    }
    // Cached flags depend on the version the host held before: a routine made for the first
    // time computed none of them.
    if (result && installed > 0)
        if (const char* code = CollectionFlagsCodeOf(name, missingIsZero))
        {
            // The list form drops each component's cache once, after its last routine.
            if (missingIsZero)
                m_listCacheCodes.insert(code);
            else
                UpdateCollectionsCache(code, TRUE);
        }
    return result;
}

BOOL CServerRoutineMgr::CreateRoutines(const CString& programPattern)
{
    static const char* const kFunction = "CServerRoutineMgr::CreateRoutines";
    if (!IsRoutineName(programPattern, true))
    {
        VANTREL_LOG("Not a routine pattern: " + programPattern, LOG_ERROR, kFunction);
        return FALSE;
    }
    std::set<CString> programs;
    for (const CString& source : Catalogues())
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(source, "SELECT DISTINCT PROGRAM FROM PROCEDURES WHERE PROGRAM LIKE ?",
                                         {programPattern}, 10000, m_request.owner, rows))
            continue;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            CString program = rows.Value(row, "PROGRAM");
            programs.insert(program.Trim());
        }
    }
    if (programs.empty())
    {
        VANTREL_LOG("No local procedure table holds a routine like " + programPattern, LOG_ERROR, kFunction);
        return FALSE;
    }
    BOOL all = TRUE;
    for (const CString& program : programs)
        if (!CreateRoutine(program))
            all = FALSE;
    return all;
}

BOOL CServerRoutineMgr::CallProcedure(const CString& routine, const CString& parameters, const CString& expectedText)
{
    CString name = routine;
    name.Trim();
    name.MakeUpper();
    if (!IsRoutineName(name))
        return FALSE;
    if (!RunOnHost(RoutineCallStatement(m_request.namingSeparator, name, parameters)))
        return FALSE;
    if (!expectedText.IsEmpty())
        VANTREL_LOG(m_request.system + " - " + expectedText, LOG_INFO, "CServerRoutineMgr::CallProcedure");
    return TRUE;
}

BOOL CServerRoutineMgr::SubmitProcedureCall(const CString& routine, const CString& parameters,
                                            const CString& jobName)
{
    CString name = routine;
    name.Trim();
    name.MakeUpper();
    if (!IsRoutineName(name) || !IsRoutineName(jobName) || m_request.system.IsEmpty())
        return FALSE;
    // The batch job's statement runs with the system naming of CL.
    CString call = RoutineCallStatement("/", name, parameters);
    call.Replace("'", "''");
    const CString command = CString("QSYS/SBMJOB CMD(") + g_strServerLib + "/QRUNSQL SQL('" + call + "')) JOB(" +
                            jobName + ")";
    if (!RunOnHost(CVantrelDBConnectionMap::BuildQcmdexcCall(command, m_request.namingSeparator, TRUE)))
        return FALSE;
    VANTREL_LOG(m_request.system + " - " + name + " submitted as job " + jobName, LOG_INFO,
                "CServerRoutineMgr::SubmitProcedureCall");
    return TRUE;
}

BOOL CServerRoutineMgr::QueueProcedureCall(const CString& routine, const CString& parameters,
                                           const CString& completionText, BOOL startQueue)
{
    CString name = routine;
    name.Trim();
    name.MakeUpper();
    if (!IsRoutineName(name) || m_request.system.IsEmpty())
        return FALSE;
    CRemoteDBCommand::AddCommand(m_request.system, RoutineCallStatement(m_request.namingSeparator, name, parameters),
                                 completionText, 0, FALSE);
    if (startQueue)
        CRemoteDBCommand::StartThread();
    return TRUE;
}
