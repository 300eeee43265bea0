#pragma once
// The job-wait collector's definitions kept on the host (QUSRSYS/QAPYVKDFN), paged into the
// list one block at a time, and the folder of one definition, which can be removed.
#include "FolderVorsker.h"

class CFolderVorskerDefinitions : public CFolderVorskerSubRoot
{
    DECLARE_DYNAMIC(CFolderVorskerDefinitions)
public:
    static constexpr int kDefaultCommandBytes = 265;
    static constexpr int kMostCommandBytes = 998;
    static constexpr int kFirstBlock = 100;

    explicit CFolderVorskerDefinitions(CFolder* root);

    bool IsVirtualList() const override { return true; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Definition"; }
    CString GetKeyColumn() const override { return "VKDFNNAME"; }
    BOOL BuildList() override;
    int LoadNewRows() override;
    int GetImageIndex() const override;

    // The list statement, the command cut to the length, ordered by the clause.
    static CString BuildListStatement(int commandBytes, const CString& orderBy);
    // The preference's length, at most kMostCommandBytes.
    static int CommandBytes();
};

class CFolderVorskerDfn : public CFolder
{
    DECLARE_DYNAMIC(CFolderVorskerDfn)
public:
    static constexpr int kFolderType = 21;

    CFolderVorskerDfn(CFolder* parent, const CString& name);

    bool CanDelete() override { return true; }
    // Removes the definition on the host at once; FALSE after the host's messages.
    int Delete() override;
    // The definition's sheet, where the program has one.
    bool HasProperties() override;
    int DisplayProperties(IVantrelWindow* window) override;
    CString GetViewInfo(CString& title) override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return false; }
    BOOL BuildList() override { return TRUE; }
    int GetImageIndex() const override;

    CString m_strDefinitionName;
};
