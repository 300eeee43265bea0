#pragma once
// The generic second-level folder: one class for every kind of grouped content under a
// component root (collection libraries, monitors, definitions, scheduled jobs, saved
// collections, SQL analysis tables, a host's objects). The folder type chooses the kind;
// the kind chooses name, description, columns, fields, menu and capabilities.
#include "Folder.h"
#include "LibraryLists.h"

#include <memory>

class CODBCDataManager;
#include <vector>

// The part of an active-jobs list's title that names its filter preferences (those not "*ALL").
CString ActiveJobsFilterTitle();

class CFolderSubRoot : public CFolder
{
    DECLARE_DYNAMIC(CFolderSubRoot)
public:
    // The kinds the base knows by number.
    enum Kind
    {
        kLibraries = 0,
        kLibrariesAlt = 3,
        kMonitors = 5,
        kDefinitions = 6,
        kScheduledJobs = 9,
        kSavedCollections = 10,
        kActiveJobs = 26,
        kOwnedObjects = 36,
        kAllObjects = 37,
        kAllFiles = 38,
        kIFSObjects = 59,
        kAllCollections = 66,
        kJVMAnalysis = 67,
        kRepository = 70,
        kRemoteRepository = 71,
        kSQLTables = 213,
        kJobSummary = 214,
        kPartitionData = 498,
        kPartitionTovk = 503,
        kPartitionLibraries = 504,
        kPartitionUtil = 505,
        kPartitionLibrariesAlt = 506,
        kIFSDirectory = 604,
        kTableStatistics = 650,
        kColumnSearch = 700
    };

    CFolderSubRoot(CFolder* parent, int folderType, BOOL initFields, const CString& library);

    void SetupListColumns(CVirtualList* list) override;
    int LoadNewRows() override;
    CString GetViewInfo(CString& title) override;
    int Delete() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return IsKind({kDefinitions, kScheduledJobs}); }
    bool CanDelete() override { return IsKind({kSQLTables, kJobSummary}); }
    bool CanEditFields() override { return m_iFolderType != kActiveJobs; }
    bool IsVirtualList() const override;
    CString GetListTitle() override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override;
    CString GetKeyColumn() const override;
    BOOL BuildList() override;

    // Appends the registry's active-jobs table.
    virtual void AddActiveJobFields();
    virtual void AddCommandFields();
    virtual BOOL BuildCollectionLibs();
    // The statement that lists the component's collection libraries; "" lists nothing.
    virtual CString CollectionLibrariesSQL();
    virtual BOOL BuildAllCollections() { return TRUE; }
    // The collection files the utility object lists for the folder's system and component
    // (texts as CUtil::ListCollectionObjects gives them); only while a tree is bound.
    void ListCollectionFiles(std::vector<LibraryListEntry>& rows, const CString& pattern);
    virtual BOOL BuildRepository() { return TRUE; }
    // The library folder of one row of the library list; the component's maker, else none.
    virtual CFolder* CreateLibraryFolder(const LibraryListEntry& row);
    virtual BOOL BuildDefinitions() { return TRUE; }
    // The monitors of every collector, one CFolderMonitor each (FolderSubRootMonitors.cpp).
    BOOL BuildMonitorList();
    // The product's job schedule entries (FolderSubRootSchedule.cpp).
    BOOL BuildScheduledJobList();
    // The product's save-file records (FolderSubRootSaveFiles.cpp).
    BOOL BuildSaveFileList();

    // Fields 13, 15 and 16 of a library row from its FLAGS (field 14), decoded by the
    // component's flags class: "CS" and "VK" through SetFlags, "GV" through ParseFlags with
    // its option letters; other components leave them as they are.
    static void DecodeRowFlags(const CString& componentCode, LibraryListEntry& row);
    // The SQL condition of one analysis routine's tables with the collection's clause; the
    // collection's "_" and "%" match themselves.
    static CString AnalysisObjectFilter(const CString& routineFilter, const CString& collection);
    // " AND (TABLE_NAME LIKE ...)" of the tables named after the collection, escaped as above.
    static CString CollectionTablesClause(const CString& collection);
    // The analyses whose output tables the folder's library holds (SQL tables, Job Summary).
    virtual BOOL BuildAnalysisOutput();
    // Every analysis routine's tables and indexes of the folder's library and collection, by
    // the filters the local statement lists, go to the server routine that drops them.
    static void DropAnalysisObjects(CFolder& folder, const CString& release, const CString& filterQuery);
    // The routine filters of the analysis tables the kind deletes.
    CString BuildAnalysisFilterQuery(const CString& release, const CString& componentCode) const;

    CString m_strStartTime;
    CString m_strLastTime;
    CString m_strCSLibrary;
    BOOL m_bSubRootFlag = FALSE;
    CString m_strOwnerFilter;

protected:
    // Logs "List %s, failed: %s" with the manager's last error, closes its cursor: FALSE.
    BOOL FailList(CODBCDataManager* manager);
    bool IsKind(std::initializer_list<int> kinds) const;
    bool IsLibraryListKind() const;
    void SetNameAndDescription();

private:
    // The kind's own field table, built once.
    std::unique_ptr<FolderFieldList> m_pOwnFields;
    bool m_bOwnFieldsBuilt = false;
};
