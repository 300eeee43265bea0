#pragma once
// The host's syntax check of a report statement (QSYS/QSQCHKS): the position of the first
// error, which the views use to mark the faulty place.
#include "CString.h"
#include "Win32Types.h"

class CVantrelQueryDefinition;
class CVantrelRPC;

class CReportSyntaxCheck
{
public:
    // TRUE when the host examined the statement and reported no API error; the error
    // position is then the definition's. infoOut and infoIn (may be null) get the host
    // and PC views of the 512-byte statement information, owned by the session until its
    // next call.
    static BOOL CheckSQLSyntax(CVantrelQueryDefinition& definition, CVantrelRPC* session, CString sql, BYTE** infoOut,
                               BYTE** infoIn);
    // The inner statement of a call of the server library's run-SQL procedure, its doubled
    // quotes made single; "" when the text is no such call.
    static CString UnwrapRunSqlCall(const CString& sql, const CString& separator);
};
