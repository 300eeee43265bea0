#pragma once
// One lslparutil utilisation collection of the analysis database.
#include "Folder.h"

class CFolderTovkCol : public CFolder
{
    DECLARE_DYNAMIC(CFolderTovkCol)
public:
    CFolderTovkCol(CFolder* parent, const CString& library, const CString& collection);

    CString GetLibraryName() const { return m_strLibraryName; }
    CString GetCollectionName() const { return m_strCollectionName; }
    UINT GetMenuId() override { return m_iFolderType == 414 ? 1374 : 0; }
    bool IsLeafInTree() override { return true; }
    BOOL BuildList() override { return TRUE; }
    bool CanDelete() override { return true; }
    // Queues the drops of the collection's tables; the SQL status view shows how they ran.
    int Delete() override;

private:
    CString m_strLibraryName;
    CString m_strCollectionName;
};
