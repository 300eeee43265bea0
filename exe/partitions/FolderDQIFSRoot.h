#pragma once
// The integrated file system of a host opened at one path: the explorer's IFS folder (its
// path and SQL condition those of the IFS links pane) and the ".." row of an IFS listing.
#include "Folder.h"
#include "FolderKinds.h"

#include <memory>

class CFTPLister;

class CFolderDQIFSRoot : public CFolder, public IFileSystemFolder
{
    DECLARE_DYNAMIC(CFolderDQIFSRoot)
public:
    static constexpr int kFolderType = 604;
    static constexpr int kFirstBlock = 100;
    static constexpr int kSqlRelease = 730;

    // The text is not used; the system is taken when the parent has none. An empty path is the
    // remembered root directory.
    CFolderDQIFSRoot(CFolder* parent, const CString& path, const CString& text, const CString& system);
    ~CFolderDQIFSRoot() override;

    // Before release 7.3 the folder lists over FTP: SSH and disabled transfer methods are
    // refused with the message; any other connects the lister. The lister's connected state.
    BOOL CheckTransferMethod(const CString& system);
    // The ".." row of the directory above the root path, when there is one.
    void AddParentLink();

    // With parentLink the folder is the ".." row; otherwise the path is remembered as the root.
    void SetPath(const CString& path, bool parentLink);
    const CString& GetRootPath() const { return m_strRootPath; }

    // IFileSystemFolder
    CString GetFullPath() override { return m_strRootPath; }
    CString GetDirectoryPath() override { return m_strRootPath; }
    bool IsParentLink() override { return m_bParentLink; }
    bool IsFileSystemRoot() override { return true; }
    void SetPath(const CString& path) override { SetPath(path, false); }
    BOOL CreateDirectory() override;

    // CFolder
    BOOL BuildList() override;
    int LoadNewRows() override;
    bool IsExplorable() override { return true; }
    bool IsVirtualList() const override { return m_bUsesSQL; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Name"; }
    CString GetKeyColumn() const override { return "PATH2"; }

    virtual BOOL BuildListUsingSQL();
    // Below release 7.3: the root path listed over FTP, at most LimitCollections2 entries.
    BOOL BuildListByFTP();

    std::unique_ptr<CFTPLister> m_ftpLister;
    CString m_strRootPath;
    CString m_strSQLFilter;
    CString m_strListFilter;
    bool m_bParentLink = false;
    bool m_bUsesSQL = false;
};
