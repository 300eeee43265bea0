#pragma once
// The folders of the user-defined reports database: the leaf of one user-defined report or
// graph, the "User defined reports" node with its "Graphs" and "Tables" sections, the
// repositories of the host's other user-defined reports libraries and the column overrides.
#include "FolderSection.h"
#include "GraphField.h"

#include <functional>

struct CReportCatalogEntry;

class CFolderUserDefinedReport : public CFolder
{
    DECLARE_DYNAMIC(CFolderUserDefinedReport)
public:
    static constexpr int kReportType = 54;
    static constexpr int kGraphType = 55;

    CFolderUserDefinedReport(CFolder* parent, CReportCatalogEntry* entry);

    void SetupListColumns(CVirtualList*) override {}
    int DisplayProperties(IVantrelWindow* window) override;
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    int Delete() override;
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    bool OpensReport() override { return m_pCollection != nullptr; }
    bool OpensGraph() override;
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

    // The component's definition, prepared; the caller owns it. The base makes a plain one.
    virtual CVantrelQueryDefinition* CreateDefinition();
    virtual void DisplayMemberProperties(IVantrelWindow*) {}
    virtual BOOL PrepareDefinition(CVantrelQueryDefinition* definition);

    CReportCatalogEntry* GetEntry() const { return m_pEntry; }

    CFolderCollection* m_pCollection = nullptr;
    CReportCatalogEntry* m_pEntry = nullptr;
    CString m_strEntryLibrary;
};

class CFolderUserDefinedReports : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderUserDefinedReports)
public:
    CFolderUserDefinedReports(CFolder* parent, BOOL withDescription);
    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;

    CString m_strTableFilter;
};

// "Other repositories on" a system: the libraries of the host that hold a user catalogue.
class CFolderUserDefinedOthers : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderUserDefinedOthers)
public:
    static constexpr int kFolderType = 63;
    explicit CFolderUserDefinedOthers(CFolder* parent);
    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;
};

class CFolderUserDefinedLib : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderUserDefinedLib)
public:
    explicit CFolderUserDefinedLib(CFolder* parent);
    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;
    // Queues the DROP TABLE of the library's five user catalogue tables.
    int Delete() override;
    bool CanDelete() override { return true; }
};

class CFolderUserDefinedLibSubFolder : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderUserDefinedLibSubFolder)
public:
    explicit CFolderUserDefinedLibSubFolder(CFolder* parent);
    void SetupListColumns(CVirtualList* list) override;
    int Delete() override { return CanDelete() ? 1 : 0; }
    bool CanDelete() override { return false; }
    bool IsLeafInTree() override { return true; }
    BOOL BuildList() override;
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
};

class CFolderUserDefinedColumnsList : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderUserDefinedColumnsList)
public:
    static constexpr int kFolderType = 64;
    explicit CFolderUserDefinedColumnsList(CFolder* parent);
    void SetupListColumns(CVirtualList* list) override;
    bool IsLeafInTree() override { return true; }
    BOOL BuildList() override;

    // One COLUMNDESCS row as a column's settings; false for a row without a name.
    static bool ReadOverride(const std::function<CString(const char*)>& value, CGraphField& field);
};

class CFolderUserDefinedColumn : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderUserDefinedColumn)
public:
    static constexpr int kFolderType = 65;
    CFolderUserDefinedColumn(CFolder* parent, CGraphField field);
    int DisplayProperties(IVantrelWindow* window) override;
    int Delete() override;
    bool IsExplorable() override { return false; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    bool IsPropertiesDefault() override { return true; }
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

    CGraphField m_field;
};
