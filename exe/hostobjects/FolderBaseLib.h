#pragma once
// One host library of the explorer: its objects through the server library's VAVEROVEVI,
// with the explorer's object name and type filters, joined to the host's catalogue for the
// kind of file and its member and row counts.
#include "FolderLib.h"

class CFolderBaseLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderBaseLib)
public:
    static constexpr int kFirstBlock = 100;

    CFolderBaseLib(CFolder* parent, LibraryListEntry row);
    CFolderBaseLib(CFolder* parent, const CString& library, const CString& description);

    // The object list's statement over object name N, type T and library L.
    static CString Statement(const CString& name, const CString& type, const CString& library, const CString& orderBy);
    // The attribute a row shows: the catalogue's kind of file before the object's own
    // attribute, and the SQL routine a program or service program carries.
    static CString RowAttribute(const CString& type, const CString& attribute, const CString& tableType,
                                const CString& procedure, const CString& function);

    BOOL BuildList() override;
    BOOL BuildCollections() override { return BuildList(); }
    int LoadNewRows() override;
    int Delete() override;
    UINT GetMenuId() override;
    bool IsVirtualList() const override { return true; }
    CString GetColumnSetVersion() const override { return CFolder::GetColumnSetVersion() + "_05_06_2025B"; }
    CString GetNameColumnCaption() const override { return "Object"; }
    CString GetKeyColumn() const override { return "OBJNAME"; }
    // The objects' columns: library, type, attribute, owner, counts, times, size and the
    // host's further object facts, the last twenty hidden until chosen.
    FolderFieldList* GetFieldDefinitions() override;
};
