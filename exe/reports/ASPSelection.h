#pragma once
// The ASP choice of disk reports: whether a report needs it, the ASP selection dialog of
// the collection-management subsystem (registered through a factory), and what the
// choice puts into the definition.
#include "CString.h"

#include <functional>

class CVantrelQueryDefinition;
class IVantrelWindow;

struct CASPChoice
{
    CString m_strASP[4];
    CString m_strDiskType;
    CString m_strDiskModel;
};

// Runs the dialog modally over the owner; false when the analyst cancels.
using ASPSelectionDialog = std::function<bool(IVantrelWindow* owner, CVantrelQueryDefinition& definition,
                                              bool generatingReports, CASPChoice& choice)>;
void SetASPSelectionDialog(ASPSelectionDialog dialog);

// FALSE only when the analyst cancels the dialog.
BOOL SetASPSelection(CVantrelQueryDefinition& definition, const CString& token);
// Whether the token stands in a line of the statement that is not commented out.
bool NeedsASPSelection(const CVantrelQueryDefinition& definition, const CString& token);
