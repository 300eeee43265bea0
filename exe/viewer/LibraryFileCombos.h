#pragma once
// The libraries of a host that hold a file, as entries of the job summary dialogs' library
// combo boxes.
#include "CString.h"

#include <initializer_list>

class CComboBox;
class IVantrelWindow;

// Adds each library holding the file, in name order, to every combo box; FALSE when the
// host could not be asked.
bool FillLibrariesWithFileCombo(const CString& system, const CString& file, IVantrelWindow* owner,
                                std::initializer_list<CComboBox*> combos);
// Selects the first entry equal to the text, ignoring case; -1 when none is.
int SelectEntryNoCase(CComboBox& combo, const CString& text);
