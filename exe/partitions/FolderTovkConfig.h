#pragma once
// One captured console configuration: the sections of its data set.
#include "Folder.h"
#include "TovkFolders.h"

class CFolderTovkConfig : public CFolder, public ITovkFolder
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
    // Removes the catalogue row and drops the tables; a statement that fails does not stop
    // the rest.
    int Delete() override;

private:
    CString m_strLibraryName;
    TovkDataSet m_dataSet;
};
