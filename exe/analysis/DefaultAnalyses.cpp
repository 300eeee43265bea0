// The stored-procedure manager's default analyses: the saved list of a type list and its run
// over a list of collections.
#include "ServerRoutineMgr.h"

#include "AnalysisTemplate.h"
#include "AppLog.h"
#include "ComponentTypes.h"
#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <algorithm>

namespace
{
const char* const kSeparator = ", ";

// The routines of a saved list in order; empty names between separators are dropped.
std::vector<CString> DefaultRoutines(const CString& list)
{
    std::vector<CString> routines = SplitDelimitedString(list, ',');
    for (CString& name : routines)
        name.MakeUpper();
    return routines;
}
} // namespace

CString CServerRoutineMgr::GetDefaultAnalyses(const CString& types)
{
    const CString key = GetComponentCode(m_request.componentType) + m_request.release.Left(2) + "_" + types;
    CString list = CVantrelPreferences::GetString(key + "_ProcDefault", CString());
    if (list.IsEmpty())
        list = CVantrelPreferences::GetString(key + "_ProcShipDefault", CString());
    if (list.GetLength() > 2 && list.Right(2) != kSeparator)
        list += kSeparator;
    return list;
}

BOOL CServerRoutineMgr::RunDefaultAnalyses(const CString& types, const CString& library,
                                           const std::vector<CString>& collections, CString start, CString end)
{
    static const char* const kFunction = "CServerRoutineMgr::RunDefaultAnalyses";
    if (collections.empty() || RefuseScheduledRun() || !BeginBatch())
        return FALSE;
    const CString code = GetComponentCode(m_request.componentType);
    std::vector<std::pair<CString, CString>> analysed;
    for (const CString& routine : DefaultRoutines(GetDefaultAnalyses(types)))
    {
        CString parmList;
        if (!IsRoutineName(routine) || !CreateRoutine(routine) ||
            !GetDefaultParmList(routine, collections, library, start, end, 0, CString(), CString(), parmList))
        {
            VANTREL_LOG("The default analysis " + routine + " could not be prepared", LOG_ERROR, kFunction);
            return FALSE;
        }
        const std::vector<CString> lines =
            parmList.IsEmpty() ? std::vector<CString>() : AnalysisTemplate::Lines(parmList);
        // A list that names no library is one call for the whole collection list.
        const bool perCollection = lines.empty() || parmList.Find("<<LIBRARYXYZ>>") >= 0;
        CString owner = library;
        CString release;
        for (const CString& key : collections)
        {
            CString collection = key;
            if (!AnalysisTemplate::SplitEntry(key, owner, collection, release))
                collection.Trim();
            // The names stand in literals and in table names on the host.
            if (!IsHostObjectName(CString(owner).MakeUpper()) || !IsHostObjectName(CString(collection).MakeUpper()))
            {
                VANTREL_LOG("Not an analysis entry: " + key, LOG_ERROR, kFunction);
                return FALSE;
            }
            const CString success = GetSuccessMessage(routine, owner, collection);
            if (lines.empty())
            {
                if (!(IsSituationAnalysis(routine)
                          ? RunSituationAnalysis(routine, owner, collection)
                          : CallAnalysis(routine, SqlLiteral(owner) + ", " + SqlLiteral(collection), success)))
                    return FALSE;
            }
            for (const CString& line : lines)
            {
                const CString filled = AnalysisTemplate::FillLine(line, owner, collection, release, code);
                if (!filled.IsEmpty() && !CallAnalysis(routine, filled, success))
                    return FALSE;
            }
            if (!perCollection)
                break;
            const std::pair<CString, CString> name{owner, collection};
            if (std::find(analysed.begin(), analysed.end(), name) == analysed.end())
                analysed.push_back(name);
        }
    }
    // A batch the host did not take has said why itself.
    FinishRun(analysed);
    return TRUE;
}
