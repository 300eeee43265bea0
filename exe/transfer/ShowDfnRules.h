#pragma once
// The texts and decisions of the collector definition sheet, apart from its windows: who
// may change a definition's command, what replacing it sends the host, the title and the
// bookmark.
#include "CString.h"

namespace ShowDfnRules
{
inline constexpr int kTraceType = 0;
inline constexpr int kJobWaitType = 1;
inline constexpr int kDiskType = 7;

inline constexpr const char* kNotFound = "The definition could not be found.";
inline constexpr const char* kNoConnection = "No connection";
inline constexpr const char* kAddFailed =
    "Unable to add the updated definition to the system.  Check your syntax and ensure it is correct.";

inline constexpr const char* kNotTheAddCommand =
    "The command must be the one add command of this definition: QSYS/ADD%sDFN DFN(%s) with its parameters, on one "
    "line.";

// Trace definitions, the host's supplied ones (names from "Q") and every sheet opened
// from a wizard page or without a live parent window are read-only.
bool IsEditable(int componentType, const CString& name, bool liveParent, bool wizardParent);
// Equal once blanks are cut from both ends.
bool IsUnchanged(CString loaded, CString edited);
// The edited text is one add command of the kind for the definition: "QSYS/ADD" + code +
// "DFN DFN(" + name + ")" and its other parameters (case aside), without a line break.
bool IsAddCommandFor(int componentType, const CString& name, CString command);
// The refusal of any other text, naming the command expected.
CString NotTheAddCommandText(int componentType, const CString& name);
// "QSYS/RMVVKDFN DFN(NAME)" or "QSYS/RMVQXDFN DFN(NAME)".
CString RemoveCommand(int componentType, const CString& name);
// "Vorsker Definition 'NAME' Properties" without the system.
CString Title(int componentType, const CString& name);
CString BookmarkText(int componentType, const CString& system, const CString& name);
} // namespace ShowDfnRules
