#pragma once
// The sub-root an nmon collection of a Pellor shows (folder type 213): its own column
// captions and its own listing of the libraries that hold nmon collections.
#include "FolderDQSubRoot.h"

class CFolderPellorSubRoot : public CFolderDQSubRoot
{
    DECLARE_DYNAMIC(CFolderPellorSubRoot)
public:
    static constexpr int kCollectionType = 213;

    CFolderPellorSubRoot(CFolder* parent, int folderType, const CString& system);

    void SetupListColumns(CVirtualList* list) override;
    int GetImageIndex() const override;
    // The libraries with NMINTI_ tables through the library filter; only the folder's own
    // library when it has one.
    BOOL BuildCollectionLibs() override;
    // The statement of that listing with the filter pane's condition.
    static CString CollectionLibrariesStatement(CString filterCondition);

    std::vector<CString> m_vecOwnCaptions;
};
