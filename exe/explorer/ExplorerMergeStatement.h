#pragma once
// The UNION ALL statement over several analysis output tables, and the statement that
// copies it into a new host table; pure text building.
#include "CString.h"

#include <vector>

struct ExplorerMergeSource
{
    CString collection;
    CString library;
    CString sqlObject;         // the output table's SQL name
    bool diskMapping = false;  // disk-mapping rows carry no label columns
};

// Each source "SELECT <labels> A.* \r\n FROM library/table A" joined by " UNION ALL "; the
// first source line begins with a tab, later ones with a blank. Empty when there is no
// source or a library or table is no host name (library at most 10 characters).
CString BuildMergedStatement(const std::vector<ExplorerMergeSource>& sources);
// The output table's name without "_" + collection wherever it occurs.
CString SuggestedMergedTableName(const CString& sqlObject, const CString& collection);
// "CREATE TABLE library/name AS (merged) WITH DATA"; disk mappings get the QAZKMCORR_
// prefix once.
CString BuildCreateMergedTable(const CString& library, CString name, const CString& merged, bool diskMappings);
