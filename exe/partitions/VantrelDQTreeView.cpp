#include "VantrelDQTreeView.h"

#include "BusyGuard.h"
#include "DQFolderCommands.h"
#include "Folder.h"
#include "FolderDQCore.h"
#include "AppLog.h"
#include "FrestelConnectionCommands.h"
#include "FrestelWizIds.h"
#include "PartitionDataIds.h"
#include "PartitionDialogIds.h"
#include "VantrelComponentDoc.h"
#include "VantrelSetAnalysisDBDlg.h"

IMPLEMENT_DYNCREATE(CVantrelDQTreeView, CVantrelTreeView)

CVantrelDQTreeView::CVantrelDQTreeView() : m_helper(nullptr, CString(), -1, FALSE) {}

CVantrelDQTreeView::~CVantrelDQTreeView() = default;

BOOL CVantrelDQTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    static const DQFolderCommands::Entry<CVantrelDQTreeView> kCommands[] = {
        {33644, &CVantrelDQTreeView::OnCopyTo},    {33450, &CVantrelDQTreeView::OnCreateDir},
        {33682, &CVantrelDQTreeView::OnCreateDir}, {33685, &CVantrelDQTreeView::OnChangeDir},
        {33312, &CVantrelDQTreeView::OnUploadFromPC},
        {PartitionDialogIds::kSetAnalysisDBCommand, &CVantrelDQTreeView::OnSetAnalysisDB},
        {FrestelWizIds::kStartWizardView, &CVantrelDQTreeView::OnStartNMON},
        {FrestelWizIds::kStartWizardModal, &CVantrelDQTreeView::OnStartNMONModal},
        {PartitionDataIds::kCreateDiskMappingCommand, &CVantrelDQTreeView::OnCreateDiskMapping},
        {PartitionDataIds::kResetDiskMappingCommand, &CVantrelDQTreeView::OnResetDiskMapping},
        {PartitionDataIds::kChooseAnalysisSystemCommand, &CVantrelDQTreeView::OnChooseAnalysisSystem},
        {PartitionDataIds::kCheckServerScriptsCommand, &CVantrelDQTreeView::OnCheckServerScripts},
        {PartitionDataIds::kRebuildConfigurationCommand, &CVantrelDQTreeView::OnRebuildConfiguration},
        {PartitionDataIds::kRemovedFeatureCommand, &CVantrelDQTreeView::OnRemovedFeature},
    };
    if (DQFolderCommands::RunFromTable(*this, kCommands, id, code, handlerInfo))
        return TRUE;
    if (code == CN_COMMAND && FrestelConnections::IsConsoleRowCommand(id))
    {
        if (!handlerInfo)
            FrestelConnections::RunConsoleRowCommandInTree(id, *this);
        return TRUE;
    }
    if (code == CN_COMMAND && DQFolderCommands::IsScriptStart(id))
    {
        if (!handlerInfo && BeginCommand("CVantrelDQTreeView::StartScript"))
        {
            SyncSystemFromSelection();
            RegisterActiveViews();
            DQFolderCommands::RunScriptStart(id, m_helper);
        }
        return TRUE;
    }
    return CVantrelTreeView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CVantrelDQTreeView::OnInitialUpdate()
{
    CVantrelTreeView::OnInitialUpdate();
    AfterInitialUpdate();
}

void CVantrelDQTreeView::AfterInitialUpdate()
{
    CFolder* root = GetRootFolder();
    if (!root)
        return;
    root->SetSystemName(m_strSystemName, CString());
    if (m_helper.GetComponentType() == -1)
        m_helper.SetConnectionKind(static_cast<int>(root->GetDocument().m_iComponentType));
    m_helper.SetSystem(m_strSystemName);
    if (root->GetDocument().IsHalvosSystem() || m_strSystemName.IsEmpty())
        return;
    m_helper.SetCollectionSystems();
    m_helper.InstallServerScripts(CString());
}

CFolder* CVantrelDQTreeView::SyncSystemFromSelection()
{
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return nullptr;
    DQFolderCommands::TakeSystem(*folder, m_helper, m_strSystemName);
    return folder;
}

void CVantrelDQTreeView::SelectLibrary(const CString& system, const CString& library)
{
    CString wanted = library;
    wanted.Trim();
    wanted.MakeUpper();
    m_helper.SetSystem(system);
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM root = GetRootItem();
    if (!root)
        return;
    tree.SelectItem(root);
    tree.Expand(root, TVE_EXPAND);
    for (HTREEITEM child = tree.GetChildItem(root); child; child = tree.GetNextSiblingItem(child))
    {
        CFolder* folder = GetFolderFromItem(child);
        if (!folder || folder->GetValue(0).Left(17) != "Analysis database")
            continue;
        tree.Expand(child, TVE_EXPAND);
        const HTREEITEM first = tree.GetChildItem(child);
        if (!first)
            continue;
        tree.Expand(first, TVE_EXPAND);
        for (HTREEITEM item = tree.GetChildItem(first); item; item = tree.GetNextSiblingItem(item))
        {
            CFolder* candidate = GetFolderFromItem(item);
            CString name = candidate ? candidate->GetValue(0) : CString();
            name.Trim();
            name.MakeUpper();
            if (name == wanted)
                tree.SelectItem(item);
        }
    }
}

