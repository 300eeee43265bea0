#pragma once
// The texts the explorer list's host object actions send and ask, apart from the window
// so that tests reach them without one.
#include "CString.h"

#include <vector>

namespace ExplorerObjectTexts
{
// The library and type of an object found by name.
struct FoundObject
{
    CString library;
    CString type;
};
// The query for the objects of the type (or "*ALL") that bear the name, in every library.
CString CompiledObjectQuery(const CString& name, const CString& type);
// The delete command of an object of a compiled type; empty for any other type.
CString DeleteCompiledObjectCommand(const CString& type, const CString& library, const CString& name);
// Whether a library is one of the system's own (its name holds QSYS anywhere).
bool IsSystemLibrary(const CString& library);
// "Delete the following n objects?" with the first ten "lib/name type" lines.
CString DeleteObjectsQuestion(const std::vector<CString>& lines);
// The noun of the clear question: libraries or objects, singular for one row.
CString ClearNoun(bool library, int selected);
// The multi-library save of one library into a save file of its name in the target.
CString SaveLibraryCommand(const CString& library, const CString& target);
} // namespace ExplorerObjectTexts
