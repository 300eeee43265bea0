#pragma once
// The base of folders that stand for one data item: properties on a double click, a
// menu of their own and no children.
#include "Folder.h"

class CFolderData : public CFolder
{
    DECLARE_DYNAMIC(CFolderData)
public:
    static constexpr int kMessageFolderType = 104;
    static constexpr UINT kMessageMenuId = 5320;
    static constexpr UINT kDataMenuId = 5176;

    CFolderData(CFolder* parent, int folderType);

    bool HasProperties() override { return true; }
    bool OpensOnDoubleClick() override { return true; }
    UINT GetMenuId() override { return m_iFolderType == kMessageFolderType ? kMessageMenuId : kDataMenuId; }
    BOOL BuildList() override { return TRUE; }
};
