#pragma once
// The colour a column gets when it is first put on a graph axis.
#include "CString.h"

class IVantrelWindow;

// Fixed colours of the time fields, a wait-bucket column's bucket colour of the release,
// else three random components from 0 to 254.
CString GetFieldDefaultColor(const CString& column, const CString& release, IVantrelWindow* owner);
