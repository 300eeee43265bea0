#include "FolderDQRoot.h"

#include "ComponentTypes.h"
#include "FolderDQDir.h"
#include "FolderDQGeneral.h"
#include "FolderDQImport.h"
#include "FolderDQMappings.h"
#include "FolderDQRepository.h"
#include "FolderDQSubRoot.h"
#include "HostNames.h"
#include "PartitionDataIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CFolderDQRoot, CFolderRoot)

CFolderDQRoot::CFolderDQRoot(CFolder* parent, const CString& name, int componentType)
    : CFolderRoot(parent, name, componentType)
{
    const CString component = GetComponentName(componentType);
    SetValue(0, component);
    SetValue(1, "The " + component + " component");
}

void CFolderDQRoot::SetPartitionSystem(const CString& system)
{
    SetSystemName(system, CString());
}

int CFolderDQRoot::AddScriptDirectoryFolder()
{
    if (!IsInternalMode())
        return 1;
    auto* directory = new CFolderDQDir(this, 463, CString(), nullptr);
    directory->SetPath(CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/"), false);
    AddChild(directory, -1);
    return 1;
}

BOOL CFolderDQRoot::BuildList()
{
    using namespace PartitionDataIds;
    const int component = static_cast<int>(m_doc->m_iComponentType);
    if (component != kConnectionsComponentType)
    {
        AddChild(new CFolderDQSubRoot(this, 605, CString(), CString(), false, -1, false), -1);
        if (component == kPellorComponentType)
            AddChild(new CFolderDQImport(this, 5), -1);
        AddChild(new CFolderDQRepository(this, 0), -1);
        if (component == kPellorComponentType)
        {
            AddChild(new CFolderDQImport(this, 4), -1);
            AddChild(new CFolderDQMappings(this), -1);
        }
    }
    AddChild(new CFolderDQGeneral(this), -1);
    return TRUE;
}
