#include "FolderPellorMapping.h"

#include "AppLog.h"
#include "CodeLookups.h"
#include "HostApi.h"
#include "HostNames.h"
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

int CFolderPellorMapping::Delete()
{
    // Both names stand in the statement as names.
    if (!IsValidObjectName(m_strSchema, false) || !IsValidObjectName(m_strName, false))
    {
        VANTREL_LOG("Not dropped: " + m_strSchema + "/" + m_strName + " is not a table name", LOG_ERROR,
                    "CFolderPellorMapping::Delete");
        return 1;
    }
    RunStatementOnDataManager(m_strSystem, "DROP TABLE " + m_strSchema + "/" + m_strName, GetOwnerWindow());
    return 1;
}

CString CFolderPellorMapping::EndJobCommand(const CString& qualifiedJob)
{
    if (qualifiedJob.GetLength() != 26)
        return CString();
    CString name = qualifiedJob.Left(10);
    CString user = qualifiedJob.Mid(10, 10);
    const CString number = qualifiedJob.Mid(20, 6);
    name.TrimRight();
    user.TrimRight();
    // The job comes from a table's comment, which any program may write: only names and a
    // job number go into the command.
    if (!IsValidObjectName(name, false) || !IsValidObjectName(user, false) || !IsWholeNumber(number))
        return CString();
    return "QSYS/ENDJOB JOB(" + number + "/" + user + "/" + name + ") OPTION(*IMMED) ";
}

bool CFolderPellorMapping::EndMappingJob()
{
    if (GetValueByName("STATUS") == "Complete")
        return true;
    CVantrelRPC* session = GetRPCConnection();
    const CString command = EndJobCommand(m_strQualifiedJob);
    if (!session || command.IsEmpty())
        return false;
    if (session->RunCommand(m_strSystem, command) != 0)
    {
        session->DisplayHostError("Unable to end job", FALSE);
        return false;
    }
    Delete();
    return true;
}

UINT CFolderPellorMapping::GetMenuId()
{
    return PartitionDataIds::kMappingMenu;
}
