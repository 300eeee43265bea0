#pragma once
// One result column of the installer's data manager, as read from the driver and bound.
#include "CString.h"
#include "OdbcApi.h"

struct ODBCColumnRecord
{
    CString m_strBaseColumnName;
    CString m_strBaseTableName;
    CString m_strSchemaName;
    CString m_strTableName;
    CString m_strLabel;
    CString m_strName;
    CString m_strTypeName;
    CString m_strCTypeName;
    int m_iBufferLength = 0;
    SQLSMALLINT m_iCType = SQL_C_CHAR;
    SQLSMALLINT m_iUnsigned = 0;
    SQLSMALLINT m_iSQLType = 0;
    SQLSMALLINT m_iConciseType = 0;
    SQLSMALLINT m_iDisplaySize = 0;
    unsigned char m_bFlagA = 0;
    unsigned char m_bFlagB = 0;
};
