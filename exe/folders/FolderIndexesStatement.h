#pragma once
// The explorer indexes folder's catalogue query: one row per index of the tables that match
// a library and a table or file name (each may be generic with "*"), of the kinds chosen.
#include "CString.h"

struct FolderIndexKinds
{
    bool sqlIndexes = true;
    bool physicalFiles = true;
    bool logicalFiles = false;
    bool others = false;
};

// The conditions on a catalogue table A's library and table or file (system or SQL name):
// an empty value puts none, one holding "*" is compared with LIKE. Shared with the table search.
CString CatalogueTableConditions(const CString& library, const CString& file);

// The catalogue join and its conditions, from " FROM " on: an empty library or file puts no
// condition on it, one holding "*" is compared with LIKE. Shared with the indexes pane's report.
CString FolderIndexesFromClause(const CString& library, const CString& file, const FolderIndexKinds& kinds);

// An empty library or file puts no condition on it; orderBy follows " order by ". The whole
// text is upper-cased, names included.
CString FolderIndexesStatement(const CString& library, const CString& file, const FolderIndexKinds& kinds,
                               const CString& orderBy);
