#pragma once
// A host library of imported partition data: kind 0 lists its nmon collections (one
// NMDB_ table each, the collection's record in the table's REMARKS), newest import first.
#include "FolderLib.h"

class CFolderDQLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderDQLib)
public:
    CFolderDQLib(CFolder* parent, const LibraryListEntry& row, int kind);

    bool IsVirtualList() const override { return false; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    int GetImageIndex() const override;
    BOOL BuildList() override;
    BOOL BuildCollections() override { return TRUE; }
    // A library of nmon collections offers the import of files into it.
    UINT GetMenuId() override;

    int GetKind() const { return m_iKind; }

private:
    int m_iKind;
};
