#pragma once
// "Find collections results" under the explorer root: the output tables of the product's find
// collections function (QAZKMSEARCH...), newest first, each a host object folder of its file.
// It reads them all at once with a data manager of its own, whose current row gives each
// row's column values.
#include "FolderSubRoot.h"

class CFolderFindColResults : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderFindColResults)
public:
    static constexpr int kMostRows = 10000;

    explicit CFolderFindColResults(CFolder* parent);

    // The statement for the library (empty or "*ALL": every library; "*" generic), upper case.
    static CString Statement(const CString& library);
    // TRUE when the statement ran, also when it found nothing.
    BOOL BuildList() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    // Its tables show in the list only.
    bool IsLeafInTree() override { return true; }
    bool CanEditFields() override { return true; }
    CString GetColumnSetVersion() const override { return CFolderSubRoot::GetColumnSetVersion() + "_08_18_25B"; }
    CString GetNameColumnCaption() const override { return "File"; }
    CString GetKeyColumn() const override { return "DBXFIL"; }
};
