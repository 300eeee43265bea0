#pragma once
// One managed system of a console's data set (or "All LPARs"): by its kind a list of its
// LPARs, its processor pools or its slot and adapter rows.
#include "Folder.h"
#include "TovkFolders.h"

class CFolderTovkMSystem : public CFolder, public ITovkFolder
{
    DECLARE_DYNAMIC(CFolderTovkMSystem)
public:
    CFolderTovkMSystem(CFolder* parent, int kind, const CString& suffix, bool live);

    const TovkDataSet& GetDataSet() const override { return m_dataSet; }
    int GetKind() const { return m_iKind; }
    void SetManagedSystem(const CString& name) { m_strManagedSystem = name; }
    CString GetManagedSystem() const { return m_strManagedSystem; }
    // Set on "All LPARs": the lists name no managed system.
    void SetAllSystems(bool all) { m_bAllSystems = all; }
    bool IsAllSystems() const { return m_bAllSystems; }
    CString GetColumnList() const;

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    BOOL BuildList() override;

    // The statement of the kind's list, with the managed-system filter unless all systems.
    CString ListStatement() const;
    // The console's lslparutil sample rate (seconds) of this managed system; "All LPARs"
    // sets the console-wide rate.
    void SetSampleRate(int rate);

private:
    int m_iKind = 0;
    CString m_strManagedSystem;
    bool m_bAllSystems = false;
    TovkDataSet m_dataSet;
};
