#pragma once
// Pieces of CL command texts made from callers' values: names go in only when they are
// host names, so that no value can add parameters or commands; quoted values have
// their apostrophes doubled.
#include "CString.h"

#include <initializer_list>

// 1 to 10 of A-Z, 0-9, $, #, @, _ and ".", not starting with a digit, "_" or "."; or a
// special value ("*ALL", "*LIBL"); any case.
bool IsHostName(const CString& name);
// Every name a host name.
bool AreHostNames(std::initializer_list<CString> names);
