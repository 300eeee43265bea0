#pragma once
// What a view shows of one ODBC connection record and its users, copied under the
// connection map's locks so that the record may be dropped while the copy is read.
#include "CString.h"
#include "OdbcApi.h"

#include <vector>

struct CODBCConnectionCopy
{
    CString m_strSystem;
    int m_iConnection = 0;
    CString m_strJobName;
    CString m_strLastUsed;
    CString m_strLastStatement;
    bool m_bInUse = false;
    SQLHENV m_envHandle = SQL_NULL_HENV;
    SQLHDBC m_conHandle = SQL_NULL_HDBC;
    // One entry per user data manager in list order: its statement handle, or the
    // queue's statement handle for a null entry. Empty for a reserved record.
    std::vector<SQLHSTMT> m_vecUserStatements;
};
