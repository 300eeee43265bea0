#pragma once
// A directory (or a link opened as one) of a partition, an FTP site or a host's IFS.
#include "FolderDQCore.h"

class CFolderDQDir : public CFolderDQCore
{
    DECLARE_DYNAMIC(CFolderDQDir)
public:
    CFolderDQDir(CFolder* parent, int type, const CString& name, CFTPLister* lister);

    bool IsTopLevel() const override { return m_iFolderType == kRootType; }
    bool CanRename() override { return true; }
    bool IsExplorable() override { return true; }
    bool CanClear() override { return true; }
    bool CanDelete() override { return !IsTopLevel(); }
    bool HasProperties() override { return m_iFolderType != kDirectoryType && m_iFolderType != kFileType; }
};
