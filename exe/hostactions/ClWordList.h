#pragma once
// A blank-separated CL list typed in a dialog, each item through ClWord and joined by one
// blank: no item adds a parameter to the command it goes into.
#include "CString.h"

CString ClWordList(const CString& values);
