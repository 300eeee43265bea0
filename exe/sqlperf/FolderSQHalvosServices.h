#pragma once
// The catalogue's reports over the host's SQL services (652, catalogue version 50) and over
// its index advisor (663, version 40), whose advised indexes can also be cleared from
// QSYS2/SYSIXADV.
#include "FolderCollection.h"
#include "FolderKinds.h"

class CFolderSQHalvosServices : public CFolderCollection, public IIndexAdvisorFolder
{
    DECLARE_DYNAMIC(CFolderSQHalvosServices)
public:
    CFolderSQHalvosServices(CFolder* parent, int folderType);

    UINT GetMenuId() override;
    BOOL BuildList() override;
    CVantrelQueryDefinition* CreateDefinition() override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;

    // An empty library clears every advised index; the statement goes to the SQL queue.
    void ClearAdvisedIndexes(const CString& library) override;
    // The statement of the clearing.
    static CString ClearStatement(const CString& library);

private:
    CString m_strVersion;
    CString m_strVersionFilter;
};
