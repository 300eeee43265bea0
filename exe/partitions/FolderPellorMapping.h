#pragma once
// One Pellor-to-host disk mapping table: made the default mapping in QUSRSYS/QZKMDEFMAP,
// and its building job ended while it still runs.
#include "FolderBaseSQLTable.h"
#include "FolderKinds.h"

class CFolderPellorMapping : public CFolderBaseSQLTable, public IDiskMappingFolder
{
    DECLARE_DYNAMIC(CFolderPellorMapping)
public:
    CFolderPellorMapping(CFolder* parent, const CString& library, const CString& table, const CString& shortName);

    int GetImageIndex() const override;
    // The table's own commands with the mapping's: made the default, its job ended.
    UINT GetMenuId() override;
    CString GetJobName() override { return m_strQualifiedJob; }
    const CString& GetQualifiedJobName() const { return m_strQualifiedJob; }

    // The CRTDTAARA the first time, else CHGDTAARA; true when the host took it.
    bool SetDefaultMapping() override;
    // The table dropped at once; 1 whatever the host answered (the list shows it until refreshed).
    int Delete() override;
    // True when there is nothing to end ("Complete"), or when the builder job has been
    // ended and the table dropped.
    bool EndMappingJob() override;
    // QSYS/ENDJOB of the 26-character qualified job; "" for any other length.
    static CString EndJobCommand(const CString& qualifiedJob);

    CString m_strQualifiedJob;
    bool m_bJobActive = false;
};
