#pragma once
// The explorer tree of the plan-cache component: the navigation tree over the component's
// own root, shown as "Nesquor", with the root's plan-cache commands for the caret's root or
// sub-root and the end of the caret's collection.
#include "PlanCacheCommands.h"
#include "VantrelTreeView.h"

class CPlanCacheTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CPlanCacheTreeView)
public:
    static constexpr const char* kRootText = "Nesquor";

    void OnInitialUpdate() override;

    void OnSizeToAuto() { RunRootCommand(37279); }
    void OnSizeValue() { RunRootCommand(37280); }
    void OnClearPlanCache() { RunRootCommand(37281); }
    void OnCreateSnapshot() { RunRootCommand(33436); }
    void OnPlanCacheProperties() { RunRootCommand(33438); }
    void OnExtract() { RunSnapshotDialog(CaretFolder(), 33099, this); }
    void OnSearch() { RunSnapshotDialog(CaretFolder(), 33100, this); }
    void OnFolderProperties() override;
    // Import and verify of the caret sub-root, run by the list view that owns it.
    void OnImport();
    void OnVerify();
    void OnEndCollection();
    // The caret's table or member of the table metrics to solid-state or any storage unit.
    void OnStorageSSD() { SetCaretStorage("*SSD"); }
    void OnStorageAny() { SetCaretStorage("*ANY"); }

protected:
    CFolder* CaretFolder();
    // The plan-cache list view that runs the folder's import and verify; null when none shows.
    class CPlanCacheListView* OwningList(CFolder* folder) const;
    void RunRootCommand(unsigned int command);
    void SetCaretStorage(const CString& unit);
    DECLARE_MESSAGE_MAP()
};
