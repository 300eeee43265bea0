#pragma once
// The member list of a trace definition or filter file of QUSRSYS (QUSLMBR, format
// MBRL0200): one member folder per named entry with its description and creation time.
#include "CString.h"

#include <functional>

class CFolder;

// FALSE without a connection, when the file is missing or the list cannot be read.
BOOL ListTraceMembers(CFolder& parent, const CString& file, const std::function<CFolder*(const CString&)>& make);
