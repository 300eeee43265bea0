#pragma once
// The "FTP Definitions" folder of a host and its rows: the transfer definitions that the
// host's collection monitors send their collections with, listed by the server library's
// procedure. A row opens the definition dialog to change it, shows it read-only as its
// properties, and is removed by RMVFTPDFN.
#include "FolderSubRoot.h"

class CFolderFTPDefinitions : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderFTPDefinitions)
public:
    static constexpr int kFolderType = 102;
    static constexpr int kFirstBlock = 100;

    explicit CFolderFTPDefinitions(CFolder* root);

    // The root's maker of the folder.
    static void Install();

    int LoadNewRows() override;
    bool IsLeafInTree() override { return true; }
    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override { return true; }
    int GetImageIndex() const override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "FTPDfns_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Definition"; }
    CString GetKeyColumn() const override { return "DFN"; }
    BOOL BuildList() override;

    // The list's statement for the ORDER BY text.
    static CString ListStatement(const CString& qualifier, const CString& orderBy);
};

class CFolderFTPDefinition : public CFolder
{
    DECLARE_DYNAMIC(CFolderFTPDefinition)
public:
    static constexpr int kFolderType = 103;

    CFolderFTPDefinition(CFolder* parent, const CString& name);

    int DisplayProperties(IVantrelWindow* window) override;
    int Display() override;
    int Delete() override;
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    bool CanDisplay() override { return true; }
    bool IsVirtualList() const override { return true; }
    bool IsExplorable() override { return false; }
    int GetImageIndex() const override;
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

    const CString& GetDefinitionName() const { return m_strDefinitionName; }

private:
    // The definition dialog over the folder's window; true when it ended with OK.
    bool ShowDialog(IVantrelWindow* window, BOOL viewOnly);
    CString m_strDefinitionName;
};
