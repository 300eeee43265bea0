#pragma once
// One Pellor-to-host disk mapping table: made the default mapping in QUSRSYS/QZKMDEFMAP,
// and its building job ended while it still runs.
#include "FolderBaseSQLTable.h"

class CFolderPellorMapping : public CFolderBaseSQLTable
{
    DECLARE_DYNAMIC(CFolderPellorMapping)
public:
    CFolderPellorMapping(CFolder* parent, const CString& library, const CString& table, const CString& shortName);

    int GetImageIndex() const override;
    CString GetJobName() override { return m_strQualifiedJob; }
    const CString& GetQualifiedJobName() const { return m_strQualifiedJob; }

    // The CRTDTAARA the first time, else CHGDTAARA; true when the host took it.
    bool SetDefaultMapping();

    CString m_strQualifiedJob;
    bool m_bJobActive = false;
};
