#include "FolderHalvosExplorer.h"

#include "FolderBaseLib.h"
#include "FolderBaseLibraries.h"
#include "FolderBaseObjects.h"
#include "FolderFindColResults.h"
#include "FolderGraphSearch.h"
#include "FolderIndexes.h"
#include "FolderMakers.h"
#include "FolderSQSubRoot.h"
#include "FolderSubRoot.h"
#include "FolderSystem.h"
#include "FolderTableSearch.h"
#include "FolderWorkMgmt.h"
#include "HostObjectsResourceIds.h"
#include "TableMetricsIds.h"
#include "TextHelpers.h"
#include "VantrelComponentDoc.h"

IMPLEMENT_DYNAMIC(CFolderHalvosExplorer, CFolderRoot)

CFolderHalvosExplorer::CFolderHalvosExplorer(CFolder* parent, const CString& system)
    : CFolderRoot(parent, system, kComponentType)
{
    m_iFolderType = kFolderType;
    SetValue(0, "Halvos Explorer");
    SetValue(1, "Work with system metrics, tables, graphs, IFS, libraries, objects, jobs, disks, SQL functions and "
                "more.");
}

UINT CFolderHalvosExplorer::GetMenuId()
{
    return IDR_HALVOS_EXPLORER_MENU;
}

CString CFolderHalvosExplorer::GetViewInfo(CString& title)
{
    if (GetParent())
        return CFolderRoot::GetViewInfo(title);
    return WindowViewInfo(m_strSystem, m_doc->m_strWorkWithKind, GetValue(0), title);
}

CString CFolderHalvosExplorer::WindowViewInfo(const CString& system, const CString& view, const CString& rootTitle,
                                              CString& title)
{
    // The view word goes into the link as a word: anything else would end or change it.
    for (int i = 0; i < view.GetLength(); ++i)
        if (!(view[i] >= 'A' && view[i] <= 'Z'))
            return CString();
    title = "Halvos Explorer - " + system + (rootTitle.IsEmpty() || rootTitle == system ? CString() : " " + rootTitle);
    return "type=CFolderHalvosExplorer,sys=" + system + ",comp=BA" + (view.IsEmpty() ? CString() : ",view=" + view);
}

std::vector<CFolderHalvosExplorer::Child> CFolderHalvosExplorer::PlanChildren(const Facts& facts)
{
    if (!facts.library.IsEmpty())
        return {Child::Library};
    std::vector<Child> children;
    if (facts.release >= kSystemRelease)
        children.push_back(Child::System);
    for (const Child child : {Child::Tables, Child::Indexes, Child::GraphSearch, Child::FileSystemRoot, Child::Libraries,
                              Child::Objects, Child::WorkManagement})
        children.push_back(child);
    if (facts.top && facts.componentCode != "RQ" && facts.componentCode != "KB")
    {
        children.push_back(Child::Monitors);
        // Dates are "yyyy-mm-dd": as text they compare as dates; an empty one never passes.
        const CString date = facts.serverBuildStamp ? facts.serverBuildStamp->Left(10) : CString();
        if (!date.IsEmpty() && date.Compare(kFTPDefinitionsServerDate) >= 0 && facts.release >= kFTPDefinitionsRelease)
            children.push_back(Child::FTPDefinitions);
    }
    children.push_back(Child::HalvosDatabase);
    children.push_back(Child::FindCollectionResults);
    children.push_back(Child::SavedCollections);
    return children;
}

namespace
{
// The root's place for a folder of a subsystem above this one, when it registered a maker.
void AddMadeChild(CFolderHalvosExplorer& root, FolderRole role)
{
    FolderMakeArgs args;
    args.parent = &root;
    args.system = root.m_strSystem;
    args.componentType = CFolderHalvosExplorer::kComponentType;
    if (CFolder* made = CFolderMakers::Make(role, CString(), args))
        root.AddChild(made, -1);
}
} // namespace

BOOL CFolderHalvosExplorer::BuildList()
{
    Facts facts;
    facts.library = GetLibrary();
    facts.top = GetParent() == nullptr;
    facts.componentCode = m_doc->m_strComponentCode;
    facts.release = TextToInt(GetServerVRM());
    const ServerLevelRecord* level = facts.top ? EditDocument().GetServerVRM(FALSE) : nullptr;
    facts.serverBuildStamp = level ? &level->m_strBuildStamp : nullptr;
    for (const Child child : PlanChildren(facts))
        switch (child)
        {
        case Child::Library:
            AddChild(new CFolderBaseLib(this, facts.library, CString()), -1);
            return 1;
        case Child::System:
            AddChild(new CFolderSystem(this), -1);
            break;
        case Child::Tables:
            AddChild(new CFolderTableSearch(this), -1);
            break;
        case Child::Indexes:
            AddChild(new CFolderIndexes(this), -1);
            break;
        case Child::GraphSearch:
            AddChild(new CFolderGraphSearch(this), -1);
            break;
        case Child::FileSystemRoot:
            AddMadeChild(*this, FolderRole::FileSystemRoot);
            break;
        case Child::Libraries:
            AddChild(new CFolderBaseLibraries(this, m_strSystem), -1);
            break;
        case Child::Objects:
            AddChild(new CFolderBaseObjects(this, m_strSystem), -1);
            break;
        case Child::WorkManagement:
            AddChild(new CFolderWorkMgmt(this), -1);
            break;
        case Child::Monitors:
            AddChild(new CFolderSubRoot(this, CFolderSubRoot::kMonitors, TRUE, CString()), -1);
            break;
        case Child::FTPDefinitions:
            AddMadeChild(*this, FolderRole::FTPDefinitions);
            break;
        case Child::HalvosDatabase:
            AddChild(new CFolderSQSubRoot(this, TableMetricsIds::kHalvosType), -1);
            break;
        case Child::FindCollectionResults:
            AddChild(new CFolderFindColResults(this), -1);
            break;
        case Child::SavedCollections:
            AddChild(new CFolderSubRoot(this, CFolderSubRoot::kSavedCollections, TRUE, CString()), -1);
            break;
        }
    return 1;
}
