#include "FolderDQGeneral.h"

#include "FolderDQDir.h"
#include "HostNames.h"
#include "WindowRouting.h"
#include "PartitionDataIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "ZebrunHelper.h"

IMPLEMENT_DYNAMIC(CFolderDQGeneral, CFolderDQSubRoot)

CFolderDQGeneral::CFolderDQGeneral(CFolder* parent)
    : CFolderDQSubRoot(parent, PartitionDataIds::kGeneralType, CString(), CString(), false, -1, false)
{
    SetValue(0, "General functions");
    SetValue(1, "Work with your home directory, the file systems, free disk space reports, and other general "
                "purpose functions for Frestel systems.");
}

UINT CFolderDQGeneral::GetMenuId()
{
    return PartitionDataIds::kAdvisorMenu;
}

CString CFolderDQGeneral::GetCurrentDir()
{
    std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(nullptr, m_strSystem, static_cast<int>(m_doc->m_iComponentType), FALSE);
    CString output;
    if (helper && helper->RunSSHCommand("pwd", &output, true, true, false))
        return output.Trim();
    MsgBoxAppWnd("Unable to determine the current working directory on this system. \n\n", MB_OK,
           "pwd command failed");
    return CString();
}

BOOL CFolderDQGeneral::BuildList()
{
    using namespace PartitionDataIds;
    auto* home = new CFolderDQDir(this, 463, CString(), nullptr);
    home->SetPath(CVantrelPreferences::GetString(m_strSystem + "_CurrentDir", GetCurrentDir()), false);
    AddChild(home, -1);
    if (static_cast<int>(m_doc->m_iComponentType) != kConnectionsComponentType)
        AddChild(new CFolderDQDir(this, 461, CString(), nullptr), -1);
    for (const CString& system : SplitDelimitedString(m_strSystem, ','))
    {
        auto* free = new CFolderDQSubRoot(this, kDiskFreeSpaceType, CString(), system, false, -1, false);
        free->SetSystemName(system, CString());
        free->m_strCommand = "df -kP";
        free->SetValue(0, "Disk free space");
        free->SetValue(1, "Displays a disk free space report against system " + system +
                              ".  Collections by default go into /tmp.");
        AddChild(free, -1);
    }
    if (IsInternalMode())
    {
        const CString scripts = CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/");
        auto* build = new CFolderDQDir(this, 463, scripts, nullptr);
        build->SetPath(scripts, false);
        build->SetValue(0, scripts);
        build->SetValue(1, "Work with the Vantrel build directory");
        AddChild(build, -1);
    }
    return TRUE;
}
