#pragma once
// The folder that groups one kind of content below a collection, a collection library or
// a host object folder: the SQL tables and job summary tables of the analyses, the product
// reports of one catalogue category, run or saved list, the collector's output files and
// the user-defined reports and graphs. Its folder type chooses what its list holds.
#include "Folder.h"
#include "ReportCatalogEntry.h"

#include <memory>
#include <vector>

class CFolderCollection;
class CFolderLib;
struct CReportCatalogEntry;

class CFolderSection : public CFolder
{
    DECLARE_DYNAMIC(CFolderSection)
public:
    enum FolderType
    {
        kReportSection = 49,
        kOutputFiles = 51,
        kUserReports = 52,
        kUserGraphs = 53,
        kUserCategories = 62,
        kSQLTables = 213,
        kJobSummary = 214
    };
    enum SectionKind
    {
        kGraphKind = 0,
        kReportKind = 1,
        kOutputFilesKind = 2,
        kUserReportsKind = 3,
        kUserGraphsKind = 4,
        kUserCategoriesKind = 5
    };

    CFolderSection(CFolder* parent, int folderType, int sectionKind);
    ~CFolderSection() override;

    void SetSectionKind(int kind);

    // ---- CFolder ----
    void SetupListColumns(CVirtualList* list) override;
    int LoadNewRows() override;
    CString GetViewInfo(CString& title) override;
    int Delete() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override;
    bool CanDelete() override;
    bool CanEditFields() override { return IsLeafInTree(); }
    bool IsVirtualList() const override { return m_iFolderType == kOutputFiles; }
    CString GetListTitle() override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetJobName() override { return m_strRunComment; }
    CString GetNameColumnCaption() const override;
    CString GetKeyColumn() const override;
    BOOL BuildList() override;

    // ---- New operations ----
    virtual BOOL BuildUserDefinedList();
    // The folder of one user-defined catalogue row; component sections make their own.
    virtual CFolder* CreateReportFolder(CReportCatalogEntry* entry);
    virtual BOOL BuildAnalysisOutput();
    virtual BOOL BuildReportList();
    virtual BOOL BuildUserDefinedCatalogList() { return FALSE; }
    virtual BOOL GetTableFilter();
    virtual BOOL BuildOutputFilesListHelper(const CString& category, CString collectorFilter, CString productFilter);
    // The folder of one product catalogue entry; component sections make their own.
    virtual CFolder* CreateProductReportFolder(CReportCatalogEntry* entry);
    virtual void AddReportFolder(CReportCatalogEntry* entry);
    virtual bool AddOutputFileFolder(const CString& schema, const CString& table, const CString& member,
                                     const CString& text, const CString& category, const CString& type,
                                     const CString& rows, const CString& systemTable, const CString& changed, int index,
                                     const std::vector<CReportCatalogEntry*>* entries);

    // The output-files statement of the current form (from the server code's 2022-06-08 build
    // on) or of the old one; L and M are the library and member, S the single-table flag.
    static CString BuildOutputFilesSQL(bool currentForm, const CString& library, const CString& member,
                                       CString collectorFilter, CString productFilter, bool singleTable);
    // The collector and product filters of a component type; FALSE when there are none.
    static bool ComponentOutputFilters(int componentType, const CString& member, CString& collectorFilter,
                                       CString& productFilter);
    // The statement an output-file folder runs: the member read directly or through a QTEMP alias.
    static CString OutputFileSQL(const CString& componentCode, const CString& schema, const CString& table,
                                 const CString& member, const CString& separator, int release);
    // "Reports defined previously in repository " and where the user-defined database is.
    static CString UserRepositoryDescription();
    // The current form needs the server code built on 2022-06-08 or later.
    static bool UsesCurrentOutputForm(const CString& buildStamp);

    CFolderCollection* m_pCollection = nullptr;
    CFolderLib* m_pLib = nullptr;
    int m_bLocalUserDB = 1;
    CString m_strUserDBSystem;
    CString m_strOwnerLibrary;
    CString m_strOwnerCollection;
    CString m_strCategory;
    CString m_strDeleteProgram;
    CString m_strSubCategory;
    CString m_strCatalogID;
    CString m_strBucketID;
    CString m_strTablePrefix = "-1";
    // User-defined entries of this category are left out (a collection's tables leave out
    // the reports behind its graphs).
    CString m_strExcludedCategory;
    int m_bCatalogSection = 0;
    int m_iInsertOffset = 1;
    int m_iSectionKind = 0;
    long m_lRunNumber = 0;
    CString m_strRunComment;
    CString m_strIDList;
    std::vector<std::unique_ptr<CReportCatalogEntry>> m_vecCatalogEntries;
    // The subcategory a library's catalogue list leaves for its user-defined list.
    CString m_strLibrarySubCategory;
    // Set for the single-table (CPS) collections of system collections.
    bool m_bSingleTable = false;

protected:
    // Each child's name (list value 0) through the title formatting of a fresh definition of
    // the component. Reads the children themselves: BuildList runs before they count as loaded.
    template <class Definition> void FormatChildTitles()
    {
        if (!m_pChildren)
            return;
        for (CFolder* child : *m_pChildren)
            if (IsValidFolder(child))
            {
                Definition titles;
                child->SetValue(0, titles.FormatTitle(child->GetValue(0), nullptr));
            }
    }
    int ComponentType() const { return static_cast<int>(m_doc->m_iComponentType); }
    CString ComponentCode() const { return m_doc->m_strComponentCode; }
    // The folders of the entries of a user catalogue that belong to the section's collection.
    void AddUserDefinedEntries(const CReportCatalogList* list);
    // A user report of the entry's component, its own class when the component has one.
    CFolder* CreateUserReportFolder(CReportCatalogEntry* entry);
    // Deletes of the two kinds of deletable sections.
    int DeleteAnalysisTables();
    int DeleteUserCategory();
};
