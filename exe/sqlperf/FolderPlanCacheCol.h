#pragma once
// The folder of one plan-cache "collection": the host's live plan cache (type 324) or a
// snapshot table recorded in the host's monitor catalogue (48, or 105 when its last
// statement is a year old). Its children are the catalogue's report sections, the linked
// job-wait collection, the output files and the user-defined reports; every report opened
// below it is a plan-cache definition over the snapshot table.
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "SqlPerfSearchReport.h"

class CPlanCacheDataDefinition;

class CFolderPlanCacheCol : public CFolderCollection, public ISqlSnapshotFolder
{
    DECLARE_DYNAMIC(CFolderPlanCacheCol)
public:
    // The live plan cache of the root's host.
    explicit CFolderPlanCacheCol(CFolder* root);
    // A snapshot of the list (creator given) or one linked from a job-wait collection.
    CFolderPlanCacheCol(CFolder* parent, const CString& library, const CString& snapshot, const CString& table,
                        const CString& createdSystem, const CString& creator, const CString& created,
                        const CString& start, const CString& end, const CString& jobWaitCollection);

    // ---- ISqlSnapshotFolder: the summary-record repair of the tree and the list ----
    CString GetSnapshotLibrary() override { return m_strCollectionLib; }
    CString GetSnapshotFile() override { return m_strSnapshotTable; }
    CString GetCollectedOnSystem() override { return m_strCollectionSystem; }

    int Delete() override;
    bool CanDelete() override { return IsSnapshot(); }
    bool HasProperties() override { return IsSnapshot(); }
    int DisplayProperties(IVantrelWindow* window) override;
    // The search dialog over this collection, then the catalogue's search report of its kind.
    void SearchCollection(const CString& frameHint, int number, const CString& text) override;
    // The search report of the request's kind with its condition, posted to a data viewer;
    // FALSE when none opens.
    BOOL OpenSearchReport(SqlPerfSearchRequest request);
    UINT GetMenuId() override;
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    CVantrelQueryDefinition* CreateDefinition() override;
    void SetDefinitionParameters(CVantrelQueryDefinition* definition) override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

    // The extract dialog over this snapshot, then its queued statements.
    void ExtractSnapshot(CWnd* parent);

    // Ends the collecting monitor jobs of an active collection; FALSE when there are none.
    BOOL EndCollection();
    // The linked job-wait collection's folder when its member exists on the host.
    BOOL AddLinkedCollectionFolder();

    // The snapshot table and name, and which of live and snapshot the folder is.
    void FillDefinition(CPlanCacheDataDefinition& definition) const;

    bool IsSnapshot() const;
    bool IsLive() const;
    // A snapshot is old when its end lies 365.2425 days or more before now.
    static bool IsOldSnapshot(const CString& end, const CString& now);

    CString m_strSnapshotName;
    CString m_strJob1;
    CString m_strJob2;
    CString m_strSnapshotTable;
    CString m_strLinkLibrary;
    CString m_strLinkCollection;
};

// Ends a qualified monitor job (name 10, user 10, number 6); FALSE for another length or a failure.
BOOL EndMonitorJob(CFolder* folder, const CString& job, bool reportFailure);
// The linked job-wait collection folder, appended when its member exists; shared with the monitors.
BOOL AddLinkedJobWaitFolder(CFolderCollection* folder, const CString& library, const CString& collection);
