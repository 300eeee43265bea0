#include "ServerRoutineMgr.h"

#include "AppLog.h"
#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>

namespace
{
// The components whose local catalogues hold routine texts.
const char* const kRoutineComponents[] = {"CS", "VK", "QX", "GV", "PC", "DB", "TS"};
// A routine's dependencies reach no deeper than this.
constexpr size_t kMaxDependencyDepth = 8;

CString VersionLabel(int version)
{
    return CString::Formatted("%03d", version);
}
} // namespace

CServerRoutineMgr::CServerRoutineMgr(StoredProcedureMgrRequest request)
    : m_request(std::move(request)), m_bAsk(CVantrelPreferences::GetString("PEXTimeFiltering", "1") == "1")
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

BOOL CServerRoutineMgr::RunOnHost(const CString& statement)
{
    CVantrelQueryDefinition definition(m_request.system, CString(), CString(), CString());
    definition.SetSQL(statement);
    // The manager goes first: it refers to the definition.
    CODBCDataManager manager(&definition, m_request.owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE))
        return FALSE;
    const BOOL ran = manager.ExecuteSQLStatement(statement, m_request.quiet);
    if (!ran)
        VANTREL_LOG(m_request.system + " - " + manager.GetMessageLog(), LOG_ERROR, "CServerRoutineMgr::RunOnHost");
    return ran;
}

BOOL CServerRoutineMgr::ListServerRoutines(std::map<CString, CString>& routines)
{
    routines.clear();
    LookupRows rows;
    // The server library's functions are its routines as much as its procedures are.
    const CString where = " WHERE ROUTINE_SCHEMA = '" + g_strServerLib + "'";
    if (!RunLookupQueryOnDataManager(m_request.system,
                                     "SELECT ROUTINE_NAME, ROUTINE_TEXT FROM QSYS2" + m_request.namingSeparator +
                                         "SYSPROCS" + where + " UNION ALL SELECT ROUTINE_NAME, ROUTINE_TEXT FROM QSYS2" +
                                         m_request.namingSeparator + "SYSFUNCS" + where,
                                     {}, 10000, m_request.owner, rows))
        return FALSE;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        CString name = rows.Value(row, "ROUTINE_NAME");
        CString text = rows.Value(row, "ROUTINE_TEXT");
        routines[name.Trim()] = text.Trim();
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
                                         "PROCEDURES WHERE PROGRAM = ? AND DBTYPE = 0 ORDER BY VERSION DESC",
                                         {routine}, 100, m_request.owner, rows))
            continue;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const int minimum = TextToInt(rows.Value(row, "MINVRM"));
            const int maximum = TextToInt(rows.Value(row, "MAXVRM"));
            if (release > 0 && (release < minimum || (maximum > 0 && release > maximum)))
                continue;
            found.program = routine;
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
    return CreateRoutineOnce(routine, visiting);
}

BOOL CServerRoutineMgr::CreateRoutineOnce(const CString& routine, std::set<CString>& visiting)
{
    static const char* const kFunction = "CServerRoutineMgr::CreateRoutine";
    CString name = routine;
    name.Trim();
    name.MakeUpper();
    if (!IsRoutineName(name))
    {
        VANTREL_LOG("Not a routine name: " + routine, LOG_ERROR, kFunction);
        return FALSE;
    }
    if (visiting.count(name) || visiting.size() >= kMaxDependencyDepth)
    {
        VANTREL_LOG("The dependencies of " + name + " run in a circle or too deep", LOG_ERROR, kFunction);
        return FALSE;
    }
    if (!m_bServerRoutinesRead)
    {
        if (!ListServerRoutines(m_serverRoutines))
        {
            VANTREL_LOG(m_request.system + " - the routines of " + g_strServerLib + " could not be listed", LOG_ERROR,
                        kFunction);
            return FALSE;
        }
        m_bServerRoutinesRead = true;
    }
    const auto onHost = m_serverRoutines.find(name);
    LocalRoutine local;
    if (!FindLocalRoutine(name, local))
    {
        // The host's own routines have no text here: present is enough.
        if (onHost != m_serverRoutines.end())
            return TRUE;
        VANTREL_LOG(m_request.system + " - routine " + name + " is neither on the host nor in a local procedure table",
                    LOG_ERROR, kFunction);
        return FALSE;
    }
    if (onHost != m_serverRoutines.end() && TextToInt(onHost->second) >= local.version)
        return TRUE;

    visiting.insert(name);
    const QStringList dependencies = local.dependencies.Q().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& dependency : dependencies)
        if (!dependency.trimmed().isEmpty() && !CreateRoutineOnce(CString(dependency.trimmed()), visiting))
            return FALSE;
    visiting.erase(name);

    CString contents = local.contents;
    contents.Trim();
    if (contents.IsEmpty())
    {
        VANTREL_LOG("The local procedure table holds no text for " + name, LOG_ERROR, kFunction);
        return FALSE;
    }
    if (!RunOnHost(contents))
        return FALSE;
    const CString label = VersionLabel(local.version);
    // The text's own first words say whether the routine is a function.
    const bool function = contents.Q().startsWith(QLatin1String("CREATE FUNCTION")) ||
                          contents.Q().startsWith(QLatin1String("CREATE OR REPLACE FUNCTION"));
    if (!RunOnHost(CString(function ? "LABEL ON FUNCTION " : "LABEL ON PROCEDURE ") + g_strServerLib + m_request.namingSeparator + name + " IS '" + label + "'"))
        return FALSE;
    m_serverRoutines[name] = label;
    VANTREL_LOG(m_request.system + " - routine " + name + " version " + label + " created", LOG_INFO, kFunction);
    return TRUE;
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
