#pragma once
// The key order of a plain table statement: the host file's key fields, or an Oracle
// table's primary key, appended as ORDER BY.
#include "CString.h"
#include "Win32Types.h"

class CVantrelQueryDefinition;
class CVantrelRPC;
class IVantrelWindow;

class CReportKeyOrder
{
public:
    static void AddKeyOrderBy(CVantrelQueryDefinition& definition, CVantrelRPC* session);
    // The keys of a FILD0300 receiver, its host bytes and its PC text (reserved words
    // quoted, " DESC" after descending keys); "" without keys.
    static CString KeysOfDescription(const BYTE* receiver, const BYTE* text, IVantrelWindow* window);
};
