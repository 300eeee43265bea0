#pragma once
// The performance-data files of one kind waiting for import on a partition (found by the
// product's list script over SSH, every partition of the folder's system text) or on a
// host (its nmon repository, or the list script run by a server routine).
#include "FolderDQSubRoot.h"

#include <memory>

class CFTPLister;

class CFolderDQImport : public CFolderDQSubRoot
{
    DECLARE_DYNAMIC(CFolderDQImport)
public:
    CFolderDQImport(CFolder* parent, int kind);
    ~CFolderDQImport() override;

    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;
    UINT GetMenuId() override;

    BOOL ListPartitionDataFiles(int kind);
    BOOL ListHostDataFiles(int kind);
    // The header row becomes the column names, every further row an entry bound to the
    // system: directories for Ovelk data, files otherwise. A "Time" fourth column is shown
    // as a timestamp when asked.
    void AddListedRows(const std::vector<std::vector<CString>>& rows, const CString& system, bool convertTime);

    int GetKind() const { return m_iKind; }

private:
    int m_iKind;
    std::unique_ptr<CFTPLister> m_pLister;
};
