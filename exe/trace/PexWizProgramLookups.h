#pragma once
// The host lists behind the add-programs dialogs' drop-downs: libraries, the programs of
// a library, the modules bound into a program or service program and the procedures of a
// module, each as the items the drop-down shows (the name first, a blank after it when
// more follows).
#include "CString.h"

#include <vector>

class CVantrelRPC;

namespace PexWizProgramLookups
{
// The procedure list is read in pieces of this many bytes.
constexpr int kProcedurePiece = 500000;

// Libraries whose names match the filter ("*ALL" or a generic name); with stopAtEmpty an
// empty name ends the reading, else it is skipped. FALSE when the host list failed.
BOOL Libraries(CVantrelRPC* session, const CString& filter, bool stopAtEmpty, std::vector<CString>& items);
// Programs of the type in the library whose names match the filter: "NAME (ATTR) text",
// or "NAME  text" without an attribute.
BOOL Programs(CVantrelRPC* session, const CString& filter, const CString& library, const CString& type,
              std::vector<CString>& items);
// The modules bound into the program (type "*PGM") or service program (any other type):
// the name, 41 blanks and the module's library. quiet: host errors are not shown.
BOOL Modules(CVantrelRPC* session, const CString& program, const CString& library, const CString& type,
             std::vector<CString>& items);
// The module's procedures: "name (Regular) " or "name (Entry point) ".
BOOL Procedures(CVantrelRPC* session, const CString& module, const CString& library, std::vector<CString>& items);

// The item's name: its text up to the first blank.
CString ItemName(const CString& item);
} // namespace PexWizProgramLookups
