#pragma once
// The record number typed into the data viewer's record-position box.
#include "CString.h"

// The zero-based row of a whole number of at least 1 (blanks around it allowed); FALSE
// for anything else, which must move nothing.
BOOL ParseRecordPosition(const CString& text, int& row);
