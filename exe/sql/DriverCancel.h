#pragma once
// A statement's cancel sent to its driver directly. The driver manager's SQLCancel
// clears and posts the statement's diagnostics without any lock while the running
// call posts its own, so the two threads free and allocate the same records.
#include "OdbcApi.h"

struct DriverCancel
{
    using CancelFunction = SQLRETURN (*)(SQLHSTMT);

    SQLHSTMT m_hDriverStatement = SQL_NULL_HSTMT;
    CancelFunction m_pCancel = nullptr;

    // Looked up while the statement is idle; empty when the driver's entry is not found.
    static DriverCancel Find(SQLHDBC connection, SQLHSTMT statement);
    // The driver's own cancel when found, else the driver manager's.
    SQLRETURN Run(SQLHSTMT statement) const;
};
