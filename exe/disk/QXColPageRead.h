#pragma once
// The read of the disk collection properties pages: a new definition of the page's
// collection member of the run-information file with the page's statement and a data
// manager of the page's own (both replace what the page had), one retry after a lost
// connection, and the error line set from the result.
#include "CString.h"
#include "Win32Types.h"

class CColPage;

BOOL ReadRunInformation(CColPage& page, const CString& statement);
