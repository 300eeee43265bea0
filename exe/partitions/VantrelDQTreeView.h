#pragma once
// The navigation tree of partition-data windows and of the trees built on it. Opening the tree
// of a partition checks its server scripts; the commands act on the one selected folder as the
// list's do on its rows. User-interface thread only.
#include "PartitionHelper.h"
#include "VantrelTreeView.h"

class CFolder;

class CVantrelDQTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CVantrelDQTreeView)
public:
    CVantrelDQTreeView();
    ~CVantrelDQTreeView() override;

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void OnInitialUpdate() override;
    // Selects the library of the system under the root's "Analysis database" folder.
    virtual void SelectLibrary(const CString& system, const CString& library);
    BOOL OpenLibrary(const CString& library, const CString& system) override;
    // A file or directory is confirmed and removed over SSH or by its own delete; any other
    // folder as the base tree deletes it.
    void OnFolderDelete() override;

    // The selected folder gives the view and its helper their system and the helper its
    // connection kind; none changes nothing.
    CFolder* SyncSystemFromSelection();
    CPartitionHelper& Helper() { return m_helper; }

protected:
    // After the root is in: the root and the helper take the view's system and, for a
    // partition, its collection systems are stored and its server scripts checked.
    void AfterInitialUpdate();
    void OnCopyTo();
    void OnCreateDir();
    void OnChangeDir();
    void OnUploadFromPC();
    // The analysis database of partition data, asked in its dialog; OK refreshes.
    void OnSetAnalysisDB();
    // The collection wizard: nmon in a window of its own, the advisor modal.
    void OnStartNMON() { StartWizard(false); }
    void OnStartNMONModal() { StartWizard(true); }
    // The disk mapping of the tree's host (the analysis system for a partition's tree)
    // created (then a refresh), or its files reset.
    void OnCreateDiskMapping();
    void OnResetDiskMapping();
    CString DiskMappingHost();
    void OnChooseAnalysisSystem();
    void OnCheckServerScripts();
    // The selected configuration folder's capture made again.
    void OnRebuildConfiguration();
    void OnRemovedFeature();
    void StartWizard(bool modal);

private:
    CPartitionHelper m_helper;
};
