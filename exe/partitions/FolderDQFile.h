#pragma once
// A file of a partition, an FTP site or a host's IFS; a double click opens it.
#include "FolderDQCore.h"

class CFolderDQFile : public CFolderDQCore
{
    DECLARE_DYNAMIC(CFolderDQFile)
public:
    CFolderDQFile(CFolder* parent, int type, const CString& name, CFTPLister* lister);

    // On a host: the link goes by a queued RMVLNK; the rename runs at once. Over FTP: DELE;
    // a rename only says it is not supported. TRUE when the list is to refresh.
    int Delete() override;
    int Rename(const CString& name) override;
    // The FTP lister connected again; whether the system's console session runs, which
    // then lists the node by shell.
    bool RefreshFTPLister();

    bool CanRename() override { return true; }
    bool IsExplorable() override { return false; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    // A double click opens the file (Display).
    bool CanDisplay() override { return true; }
    BOOL BuildList() override { return TRUE; }
};
