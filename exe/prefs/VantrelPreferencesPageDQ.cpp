#include "VantrelPreferencesPageDQ.h"

#include "LocalFileHelpers.h"
#include "PreferencesIds.h"
#include "PuttyLocation.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageDQ, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageDQ, CVantrelPreferencesPage)
ON_BN_CLICKED(kBrowsePutty, OnBrowsePutty)
END_MESSAGE_MAP()

namespace
{
// Looked up when the sheet is built; the lookup keeps the folder it first found for the run.
CString PuttyDirDefault()
{
    return GetPuttyDir();
}

constexpr PreferenceField kDQFields[] = {
    {"IncludeVerboseDiskMappingMessages", PreferenceField::Check, kVerboseDiskMapping, 0,
     "Check this option if you are having problems creating a disk mapping for additional debug information that "
     "will be needed by KVD support.",
     0, nullptr},
    {"PellorFilterASPs", PreferenceField::Check, kPellorFilterASPs, 0,
     "If checked, the option to select and filter on the desired ASP will be shown to the user.  This only applies "
     "if a disk mapping was selected when creating the NMON analysis data.",
     0, nullptr},
    {"HDiskFilter", PreferenceField::ComboIndex, kHDiskFilter, kHDiskFilterLabel,
     "This option allows you to control which types of disks should be included in your NMON disk graphs.  If "
     "EMC/power disks are included/excluded then a simple check on the disk name to see if the disk name includes "
     "or excludes 'power' will be performed.",
     0, nullptr},
    {"DQShowHiddenFiles", PreferenceField::Check, kDQShowHiddenFiles, 0,
     "This option controls whether or not hidden files and directories will be displayed when viewing file "
     "systems.",
     0, nullptr},
    {"DQShowJava", PreferenceField::Check, kDQShowJava, 0,
     "If checked, the SSH java console windows will be displayed in the taskbar (process name java).   If "
     "unchecked process name javaw will be used instead which means no window will be visible in the taskbar.",
     0, nullptr},
    {"DQJavaOptions", PreferenceField::Text, kDQJavaOptions, kDQJavaOptionsLabel,
     "Enter any desired command line options to use when java.exe or javaw.exe runs here.", 0,
     "-Djava.net.preferIPv4Stack=true"},
    {"DQScriptDir", PreferenceField::Text, kDQScriptDir, kDQScriptDirLabel,
     "This location is the default directory where Vantrel scripts will be installed when connecting to Pellor, "
     "Linux or Zebrun.",
     0, "/tmp/vantrel/"},
    {"DQDataDir", PreferenceField::Text, kDQDataDir, kDQDataDirLabel,
     "This location is the default Vantrel data directory for Pellor, Linux or Zebrun systems.", 0,
     "/tmp/vantrel/data/"},
    // Read last: its default's lookup may store it.
    {"DQPuttyDir", PreferenceField::Text, kDQPuttyDir, kDQPuttyDirLabel,
     "Specify here the directory where Putty has been installed.  Both putty.exe and pscp.exe must exist in this "
     "directory.",
     0, nullptr, &PuttyDirDefault},
    {"DQHideInactiveDisks", PreferenceField::Check, kDQHideInactiveDisks, 0,
     "If checked, then inactive disks are not included in the Pellor disk mappings when viewed in the GUI.", 1,
     nullptr},
};
} // namespace

CVantrelPreferencesPageDQ::CVantrelPreferencesPageDQ()
    : CVantrelPreferencesPage(kDQTemplate, "CVantrelPreferencesPageDQ", kDQFields)
{
}

UINT CVantrelPreferencesPageDQ::GetTemplateID() const
{
    return kDQTemplate;
}

void CVantrelPreferencesPageDQ::FillControls()
{
    // In the order of HDiskFilter's values.
    FillCombo(kHDiskFilter, {"Exclude EMC/PowerPath disks", "Only EMC/PowerPath disks", "All disks"});
}

void CVantrelPreferencesPageDQ::OnBrowsePutty()
{
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    BrowseForFolder(this, TextValue("DQPuttyDir"), "Select Putty directory");
    UpdateData(FALSE);
}

PreferencesPageLayout CVantrelPreferencesPageDQ::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kDQShowHiddenFiles},
                   {kDQShowJava},
                   {kDQJavaOptionsLabel, kDQJavaOptions},
                   {kDQPuttyDirLabel, kDQPuttyDir, kBrowsePutty},
                   {kDQHideInactiveDisks},
                   {kVerboseDiskMapping},
                   {kPellorFilterASPs},
                   {kHDiskFilterLabel, kHDiskFilter},
                   {kDQScriptDirLabel, kDQScriptDir},
                   {kDQDataDirLabel, kDQDataDir}};
    return layout;
}
