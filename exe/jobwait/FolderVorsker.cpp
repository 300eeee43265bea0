#include "FolderVorsker.h"

#include "ComponentTypes.h"
#include "FolderVorskLib.h"
#include "FolderVorskerDefinitions.h"
#include "FolderVorskerRepository.h"
#include "FoldersResourceIds.h"
#include "JobWaitResourceIds.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CFolderVorsker, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderVorskerSubRoot, CFolderSubRoot)

CFolderVorsker::CFolderVorsker(CFolder* parent, const CString& name)
    : CFolderRoot(parent, name, CVorskDataDefinition::kComponentType)
{
    SetFolderType(kFolderType);
}

CString CFolderVorsker::GetViewInfo(CString& title)
{
    title = GetComponentName(CVorskDataDefinition::kComponentType) + " - " + m_strSystem;
    return "type=CFolderVorsker,sys=" + m_strSystem + ",comp=" + m_doc->m_strComponentCode;
}

BOOL CFolderVorsker::BuildList()
{
    AddChild(new CFolderVorskerSubRoot(this, CFolderSubRoot::kLibraries, CString()), -1);
    AddChild(new CFolderVorskerDefinitions(this), -1);
    if (GetServerVRMNumber() >= CFolderVorskerRepository::kFirstRelease)
        AddChild(new CFolderVorskerRepository(this, CFolderVorskerRepository::kFolderType), -1);
    return AddStandardChildren();
}

CFolderVorskerSubRoot::CFolderVorskerSubRoot(CFolder* parent, int folderType, const CString& library)
    : CFolderSubRoot(parent, folderType, TRUE, library)
{
}

CFolder* CFolderVorskerSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderVorskLib(this, row);
}

UINT CFolderVorsker::GetMenuId()
{
    return IDR_VK_ROOT_MENU;
}

int CFolderVorsker::GetImageIndex() const
{
    return IDI_FOLDER_VK_ROOT;
}

int CFolderVorskerSubRoot::GetImageIndex() const
{
    switch (m_iFolderType)
    {
    case kLibraries:
    case kLibrariesAlt:
        return IDI_FOLDER_VK_LIBRARIES;
    case kMonitors:
        return IDI_FOLDER_VK_MONITORS;
    case kActiveJobs:
        return IDI_FOLDER_VK_ACTIVE_JOBS;
    case kOwnedObjects:
    case kAllObjects:
    case kAllFiles:
    case kIFSObjects:
        return IDI_FOLDER_VK_OBJECTS;
    case kSQLTables:
    case kJobSummary:
        return IDI_FOLDER_VK_TABLES;
    default:
        return IDI_FOLDER_BOOKMARK_GROUP;
    }
}
