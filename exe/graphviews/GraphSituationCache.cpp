#include "GraphSituationCache.h"

#include "ProgramCaches.h"

#include <cstdlib>

std::map<CString, int>& CGraphSituationCache::Counts()
{
    static std::map<CString, int> counts;
    return counts;
}

std::map<CString, CSituationRecord>& CGraphSituationCache::Definitions()
{
    static std::map<CString, CSituationRecord> definitions;
    return definitions;
}

void CGraphSituationCache::Clear()
{
    Counts().clear();
    Definitions().clear();
}

void CGraphSituationCache::Install()
{
    CProgramCaches::Register("GraphViewSituations", &CGraphSituationCache::Clear);
}

int CGraphSituationCache::GetSituationHitCount(const CString& key)
{
    return Counts()[key];
}

void CGraphSituationCache::AddDefinitions(const CString& componentCode,
                                          const std::vector<CSituationRecord>& situations)
{
    CSituationRecord none;
    none.m_strID = "0";
    none.m_strColor = "0,0,0";
    none.m_strName = "None";
    Definitions()[componentCode + "0"] = none;
    CSituationRecord all;
    all.m_strID = "-1";
    all.m_strColor = "255,0,0";
    all.m_strName = "All situations";
    Definitions()[componentCode + "-1"] = all;
    for (const CSituationRecord& situation : situations)
        if (situation.m_strID.GetLength() >= 3 && situation.m_strID.Left(2) == componentCode)
            Definitions()[situation.m_strID] = situation;
}

BOOL CGraphSituationCache::GetSituationList(BOOL hasSituations, const CString& componentCode,
                                            const CString& situationKey, std::map<CString, CSituationRecord>* list)
{
    if (!hasSituations || !list)
        return FALSE;
    list->clear();
    for (const auto& [key, record] : Definitions())
    {
        if (key.GetLength() < 3 || key.Left(2) != componentCode)
            continue;
        const int number = atoi(key.Mid(2).ToStdString().c_str());
        // The two fixed entries carry their own ids ("0", "-1"); the others the code in front.
        const CString own = record.m_strID.GetLength() > 2 && record.m_strID.Left(2) == componentCode
                                ? record.m_strID.Mid(2)
                                : record.m_strID;
        if (Counts().count(situationKey + own) || number == 0 || number == -1)
            (*list)[key] = record;
    }
    return TRUE;
}
