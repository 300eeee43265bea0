#include "FolderFQMSystem.h"

#include "FolderFQLPAR.h"
#include "NumberText.h"
#include "PartitionHelper.h"
#include "TextHelpers.h"
#include "TovkConfig.h"
#include "TovkConfigLoader.h"
#include "TovkTables.h"
#include "VantrelPreferences.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderFQMSystem, CFolderTovkMSystem)

CFolderFQMSystem::CFolderFQMSystem(CFolder* console, const CString& managedSystem)
    : CFolderTovkMSystem(console, TovkTables::kLiveLPARsKind,
                         (console ? console->GetValue(0) : CString()) + "_LIVE", true)
{
    SetManagedSystem(managedSystem);
}

void CFolderFQMSystem::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    for (const char* heading : {"LPAR name", "Type", "Version", "Description", "FTP", "Tovk", "Tovk Managed System",
                                "LPAR ID", "Allow perf collection?", "SSH Putty Key File", "IP Address"})
        list->AddColumn(heading, LVCFMT_LEFT);
}

bool CFolderFQMSystem::RecordOf(const std::map<CString, CString>& partition, const CString& console,
                                const CString& managedSystem, FrestelConnectionInfo& record)
{
    FrestelConnections::ConsolePartition values;
    if (!FrestelConnections::ReadConsolePartition(partition, values))
        return false;
    record = FrestelConnectionInfo{};
    record.m_strName = values.name;
    record.m_strLPARID = values.id;
    record.m_strType = values.type;
    record.m_strVersion = values.version;
    record.m_strLPARState = values.state;
    record.m_dwAllowPerfCollection = static_cast<DWORD>(TextToInt(values.allow));
    record.m_strConsole = console;
    record.m_strManagedSystem = managedSystem;
    // The partition's own settings: a Halvos partition's are the client-access product's.
    const BOOL own = record.m_strType != "Halvos";
    const CString description = CVantrelPreferences::GetConnectionString(record.m_strName, "Description", own);
    record.m_strKeyFile = CVantrelPreferences::GetConnectionString(record.m_strName, "SSHKeyFile", own);
    record.m_strAddress = CVantrelPreferences::GetConnectionString(record.m_strName, "IP Address", own);
    record.m_strDescription =
        description.IsEmpty() ? record.m_strLPARState : record.m_strLPARState + "; " + description;
    return true;
}

BOOL CFolderFQMSystem::BuildList()
{
    CFolder* console = GetParent();
    if (!CFolder::IsValidFolder(console))
        return FALSE;
    const CString consoleName = console->GetValue(0);
    CPartitionHelper helper(nullptr, consoleName, -1, FALSE);
    CString output;
    if (!helper.RunSSHCommand("lssyscfg -r lpar -m " + CTovkConfig::ConsoleWord(GetManagedSystem()), &output, true,
                              true, false))
        return TRUE;
    for (const CTovkConfigLoader::Record& partition : CTovkConfigLoader::ParseLines(output))
    {
        FrestelConnectionInfo record;
        if (!RecordOf(partition, consoleName, GetManagedSystem(), record))
            continue;
        auto* lpar = new CFolderFQLPAR(this, record);
        // The allow column sits before the key file and the address here.
        lpar->SetValue(8, IntToString(static_cast<int>(record.m_dwAllowPerfCollection)));
        lpar->SetValue(9, record.m_strKeyFile);
        lpar->SetValue(10, record.m_strAddress);
        AddChild(lpar, -1);
    }
    return TRUE;
}
