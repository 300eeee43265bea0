#include "ShowDfnRules.h"

#include "ComponentTypes.h"
#include "Quoting.h"

namespace ShowDfnRules
{
bool IsEditable(int componentType, const CString& name, bool liveParent, bool wizardParent)
{
    return componentType != kTraceType && name.Left(1) != "Q" && liveParent && !wizardParent;
}

bool IsUnchanged(CString loaded, CString edited)
{
    return loaded.Trim() == edited.Trim();
}

bool IsAddCommandFor(int componentType, const CString& name, CString command)
{
    command.Trim();
    if (command.Find('\r') >= 0 || command.Find('\n') >= 0)
        return false;
    const CString head = "QSYS/ADD" + GetComponentCode(componentType) + "DFN DFN(" + ClWord(name) + ")";
    if (command.GetLength() < head.GetLength() || command.Left(head.GetLength()).CompareNoCase(head) != 0)
        return false;
    // The name ends with its parenthesis; what follows starts another parameter.
    return command.GetLength() == head.GetLength() || command[head.GetLength()] == QLatin1Char(' ');
}

CString NotTheAddCommandText(int componentType, const CString& name)
{
    return CString::Formatted(kNotTheAddCommand, GetComponentCode(componentType).GetString(), ClWord(name).GetString());
}

CString RemoveCommand(int componentType, const CString& name)
{
    return "QSYS/RMV" + GetComponentCode(componentType) + "DFN DFN(" + ClWord(name) + ")";
}

CString Title(int componentType, const CString& name)
{
    return GetComponentName(componentType) + " Definition '" + name + "' Properties";
}

CString BookmarkText(int componentType, const CString& system, const CString& name)
{
    return "vantrel:///viewinfo1[type=CVantrelShowDfnSheet,comp=" + GetComponentCode(componentType) + ",sys=" + system +
           ",dfn=" + name + "]";
}
} // namespace ShowDfnRules
