#include "FolderLinks.h"

#include <map>

platform::Hook<CopyLibraryDialog>& CopyLibraryDialogLink()
{
    static platform::Hook<CopyLibraryDialog> link;
    return link;
}

platform::Hook<RetrievePexSessions>& RetrievePexSessionsLink()
{
    static platform::Hook<RetrievePexSessions> link;
    return link;
}

platform::Hook<RenameObjectDialog>& RenameObjectDialogLink()
{
    static platform::Hook<RenameObjectDialog> link;
    return link;
}

platform::Hook<FieldSelectionDialogRunner>& FieldSelectionDialogLink()
{
    static platform::Hook<FieldSelectionDialogRunner> link;
    return link;
}

CJobPairLinks& JobPairLinks()
{
    static CJobPairLinks links;
    return links;
}

namespace
{
std::map<int, CJobPairComponent>& JobPairComponents()
{
    static std::map<int, CJobPairComponent> components;
    return components;
}
} // namespace

void RegisterJobPairComponent(int componentType, CJobPairComponent component)
{
    JobPairComponents()[componentType] = std::move(component);
}

const CJobPairComponent* FindJobPairComponent(int componentType)
{
    const auto found = JobPairComponents().find(componentType);
    return found == JobPairComponents().end() ? nullptr : &found->second;
}
