#pragma once
// The text a command shows when what it opens belongs to a part this build does not hold.
#include "CString.h"

// "<what> is not available in this build".
CString NotAvailableText(const CString& what);
