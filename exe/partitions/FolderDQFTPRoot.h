#pragma once
// The root of a system reached by file transfer only (an "Other" connection): on a partition
// or other server one FTP site directory listed over its own FTP lister; on a Halvos host the
// host's IFS root and library browsing.
#include "FolderDQRoot.h"

#include <memory>

class CFTPLister;

class CFolderDQFTPRoot : public CFolderDQRoot
{
    DECLARE_DYNAMIC(CFolderDQFTPRoot)
public:
    static constexpr int kFolderType = 460;

    CFolderDQFTPRoot(CFolder* parent, const CString& name, int componentType);
    ~CFolderDQFTPRoot() override;

    // FALSE, after the error dialog, when the system has no FTP connection.
    BOOL BuildList() override;
    UINT GetMenuId() override;

    CString m_strRootDir;

private:
    // The site directory and what it lists reach the system through it.
    std::unique_ptr<CFTPLister> m_ftpLister;
};
