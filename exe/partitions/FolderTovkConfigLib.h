#pragma once
// A library of the analysis database that holds captured console configurations: one
// configuration folder per configuration's information table.
#include "Folder.h"

class CFolderTovkConfigLib : public CFolder
{
    DECLARE_DYNAMIC(CFolderTovkConfigLib)
public:
    CFolderTovkConfigLib(CFolder* parent, const CString& library);

    CString GetLibraryName() const { return m_strLibraryName; }
    void SetupListColumns(CVirtualList* list) override;
    bool IsExplorable() override { return true; }
    BOOL BuildList() override;

private:
    CString m_strLibraryName;
};
