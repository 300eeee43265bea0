// The stored-procedure manager's reads of its component's routine table: the routine list,
// the routine of an analysis position, and a routine's completion text.
#include "ServerRoutineMgr.h"

#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "TextHelpers.h"

namespace
{
constexpr int kListRows = 10000;
constexpr int kAnyTypePosition = 255;

// "1, 11": digits, commas and blanks only, so the list can stand in the statement.
bool IsTypeList(const CString& types)
{
    if (types.IsEmpty())
        return false;
    for (int i = 0; i < types.GetLength(); ++i)
    {
        const QChar c = types[i];
        if (!c.isDigit() && c != ',' && c != ' ')
            return false;
    }
    return true;
}
} // namespace

BOOL CServerRoutineMgr::LoadProcedureList(std::vector<ProcedureEntry>& list)
{
    list.clear();
    const CString source = "LOCAL_VANTREL_" + GetComponentCode(m_request.componentType);
    CString sql = "SELECT PROGRAM, TYPE, SYSLEVEL, POS, VERSION, MINVRM, MAXVRM, ANALNAME, DEPENDENCIES, PROCCONTENTS, "
                  "REMOVESQL, DESCRIPTION, GUIUSE, RUNDEFAULT FROM PROCEDURES";
    std::vector<CString> parameters;
    const int release = TextToInt(m_request.release);
    if (release > 0)
    {
        sql += " WHERE MINVRM <= ? AND (MAXVRM = 0 OR MAXVRM >= ?)";
        parameters = {m_request.release, m_request.release};
    }
    sql += " ORDER BY PROGRAM";
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(source, sql, parameters, kListRows, m_request.owner, rows))
        return FALSE;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        ProcedureEntry entry;
        entry.program = rows.Value(row, "PROGRAM").Trim();
        entry.type = TextToInt(rows.Value(row, "TYPE"));
        entry.sysLevel = rows.Value(row, "SYSLEVEL").Trim();
        entry.pos = TextToInt(rows.Value(row, "POS"));
        entry.version = TextToInt(rows.Value(row, "VERSION"));
        entry.minVRM = TextToInt(rows.Value(row, "MINVRM"));
        entry.maxVRM = TextToInt(rows.Value(row, "MAXVRM"));
        entry.analysisName = rows.Value(row, "ANALNAME");
        entry.dependencies = rows.Value(row, "DEPENDENCIES");
        entry.contents = rows.Value(row, "PROCCONTENTS");
        entry.removeSQL = rows.Value(row, "REMOVESQL");
        entry.description = rows.Value(row, "DESCRIPTION");
        entry.usedBy = rows.Value(row, "GUIUSE");
        entry.runDefault = rows.Value(row, "RUNDEFAULT");
        list.push_back(entry);
    }
    return TRUE;
}

CString CServerRoutineMgr::GetAnalysisProgram(const CString& types, const CString& position)
{
    if (!IsTypeList(types))
        return CString();
    const CString source = "LOCAL_VANTREL_" + GetComponentCode(m_request.componentType);
    CString sql = "SELECT PROGRAM FROM PROCEDURES WHERE POS = ? AND DBTYPE = 0";
    if (TextToInt(position) != kAnyTypePosition)
        sql += " AND TYPE IN(" + types + ")";
    std::vector<CString> parameters = {position};
    const int release = TextToInt(m_request.release);
    if (release > 0)
    {
        sql += " AND MINVRM <= ? AND (MAXVRM = 0 OR MAXVRM >= ?)";
        parameters.push_back(m_request.release);
        parameters.push_back(m_request.release);
    }
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(source, sql + " ORDER BY VERSION DESC", parameters, 1, m_request.owner, rows) ||
        rows.rows.empty())
        return CString();
    return rows.Value(0, "PROGRAM").Trim();
}

CString CServerRoutineMgr::GetSuccessMessage(const CString& routine, const CString& library, const CString& member)
{
    const CString source = "LOCAL_VANTREL_" + GetComponentCode(m_request.componentType);
    LookupRows rows;
    CString text;
    if (RunLookupQueryOnDataManager(source, "SELECT SUCCESSMSG FROM PROCEDURES WHERE PROGRAM = ?", {routine}, 1,
                                    m_request.owner, rows) &&
        !rows.rows.empty())
        text = rows.Value(0, "SUCCESSMSG").Trim();
    if (text.IsEmpty())
        return "Program completed successfully";
    text.Replace("<<LIBNAME>>", library);
    text.Replace("<<MBRNAME>>", member);
    return text;
}
