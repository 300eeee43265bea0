#include "FolderPellorMapping.h"

#include "HostApi.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CFolderPellorMapping, CFolderBaseSQLTable)

CFolderPellorMapping::CFolderPellorMapping(CFolder* parent, const CString& library, const CString& table,
                                           const CString& shortName)
    : CFolderBaseSQLTable(parent, library, table, shortName)
{
    SetFolderType(PartitionDataIds::kMappingType);
}

int CFolderPellorMapping::GetImageIndex() const
{
    return PartitionDataIds::kMappingIcon;
}

bool CFolderPellorMapping::SetDefaultMapping()
{
    const CString value = PartitionDataText::DefaultMappingValue(m_strSchema, GetPropertiesObject());
    ClearObjectCheckCache(TRUE);
    // The cache keeps data areas: a "not there" kept from the first time would create it again.
    ForgetObjectCheck(m_strSystem, "QUSRSYS", "QZKMDEFMAP", "*DTAARA");
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return false;
    const bool exists = CheckObject_CHKOBJ(session, "QUSRSYS", "QZKMDEFMAP", "*DTAARA", CString(), FALSE) != FALSE;
    if (session->RunCommand(m_strSystem, PartitionDataText::DefaultMappingCommand(exists, value)) != 0)
    {
        session->DisplayHostError(CString(), FALSE);
        return false;
    }
    return true;
}
