#pragma once
// The connection list's PTF search: which of the typed fixes the selected hosts have,
// from the host's PTF catalogue view, as one report window per system. The typed
// identifiers reach the host only as values of parameter markers.
#include "CString.h"

#include <functional>
#include <vector>

class IVantrelWindow;

struct PTFSearchStatement
{
    CString m_strSQL;
    // One value per marker, in order.
    std::vector<CString> m_vecValues;
    // The answer with every blank and line break a comma, as the report describes it.
    CString m_strAnswer;
};

// The statement of a typed answer: identifiers separated by blanks or line breaks give
// an IN list; an answer with a "*" one LIKE pattern in which each "*" is "%".
PTFSearchStatement BuildPTFSearchStatement(const CString& typed);

// The host release of a system as three digits ("750"); tests give their own.
using PTFReleaseLookup = std::function<CString(const CString& system)>;

// The whole command for the selected systems, with the window's error line for its
// messages; the answer comes from the input dialog.
void RunPTFSearch(IVantrelWindow* window, const std::vector<CString>& systems,
                  const PTFReleaseLookup& releaseOf = PTFReleaseLookup());
