#include "PlanCacheCommands.h"

#include "FolderPlanCache.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "FolderRAZOVCol.h"
#include "LinkVorskerCollectionDlg.h"
#include "SqlPerfIds.h"

CFolderPlanCache* PlanCacheRootOf(CFolder* folder)
{
    if (!CFolder::IsValidFolder(folder))
        return nullptr;
    if (dynamic_cast<CFolderPlanCacheSubRoot*>(folder))
        folder = folder->GetParent();
    return dynamic_cast<CFolderPlanCache*>(folder);
}

bool RunPlanCacheRootCommand(CFolder* folder, unsigned int command)
{
    CFolderPlanCache* root = PlanCacheRootOf(folder);
    if (!root)
        return false;
    switch (command)
    {
    case SqlPerfIds::kSizeToAuto:
        return root->ChangeSizeToAuto();
    case SqlPerfIds::kSizeValue:
        return root->ChangeSizeValue();
    case SqlPerfIds::kClearPlanCache:
        return root->ClearPlanCache();
    case SqlPerfIds::kCreateSnapshot:
        return root->CreateSnapshot();
    case SqlPerfIds::kPlanCacheProperties:
        return root->ShowPlanCacheProperties();
    default:
        return false;
    }
}

bool EndPlanCacheCollection(CFolder* folder, bool activeOnly)
{
    if (auto* snapshot = dynamic_cast<CFolderPlanCacheCol*>(folder))
        return (!activeOnly || snapshot->IsActive()) && snapshot->EndCollection();
    if (auto* monitor = dynamic_cast<CFolderRAZOVCol*>(folder))
        return (!activeOnly || monitor->IsActive()) && monitor->EndCollection();
    return false;
}

bool RunSnapshotDialog(CFolder* folder, unsigned int command, CWnd* parent)
{
    if (!CFolder::IsValidFolder(folder))
        return false;
    if (auto* monitor = dynamic_cast<CFolderRAZOVCol*>(folder); monitor && command == SqlPerfIds::kSearch)
    {
        monitor->SearchCollection(CString(), 0, CString());
        return true;
    }
    auto* snapshot = dynamic_cast<CFolderPlanCacheCol*>(folder);
    if (!snapshot || !snapshot->IsSnapshot())
        return false;
    if (command == SqlPerfIds::kExtract)
        snapshot->ExtractSnapshot(parent);
    else if (command == SqlPerfIds::kSearch)
        snapshot->SearchCollection(CString(), 0, CString());
    return true;
}

bool LinkToJobWaitCollection(CWnd* parent, CFolder* folder)
{
    if (!CFolder::IsValidFolder(folder))
        return false;
    // The folder takes the new link at once, so that its children read again show it.
    auto run = [parent](CLinkVorskerCollectionDlg&& dialog, CString& library, CString& collection)
    {
        if (dialog.DoModal() != IDOK)
            return false;
        library = dialog.m_strVKLibrary;
        collection = dialog.m_strVKCollection;
        return true;
    };
    if (auto* snapshot = dynamic_cast<CFolderPlanCacheCol*>(folder); snapshot && snapshot->IsSnapshot())
        return run(CLinkVorskerCollectionDlg(snapshot->m_strSystem, snapshot->m_strCollectionSystem,
                                             snapshot->m_strSnapshotName, snapshot->m_strCollectionLib,
                                             snapshot->m_strSnapshotTable, snapshot->m_strCollectionStart,
                                             snapshot->m_strCollectionEnd, parent),
                   snapshot->m_strLinkLibrary, snapshot->m_strLinkCollection);
    if (auto* monitor = dynamic_cast<CFolderRAZOVCol*>(folder))
        return run(CLinkVorskerCollectionDlg(monitor->m_strSystem, monitor->m_strCreatedSystem,
                                             monitor->m_strMonitorName, monitor->m_strCollectionLib,
                                             monitor->m_strMonitorTable, monitor->m_strCollectionStart,
                                             monitor->m_strCollectionEnd, parent),
                   monitor->m_strLinkLibrary, monitor->m_strLinkCollection);
    return false;
}
