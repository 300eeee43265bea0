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
