#pragma once
// Whether an ODBC diagnostic says the connection to the host is gone.
#include "CString.h"
#include "OdbcApi.h"

bool IsLostLink(const CString& state, SQLINTEGER native);
