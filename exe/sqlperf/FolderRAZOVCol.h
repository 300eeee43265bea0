#pragma once
// The folder of one SQL monitor collection: a database-monitor table recorded in the host's
// monitor catalogue under a name. Its children are the report sections, the linked job-wait
// collection, the output files and the user-defined reports, whose definitions read the
// monitor table.
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "SqlPerfSearchReport.h"

class CDBMONDataDefinition;

class CFolderRAZOVCol : public CFolderCollection, public ISqlSnapshotFolder
{
    DECLARE_DYNAMIC(CFolderRAZOVCol)
public:
    CFolderRAZOVCol(CFolder* parent, const CString& library, const CString& monitor, const CString& table,
                    const CString& createdSystem, const CString& creator, const CString& created,
                    const CString& start, const CString& end, const CString& link);

    // The collection's properties sheet: its facts from the monitor table.
    int DisplayProperties(IVantrelWindow* window) override;
    // The search dialog over the monitor, then the catalogue's monitor search of its kind.
    void SearchCollection(const CString& frameHint, int number, const CString& text) override;
    // The search report of the request's kind with its condition, posted to a data viewer;
    // FALSE when none opens.
    BOOL OpenSearchReport(SqlPerfSearchRequest request);
    // The catalogue lookup of the monitor's search reports.
    CReportCatalogFilter SearchCatalogFilter();
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    // ---- ISqlSnapshotFolder: the summary-record repair of the tree and the list ----
    CString GetSnapshotLibrary() override { return m_strCollectionLib; }
    CString GetSnapshotFile() override { return m_strMonitorTable; }
    CString GetCollectedOnSystem() override { return m_strCreatedSystem; }

    int Delete() override;
    bool CanDelete() override { return true; }
    UINT GetMenuId() override;
    BOOL BuildList() override;
    CVantrelQueryDefinition* CreateDefinition() override;
    void SetDefinitionParameters(CVantrelQueryDefinition* definition) override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

    // Ends both monitor jobs of an active collection; FALSE at the first job that is not a
    // qualified name or when the first cannot be ended.
    BOOL EndCollection();
    BOOL AddLinkedCollectionFolder();
    void FillDefinition(CDBMONDataDefinition& definition) const;

    CString m_strJob1;
    CString m_strJob2;
    CString m_strMonitorName;
    CString m_strMonitorTable;
    CString m_strLinkLibrary;
    CString m_strLinkCollection;
    CString m_strCreatedSystem;
};
