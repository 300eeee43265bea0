#pragma once
// The rename of a library object or member: the name asked for in the rename dialog, then
// the host's rename command, whose failure the host's message explains.
#include "CString.h"

#include <functional>

class CFolder;

// The new name (trimmed, in capitals) once the host renamed; "" when the dialog was cancelled
// or the host refused.
CString RenameOnHost(CFolder& folder, const CString& library, const CString& name, const CString& type,
                     const std::function<CString(const CString& newName)>& command, const char* failure);
