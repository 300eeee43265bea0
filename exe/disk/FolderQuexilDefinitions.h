#pragma once
// The saved disk-collection definitions of a host (QUSRSYS/QAPYQXDFN), one folder each,
// and the folder of one definition, which can be removed.
#include "FolderQuexil.h"

class CFolderQuexilDefinitions : public CFolderQuexilSubRoot
{
    DECLARE_DYNAMIC(CFolderQuexilDefinitions)
public:
    static constexpr int kDefaultCommandBytes = 265;
    static constexpr int kMostCommandBytes = 998;

    explicit CFolderQuexilDefinitions(CFolder* root);

    bool IsVirtualList() const override { return false; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Definition"; }
    CString GetKeyColumn() const override { return "QXDFNNAME"; }
    BOOL BuildList() override;

    // The list statement with the command cut to the length.
    static CString BuildListStatement(int commandBytes, const CString& orderBy);
    // The preference's length, at most kMostCommandBytes.
    static int CommandBytes();
};

class CFolderQuexilDfn : public CFolder
{
    DECLARE_DYNAMIC(CFolderQuexilDfn)
public:
    static constexpr int kFolderType = 21;

    CFolderQuexilDfn(CFolder* parent, const CString& name);

    bool CanDelete() override { return true; }
    // Removes the definition on the host at once; FALSE after the host's messages.
    int Delete() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return false; }
    BOOL BuildList() override { return TRUE; }

    CString m_strDefinitionName;
};
