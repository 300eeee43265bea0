#pragma once
// The program-wide situation caches of the graph views: hit counts by the view's
// collection key followed by a situation number (the key followed by "0" marks a
// collection as loaded), and the situation definitions by component code and number.
// User-interface thread only; emptied through the program's cache clear.
#include "SituationRecord.h"

#include <map>

class CGraphSituationCache
{
public:
    static std::map<CString, int>& Counts();
    static std::map<CString, CSituationRecord>& Definitions();
    static void Clear();
    // Registers Clear with the program's caches (once).
    static void Install();

    // The count under the key; a missing key is added with 0.
    static int GetSituationHitCount(const CString& key);
    // The fixed "None" and "All situations" entries and the component's situations of
    // the list, once a collection's counts are loaded.
    static void AddDefinitions(const CString& componentCode, const std::vector<CSituationRecord>& situations);
    // The situations to offer for a graph of the collection key: "None", "All situations"
    // and those that occurred; FALSE when the graph has no situations.
    static BOOL GetSituationList(BOOL hasSituations, const CString& componentCode, const CString& situationKey,
                                 std::map<CString, CSituationRecord>* list);
};
