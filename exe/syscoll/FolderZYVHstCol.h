#pragma once
// The graph-history data of one host library: a system-collection folder whose sections
// are the graph-history catalogue's, whose version filter comes from its disk summary file
// and which offers no copy, search, delete or properties.
#include "FolderZYVCol.h"

class CFolderZYVHstCol : public CFolderZYVCol
{
    DECLARE_DYNAMIC(CFolderZYVHstCol)
public:
    static constexpr const char* kDefaultLibrary = "QPFRHIST";

    CFolderZYVHstCol(CFolder* parent, const CString& library);

    bool CanDelete() override { return false; }
    UINT GetMenuId() override;
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    void SearchCollection(const CString& text, int number, const CString& other) override;
    void CopyCollection(const CString& library, const CString& collection, int mode, int flag) override;
    // The filter the first list built; "" before it.
    CString GetReportVersionFilter() override { return m_strReportVersions; }

private:
    void NotYetAvailable();
    // Reads the disk summary's versions into the kept filter; FALSE when the list cannot be built now.
    BOOL BuildVersionFilter();
};
