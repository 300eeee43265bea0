#include "VantrelPreferencesPageFK.h"

#include "CDataExchange.h"
#include "EmulatorFolders.h"
#include "FrkLaunchString.h"
#include "PreferencesIds.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageFK, CVantrelPreferencesPage)

namespace
{
// The folders are read through their getters (the constructor), which end them with "/";
// the launch command is written through its own setter.
constexpr PreferenceField kFKFields[] = {
    {"PLIMBDir2", PreferenceField::Text, kEmulatorDir, kEmulatorDirLabel,
     "This path should indicate the directory name where KVD Plimbor is installed.  This directory should contain "
     "file plbws.exe but does not need to be listed here.",
     0, nullptr},
    {"PLIMBSessionsDir2", PreferenceField::Text, kSessionsDir, kSessionsDirLabel,
     "This value is the directory on this PC where *.ws terminal sessions are located.  This will be used by either "
     "KVD Plimbor or Ferrolink (or both.)",
     0, nullptr},
};

constexpr const char* kLaunchTip = "The command that opens a Ferrolink session file: the full path of the Ferrolink "
                                   "launcher program followed by \"%1\".";
} // namespace

CVantrelPreferencesPageFK::CVantrelPreferencesPageFK()
    : CVantrelPreferencesPage(kFKTemplate, "CVantrelPreferencesPageFK", kFKFields)
{
    TextValue("PLIMBDir2") = GetPlimborInstallDir();
    TextValue("PLIMBSessionsDir2") = GetPlimborSessionsDir();
    m_strLaunch = GetFRKLaunchString();
}

UINT CVantrelPreferencesPageFK::GetTemplateID() const
{
    return kFKTemplate;
}

void CVantrelPreferencesPageFK::DoDataExchange(CDataExchange* pDX)
{
    CVantrelPreferencesPage::DoDataExchange(pDX);
    if (GetDlgItem(kFRKLaunch))
        DDX_Text(pDX, kFRKLaunch, m_strLaunch);
}

BOOL CVantrelPreferencesPageFK::OnInitDialog()
{
    CVantrelPreferencesPage::OnInitDialog();
    AddToolTip(kFRKLaunch, kLaunchTip, 0);
    AddToolTip(kFRKLaunchLabel, kLaunchTip, 0);
    return TRUE;
}

void CVantrelPreferencesPageFK::AfterSave()
{
    // An emptied field leaves the registry key alone.
    SetFRKLaunchString(m_strLaunch);
}

PreferencesPageLayout CVantrelPreferencesPageFK::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kSessionsDirLabel, kSessionsDir}, {kEmulatorDirLabel, kEmulatorDir}, {kFRKLaunchLabel, kFRKLaunch}};
    return layout;
}
