#pragma once
// One lslparutil utilisation collection of the analysis database: its catalogue sections
// and output tables.
#include "FolderCollection.h"

class CFolderTovkCol : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderTovkCol)
public:
    CFolderTovkCol(CFolder* parent, const CString& library, const CString& collection);

    CString GetLibraryName() const { return m_strLibraryName; }
    CString GetCollectionName() const { return m_strCollectionName; }
    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override { return m_iFolderType == 414 ? 1374 : 0; }
    BOOL BuildList() override;
    bool CanDelete() override { return true; }
    // Queues the drops of the collection's tables; the SQL status view shows how they ran.
    int Delete() override;
    // Report version 10: the utilisation reports.
    CString GetReportVersionFilter() override;
    CVantrelQueryDefinition* CreateDefinition() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

private:
    CString m_strLibraryName;
};
