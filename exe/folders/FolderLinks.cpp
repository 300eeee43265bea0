#include "FolderLinks.h"

#include "AppLog.h"
#include "Folder.h"
#include "FolderLib.h"

#include <map>

platform::Hook<CopyMonitorRecordDialog>& CopyMonitorRecordDialogLink()
{
    static platform::Hook<CopyMonitorRecordDialog> link;
    return link;
}

platform::Hook<DefinitionSheet>& DefinitionSheetLink()
{
    static platform::Hook<DefinitionSheet> link;
    return link;
}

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

platform::Hook<RenameLibraryObjectDialog>& RenameLibraryObjectDialogLink()
{
    static platform::Hook<RenameLibraryObjectDialog> link;
    return link;
}

platform::Hook<FieldSelectionDialogRunner>& FieldSelectionDialogLink()
{
    static platform::Hook<FieldSelectionDialogRunner> link;
    return link;
}

platform::Hook<SearchCollectionsDialogRunner>& SearchCollectionsDialogLink()
{
    static platform::Hook<SearchCollectionsDialogRunner> link;
    return link;
}

void RunSearchCollections(CFolder* selected, CString system, int componentType, bool takeComponent,
                          int rootComponentType, CWnd* parent)
{
    CString library;
    if (CFolder::IsValidFolder(selected) && !selected->GetSystem().IsEmpty())
    {
        system = selected->GetSystem();
        if (takeComponent)
        {
            const int own = static_cast<int>(selected->GetDocument().m_iComponentType);
            componentType = own == 11 ? rootComponentType : own;
        }
        if (auto* folder = dynamic_cast<CFolderLib*>(selected))
            library = folder->GetLibraryName();
    }
    const std::function<SearchCollectionsDialogRunner> dialog = SearchCollectionsDialogLink().Get();
    if (!dialog)
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "OnSearchCollections");
    dialog(system, componentType, library, parent);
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

platform::Hook<ReportGenerationRunner>& ReportGenerationLink()
{
    static platform::Hook<ReportGenerationRunner> link;
    return link;
}

platform::Hook<SaveFileContentsDialog>& SaveFileContentsDialogLink()
{
    static platform::Hook<SaveFileContentsDialog> link;
    return link;
}

platform::Hook<ObjectPropertiesSheetOpener>& ObjectPropertiesSheetLink()
{
    static platform::Hook<ObjectPropertiesSheetOpener> link;
    return link;
}

platform::Hook<LibraryPropertiesSheetOpener>& LibraryPropertiesSheetLink()
{
    static platform::Hook<LibraryPropertiesSheetOpener> link;
    return link;
}
