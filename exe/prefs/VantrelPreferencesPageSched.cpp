#include "VantrelPreferencesPageSched.h"

#include "PreferenceDefaults.h"
#include "PreferencesIds.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageSched, CVantrelPreferencesPage)

namespace
{
// Written hours first; offsets are stored as typed, numbers or not.
constexpr PreferenceField kSchedFields[] = {
    {"SchedHours", PreferenceField::Text, kSchedHours, kSchedHoursLabel,
     "This value represents the number of hours to add to the current time (as set by the clock on from the remote "
     "system) as the default scheduled time.",
     0, PreferenceDefaults::kSchedHours},
    {"SchedDays", PreferenceField::Text, kSchedDays, kSchedDaysLabel,
     "This value represents the number of days to add to the current time (as set by the clock on from the remote "
     "system) as the default scheduled time.",
     0, PreferenceDefaults::kSchedDays},
};
} // namespace

CVantrelPreferencesPageSched::CVantrelPreferencesPageSched()
    : CVantrelPreferencesPage(kSchedTemplate, "CVantrelPreferencesPageSched", kSchedFields)
{
}

UINT CVantrelPreferencesPageSched::GetTemplateID() const
{
    return kSchedTemplate;
}

PreferencesPageLayout CVantrelPreferencesPageSched::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kGroupCaption},
                   {kSchedDaysLabel, kSchedDaysSign, kSchedDays, kSchedDaysUnit},
                   {kSchedHoursLabel, kSchedHoursSign, kSchedHours, kSchedHoursUnit}};
    return layout;
}
