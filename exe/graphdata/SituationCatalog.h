#pragma once
// The situations of one component for one release: the maker's rows of the component's
// database merged with the analyst's rows of the user situations database, which add
// situations and override the maker's column by column. Also the program-wide list of
// every component's situations that graphs read. User-interface thread.
#include "SituationRecord.h"

#include <map>

class IVantrelWindow;

// The analyst's situations database, Situations.mdb.
inline constexpr const char* kUserSituations = "LOCAL_VANTREL_USER_SIT";

class CSituationCatalog
{
public:
    CSituationCatalog(int componentType, const CString& release);
    // TRUE when at least one situation was found; a database that cannot be read adds none.
    BOOL Load(IVantrelWindow* owner);

    int m_iComponentType;
    // A number text; empty for every release.
    CString m_strRelease;
    std::map<CString, CSituationRecord> m_mapSituations;
};

// The situations of VK, CS, QX and the user database, keyed by component code and ID;
// read on first use (and again while it finds none) until ClearSituations.
const std::vector<CSituationRecord>& LoadSituations();
void ClearSituations();
inline void ClearSituationsList()
{
    ClearSituations();
}

// "Problem:" and "Resolution:" texts without the maker's prefixes.
CString RemoveAllText(CString text, const CString& remove);
