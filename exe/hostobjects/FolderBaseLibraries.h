#pragma once
// The explorer's "Libraries" of one host: the host's libraries through the server library's
// QZKMWRKLBF, narrowed by the explorer's saved library filter, one library folder made for
// each row the list is about to show.
#include "Folder.h"

class CFolderBaseLibraries : public CFolder
{
    DECLARE_DYNAMIC(CFolderBaseLibraries)
public:
    static constexpr int kFolderType = 0;
    static constexpr int kFirstBlock = 100;

    CFolderBaseLibraries(CFolder* parent, const CString& system);

    // The library filter of a saved filter text's first line, without its leading "1": "*ALL"
    // when empty; a generic name passes up to its first "*", which the table function
    // matches by itself.
    static CString ParseFilter(const CString& saved);
    static CString Statement(const CString& filter, const CString& orderBy);

    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override { return true; }
    CString GetColumnSetVersion() const override { return "BaseLibs_24_10_10"; }
    CString GetNameColumnCaption() const override { return "Library Name"; }
    CString GetKeyColumn() const override { return "LIB"; }
};
