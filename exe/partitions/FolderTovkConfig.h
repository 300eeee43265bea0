#pragma once
// One captured console configuration: its catalogue sections, the sections of its data
// set, its output tables and user-defined reports.
#include "FolderCollection.h"
#include "TovkFolders.h"

class CFolderTovkConfig : public CFolderCollection, public ITovkFolder
{
    DECLARE_DYNAMIC(CFolderTovkConfig)
public:
    // Without a schema above, the folder's schema is the library.
    CFolderTovkConfig(CFolder* parent, const CString& library, const CString& collection, bool live);

    const TovkDataSet& GetDataSet() const override { return m_dataSet; }
    CString GetLibraryName() const { return m_strLibraryName; }
    CString GetCollectionName() const { return m_dataSet.suffix; }

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override { return 1374; }
    bool IsExplorable() override { return true; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    // Opens the configuration's property sheet as a view of the main window.
    int DisplayProperties(IVantrelWindow* window) override;
    BOOL BuildList() override;
    // Report version 11: the console configuration reports.
    CString GetReportVersionFilter() override;
    CVantrelQueryDefinition* CreateDefinition() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;
    // Removes the catalogue row and drops the tables; a statement that fails does not stop
    // the rest.
    int Delete() override;

private:
    CString m_strLibraryName;
    TovkDataSet m_dataSet;
};
