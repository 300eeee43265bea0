// The situation analyses of job-wait and system collections: an empty situations table made by
// the component's analysis routine, then one call of its situation runner per situation of the
// local SITUATIONS tables, each with the situation's own statement.
#include "ServerRoutineMgr.h"

#include "AppLog.h"
#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "GraphSituationCache.h"
#include "HostNames.h"
#include "NumberText.h"
#include "SituationCatalog.h"
#include "TextHelpers.h"

namespace
{
constexpr int kSituationRows = 10000;
constexpr int kKeyNameWidth = 10;
// The job-wait collection's files a statement may name, upper-cased before it is sent.
const char* const kJobWaitFiles[] = {"QAPYVKTDE",  "QAPYVKSTS",  "QAPYVKSTK",  "QAPYVKPROC", "QAPYVKINTI", "QAPYVKRUNI",
                                     "QAPYVKBKT",  "QAPYVKIJVM", "QAPYVKIJVS", "QAPYVKIJVT", "QAPYVKJVM",  "QAPYVKJVTH",
                                     "QAPYVKPRC",  "QAPYVKSQL",  "QAPYVKSQLH", "QAPYVKSQLO", "QAPYVKSQLP"};
} // namespace

bool CServerRoutineMgr::IsSituationAnalysis(const CString& routine)
{
    CString name = routine;
    TrimUpper(name);
    return name == "QZKMVKA3" || name == "QZKMCSA3";
}

void CServerRoutineMgr::PrepareSituationSQL(CString& statement, const CString& filter)
{
    statement.Replace("'", "''");
    statement.Replace("<<FILTER>>", filter);
    for (const char* file : kJobWaitFiles)
        ReplaceNoCase(statement, file, file);
}

BOOL CServerRoutineMgr::RunAnalysis(const CString& routine, const CString& parameters, const CString& libraryMember,
                                    const CString& successMessage)
{
    if (!IsSituationAnalysis(routine))
        return CallProcedure(routine, parameters, successMessage);
    const int slash = libraryMember.Find('/');
    return RunSituationAnalysis(routine, slash < 0 ? CString() : libraryMember.Left(slash),
                                slash < 0 ? libraryMember : libraryMember.Mid(slash + 1));
}

BOOL CServerRoutineMgr::RunSituationAnalysis(const CString& routine, const CString& library,
                                             const CString& collection)
{
    // The graphs count the situations again once the new ones are in.
    CGraphSituationCache::Clear();
    const BOOL shipped = RunSituations(routine, library, collection, TRUE);
    const BOOL own = RunSituations(routine, library, collection, FALSE);
    return shipped && own;
}

BOOL CServerRoutineMgr::RunSituations(const CString& routine, const CString& library, const CString& collection,
                                      BOOL createTable)
{
    static const char* const kFunction = "CServerRoutineMgr::RunSituations";
    const CString code = GetComponentCode(m_request.componentType);
    CString libraryName = library;
    CString collectionName = collection;
    TrimUpper(libraryName);
    TrimUpper(collectionName);
    // The key goes into a literal and, on the host, into table names.
    if (!IsHostObjectName(libraryName) || !IsHostObjectName(collectionName))
    {
        VANTREL_LOG("Not a collection of a library: " + library + "/" + collection, LOG_ERROR, kFunction);
        return FALSE;
    }
    const CString key = PadOrTruncate(libraryName, kKeyNameWidth) + PadOrTruncate(collectionName, kKeyNameWidth);
    const int release = TextToInt(m_request.release);
    if (createTable)
    {
        CString parameters = "'" + key + "', 'Y'";
        if (code == "CS")
            parameters += ", " + IntToString(release);
        if (!QueueProcedureCall(routine, parameters, "Situations table (empty) created successfully", FALSE))
            return FALSE;
        m_bQueued = true;
    }
    CString sql = "select * from SITUATIONS WHERE HIDE = 0 AND ID > 0  AND (MINVRM = 0 OR MINVRM <= ?)  AND "
                  "(MAXVRM = 0 OR MAXVRM >= ?) ";
    std::vector<CString> parameters = {IntToString(release), IntToString(release)};
    if (!createTable)
    {
        sql += " AND COMPID = ? ";
        parameters.push_back(code);
    }
    LookupRows rows;
    // A database without situations runs none.
    if (!RunLookupQueryOnDataManager(createTable ? "LOCAL_VANTREL_" + code : CString(kUserSituations),
                                     sql + "\tORDER BY ID", parameters, kSituationRows, m_request.owner, rows))
        return TRUE;
    const CString runner = "QZKM" + code + "AU2";
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        CString statement = rows.Value(row, "SQLSTMT");
        if (statement.Trim().IsEmpty())
            continue;
        PrepareSituationSQL(statement, rows.Value(row, "FILTERDFT"));
        if (!QueueProcedureCall(runner, "'" + key + "', '" + statement + "'",
                                "Situation #" + rows.Value(row, "ID") + " (" + rows.Value(row, "NAME") +
                                    ") executed successfully",
                                FALSE))
            return FALSE;
        m_bQueued = true;
    }
    return TRUE;
}
