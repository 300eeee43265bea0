#include "FolderDQRepository.h"

#include "FolderDQAnalyze.h"
#include "FolderDQDir.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CFolderDQRepository, CFolderDQSubRoot)

CFolderDQRepository::CFolderDQRepository(CFolder* parent, int kind)
    : CFolderDQSubRoot(parent, PartitionDataIds::kRepositoryType, CString(), CString(), false, -1, false)
{
    using namespace PartitionDataIds;
    m_iDataKind = kind;
    m_iFolderType = kind == 0 ? kNmonRepositoryType
                              : kind == 4 ? kOvelkRepositoryType : kind == 5 ? kAdvisorRepositoryType : kRepositoryType;
    const CString name = PartitionDataText::DataKindName(kind);
    SetValue(0, name);
    SetValue(1, "Import and analyze " + name + " data");
}

CString CFolderDQRepository::RepositoryDirectory(bool onHost, const CString& scriptDir, int kind)
{
    const CString base = onHost ? CString("/QKVD/UserData/Vantrel/") : scriptDir;
    return base + "repository/" + PartitionDataText::ScriptKey(kind) + "/";
}

UINT CFolderDQRepository::GetMenuId()
{
    // The repository of a kind has its type: 616 nmon, 608 Ovelk, 613 Pellor Advisor.
    const UINT menu = m_iFolderType == PartitionDataIds::kRepositoryType ? 0 : DataKindMenuId(m_iDataKind);
    return menu ? menu : CFolderDQSubRoot::GetMenuId();
}

BOOL CFolderDQRepository::BuildList()
{
    if (m_strSystem.IsEmpty())
        return TRUE;
    if (PartitionDataText::ScriptKey(m_iDataKind).IsEmpty())
        return FALSE;
    const bool onHost = IsOnHost();
    const CString name = PartitionDataText::DataKindName(m_iDataKind);
    auto* import = new CFolderDQDir(this, 463, CString(), nullptr);
    import->SetPath(RepositoryDirectory(onHost, CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/"),
                                        m_iDataKind),
                    false);
    import->SetValue(0, "Import");
    import->SetValue(1, "Work with available not yet processed " + name + " data found on this system.");
    AddChild(import, -1);
    if (m_iFolderType == PartitionDataIds::kNmonRepositoryType &&
        (CVantrelPreferences::GetInt("AnalysisDBType", 0) == 0 || onHost))
        AddChild(new CFolderDQAnalyze(this, m_iDataKind, PartitionDataIds::kNmonLibrariesType), -1);
    return TRUE;
}
