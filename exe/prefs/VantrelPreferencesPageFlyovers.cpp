#include "VantrelPreferencesPageFlyovers.h"

#include "PreferencesIds.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageFlyovers, CVantrelPreferencesPage)

namespace
{
constexpr const char* kFlyoverTip =
    "This is a CSV list of fields that exist in the SQL statements defined by Vantrel.  Only fields that exist in the "
    "SQL statement will appear.  You can change the order of how they appear here or remove fields you don't want to "
    "see.  In some cases, adding new fields requires changes by Vantrel development.\r\nNote: MAXDTETIM has special "
    "behavior and will show a time delta between MAXDTETIM - MINDTETIM as an additional field.";

constexpr PreferenceField kFlyoverFields[] = {
    {"VKFlyovers", PreferenceField::Text, kVKFlyovers, kVKFlyoversLabel, kFlyoverTip, 0,
     "TOTTDES, TOTACT, TOTIDL, TDEJOBNAME, CURRUP, JOBSBS, POOL, WOOBJNAM, HTASKNAME, SQLJOBNAME, QRO_HASH, PLANID, "
     "\nJOBS, THREADS, CSCOL, QXCOL, GVCOL, INTERVALS, MINDTETIM, MAXDTETIM, "},
    {"CSFlyovers", PreferenceField::Text, kCSFlyovers, kCSFlyoversLabel, kFlyoverTip, 0,
     "TOTTDES, TOTACT, TOTIDLE, JBCUSR, JBSSYS, JBPOOL, SUBMITTER, VKCOL, QXCOL, GVCOL, INTERVALS, MINDTETIM, "
     "MAXDTETIM, "},
    {"GVFlyovers", PreferenceField::Text, kGVFlyovers, kGVFlyoversLabel, kFlyoverTip, 0,
     "TOTTDES, INTERVALS, MINDTETIM, MAXDTETIM, "},
    {"OtherFlyovers", PreferenceField::Text, kOtherFlyovers, kOtherFlyoversLabel, kFlyoverTip, 0,
     "INTERVALS, MINDTETIM, MAXDTETIM, "},
};
} // namespace

CVantrelPreferencesPageFlyovers::CVantrelPreferencesPageFlyovers()
    : CVantrelPreferencesPage(kFlyoversTemplate, "CVantrelPreferencesPageFlyovers", kFlyoverFields)
{
}

UINT CVantrelPreferencesPageFlyovers::GetTemplateID() const
{
    return kFlyoversTemplate;
}

PreferencesPageLayout CVantrelPreferencesPageFlyovers::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{},
                   {},
                   {kVKFlyoversLabel},
                   {kVKFlyovers},
                   {kCSFlyoversLabel},
                   {kCSFlyovers},
                   {kGVFlyoversLabel},
                   {kGVFlyovers},
                   {kOtherFlyoversLabel},
                   {kOtherFlyovers}};
    layout.spans = {{kGroupCaption, 0, 2}};
    return layout;
}
