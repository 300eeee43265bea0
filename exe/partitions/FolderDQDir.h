#pragma once
// A directory (or a link opened as one) of a partition, an FTP site or a host's IFS.
#include "FolderDQCore.h"

class CFolderDQDir : public CFolderDQCore
{
    DECLARE_DYNAMIC(CFolderDQDir)
public:
    CFolderDQDir(CFolder* parent, int type, const CString& name, CFTPLister* lister);

    // On a host: the entries go by a queued QSH rm, the tree by a queued RMVDIR; the rename runs
    // at once. Over FTP: RMD of the directory; clear and rename only say so. TRUE when the list
    // is to refresh.
    int Clear() override;
    int Delete() override;
    int Rename(const CString& name) override;

    bool IsTopLevel() const override { return m_iFolderType == kRootType; }
    bool CanRename() override { return true; }
    bool IsExplorable() override { return true; }
    bool CanClear() override { return true; }
    bool CanDelete() override { return !IsTopLevel(); }
    bool HasProperties() override { return m_iFolderType != kDirectoryType && m_iFolderType != kFileType; }
};
