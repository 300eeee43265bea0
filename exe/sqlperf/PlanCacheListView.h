#pragma once
// The explorer list of the plan-cache component: the explorer list for component type 9,
// with the root's plan-cache commands for a selected root or sub-root, and the end of the
// selected active collections.
#include "PlanCacheCommands.h"
#include "VantrelListView.h"

class CFolder;
class CVantrelImportPCSnapDlg;

class CPlanCacheListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CPlanCacheListView)
public:
    void OnSizeToAuto() { RunRootCommand(37279); }
    void OnSizeValue() { RunRootCommand(37280); }
    void OnClearPlanCache() { RunRootCommand(37281); }
    void OnCreateSnapshot() { RunRootCommand(33436); }
    void OnPlanCacheProperties() { RunRootCommand(33438); }
    void OnExtract() { RunSnapshotDialog(GetFolderAt(-1), 33099, this); }
    void OnSearch() { RunSnapshotDialog(GetFolderAt(-1), 33100, this); }
    void OnEndCollections();
    ~CPlanCacheListView() override;

    // The import dialog of the sub-root's kind, made on first use and shown again while open;
    // the verify of the snapshot directory on the host. Another folder does nothing.
    CVantrelImportPCSnapDlg* ImportTables(CFolder* folder);
    bool VerifyTables(CFolder* folder);
    void OnImport() { ImportTables(GetFolderAt(-1)); }
    void OnVerify() { VerifyTables(GetFolderAt(-1)); }
    CVantrelImportPCSnapDlg* GetImportDialog(bool monitor) const { return monitor ? m_pImportRAZOV : m_pImportSnapshot; }
    // The end of the selected collections comes before the base list's own, which ends only
    // the other components' collections.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    void RunRootCommand(unsigned int command);
    DECLARE_MESSAGE_MAP()

private:
    CVantrelImportPCSnapDlg* m_pImportSnapshot = nullptr;
    CVantrelImportPCSnapDlg* m_pImportRAZOV = nullptr;
};
