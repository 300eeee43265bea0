#pragma once
// One month of the workstation watcher's host tables (HSKLSUM_ and HSKLDTL_ of a library)
// as a collection: the watcher's catalogue sections, its output files and user reports;
// the job graphs open the job-pair dialog over the watcher's graphs; a delete drops both
// tables through the SQL statement queue.
#include "FolderCollection.h"
#include "FoldersResourceIds.h"

class CFolderHSKLCol : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderHSKLCol)
public:
    static constexpr int kFolderType = 307;
    static constexpr int kComponentType = 24;

    // The month as YYYY_MM; active for the month the watcher writes now.
    CFolderHSKLCol(CFolder* parent, const CString& month, const CString& library, bool active);

    BOOL BuildList() override;
    int Delete() override;
    int DisplayProperties(IVantrelWindow* window) override;
    CString GetReportVersionFilter() override;
    void PrepareIntervalDefinition(CVantrelQueryDefinition* definition) override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    int GetImageIndex() const override
    {
        return m_bSQLTable ? IDI_FOLDER_VK_SQL_TABLE : m_bSQLIndex ? IDI_FOLDER_VK_SQL_INDEX : IDI_FOLDER_CM_COLLECTION;
    }
    void GraphJobSummary(const CString& job) override;
    void GraphAllJobs() override;
    bool ChangeDescription() override;
    void CopyCollection(const CString& library, const CString& collection, int mode, int flag) override;
    void SearchCollection(const CString& text, int number, const CString& other) override;
    bool UpdateFlags(const CString& flags) override;
    int GetActiveFolderType(bool) const override { return kFolderType; }
    // The menu of the month's own icon id; a table or index row takes the base's.
    UINT GetMenuId() override
    {
        return m_bSQLTable || m_bSQLIndex ? CFolderCollection::GetMenuId() : static_cast<UINT>(GetImageIndex());
    }

    // The two DROP TABLE statements of a month.
    static std::vector<CString> DropStatements(const CString& library, const CString& month);

private:
    CString m_strVersionFilter;
};