BOOL CVantrelDQTreeView::OpenLibrary(const CString& library, const CString& system)
{
    SelectLibrary(system, library);
    return TRUE;
}

void CVantrelDQTreeView::OnFolderDelete()
{
    if (!BeginCommand("CVantrelDQTreeView::OnFolderDelete"))
        return;
    CFolder* folder = SyncSystemFromSelection();
    if (!dynamic_cast<CFolderDQCore*>(folder))
    {
        CVantrelTreeView::OnFolderDelete();
        return;
    }
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    DQFolderCommands::Delete(this, m_helper, {folder}, [this] { RefreshSelected(); });
}

void CVantrelDQTreeView::OnCopyTo()
{
    if (!BeginCommand("CVantrelDQTreeView::OnCopyTo"))
        return;
    CFolder* folder = SyncSystemFromSelection();
    if (!dynamic_cast<CFolderDQCore*>(folder))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    RegisterActiveViews();
    DQFolderCommands::Copy(*this, m_helper, m_strSystemName, {folder}, [this] { RefreshSelected(); });
}

void CVantrelDQTreeView::OnCreateDir()
{
    if (!BeginCommand("CVantrelDQTreeView::OnCreateDir"))
        return;
    auto* node = dynamic_cast<CFolderDQCore*>(GetSelectedFolder());
    if (!node)
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (node->CreateDir())
        RefreshSelected();
}

void CVantrelDQTreeView::OnChangeDir()
{
    if (!BeginCommand("CVantrelDQTreeView::OnChangeDir"))
        return;
    CFolder* folder = SyncSystemFromSelection();
    {
        CBusyGuard<CVantrelTreeView> guard(this, FALSE);
        if (!DQFolderCommands::ChangeDirectory(*this, m_helper, m_strSystemName, folder))
            return;
    }
    if (CFolder* parent = folder ? folder->GetParent() : nullptr; parent && parent->GetTreeItem())
        SelectItem(parent->GetTreeItem());
    RefreshSelected();
}

void CVantrelDQTreeView::OnUploadFromPC()
{
    if (!BeginCommand("CVantrelDQTreeView::OnUploadFromPC"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = SyncSystemFromSelection();
    RegisterActiveViews();
    DQFolderCommands::UploadFromPC(*this, m_helper, m_strSystemName, folder);
}

void CVantrelDQTreeView::StartWizard(bool modal)
{
    if (!BeginCommand("CVantrelDQTreeView::OnStartNMON"))
        return;
    SyncSystemFromSelection();
    DQFolderCommands::StartCollectionWizard(*this, m_strSystemName, dynamic_cast<CVantrelComponentDoc*>(GetDocument()),
                                            modal, 2, [this] { RefreshSelected(); });
}

void CVantrelDQTreeView::OnSetAnalysisDB()
{
    if (!BeginCommand("CVantrelDQTreeView::OnSetAnalysisDB"))
        return;
    SyncSystemFromSelection();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelDQTreeView::OnSetAnalysisDB");
    CVantrelSetAnalysisDBDlg dialog(m_strSystemName, m_iComponentType, this);
    if (dialog.DoModal() == IDOK)
        RefreshSelected();
}
CString CVantrelDQTreeView::DiskMappingHost()
{
    // A host's own tree maps its own disks; a partition's the analysis system's.
    auto* root = dynamic_cast<CFolderDQCore*>(GetRootFolder());
    return root && root->IsHost() ? m_strSystemName : CString();
}

void CVantrelDQTreeView::OnCreateDiskMapping()
{
    if (DQFolderCommands::CreateDiskMapping(*this, m_helper, DiskMappingHost()))
        RefreshSelected();
}

void CVantrelDQTreeView::OnResetDiskMapping()
{
    DQFolderCommands::ResetDiskMappingFiles(*this, m_helper, DiskMappingHost());
}

void CVantrelDQTreeView::OnChooseAnalysisSystem()
{
    DQFolderCommands::ChooseAnalysisSystem(m_helper, this);
}

void CVantrelDQTreeView::OnCheckServerScripts()
{
    SyncSystemFromSelection();
    DQFolderCommands::CheckServerScripts(m_helper, this);
}

void CVantrelDQTreeView::OnRebuildConfiguration()
{
    if (!BeginCommand("CVantrelDQTreeView::OnRebuildConfiguration"))
        return;
    DQFolderCommands::RebuildConfiguration(*this, SyncSystemFromSelection());
}

void CVantrelDQTreeView::OnRemovedFeature()
{
    DQFolderCommands::RemovedFeature(*this);
}
