#include "VantrelPreferencesPageTabs.h"

#include "PreferencesIds.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageTabs, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageTabs, CVantrelPreferencesPage)
ON_BN_CLICKED(kTabsUngrouped, OnModeButton)
ON_BN_CLICKED(kTabsGrouped, OnModeButton)
END_MESSAGE_MAP()

namespace
{
constexpr int kClassicMode = 0;
constexpr int kGroupedMode = 2;

constexpr PreferenceField kTabFields[] = {
    {"TabbedMDIMode", PreferenceField::Radio, kTabsClassic, 0, nullptr, kGroupedMode, nullptr},
    {"TabbedMDIActiveClose", PreferenceField::Check, kTabsActiveClose, 0,
     "If checked, then the close button will be visible on the active tab.  If unchecked then the close button will "
     "be placed at the far right-side of the tabbed group.",
     1, nullptr},
    {"TabbedMDIColors", PreferenceField::Check, kTabsColors, 0,
     "If checked, then automatically assign a color to each tab opened.", 0, nullptr},
    {"TabbedMDIMenu", PreferenceField::Check, kTabsMenu, 0,
     "If checked, then a popup menu to show all opened views in the tabbed group will be available on the right-side "
     "of each tabbed group.  If unchecked, then a left and right arrow buttons can be used to navigate through the "
     "open views.",
     1, nullptr},
    {"TabbedMDISwap", PreferenceField::Check, kTabsSwap, 0,
     "If checked, then allow tabs to be reorganized within a tabbed group via drag and drop.", 1, nullptr},
    {"TabbedMDIIcons", PreferenceField::Check, kTabsIcons, 0, "If checked, then icons will be displayed on each tab.",
     0, nullptr},
    {"TabbedMDIBottomLabels", PreferenceField::Check, kTabsBottomLabels, 0,
     "If checked, then the tabs will be displayed at the bottom of each tabbed group rather than at the top.", 0,
     nullptr},
    {"TabbedMDIMoveRCViews", PreferenceField::Check, kTabsMoveRCViews, 0,
     "If checked and in MDI grouped mode, then the Remote Command Status View and Remote SQL Statement Status View "
     "will be moved to a new horizontal tabbed group at the bottom of the Main Window.",
     1, nullptr},
    {"TabbedMDIOnLeft", PreferenceField::Check, kTabsOnLeft, 0,
     "If checked, new tabs are added on the left instead of on the right.", 0, nullptr},
    {"TabbedMinWidthPct2", PreferenceField::Text, kTabsMinWidth, kTabsMinWidthLabel,
     "This is the minimum allowed tab size (as a percentage of the available frame window width).", 0, "5"},
    {"TabbedMaxTile", PreferenceField::Text, kTabsMaxTile, kTabsMaxTileLabel,
     "This lets you control the maximum number of tabs that will be used when using the Tile Horizontally or Tile "
     "Vertically functions.",
     0, "4"},
    {"TabbedNCWidth", PreferenceField::Text, kTabsNCWidth, kTabsNCWidthLabel,
     "This value indicates how thick the child frame borders appear.  This also means how easy it will be to grab "
     "and resize them.",
     0, "3"},
};
} // namespace

CVantrelPreferencesPageTabs::CVantrelPreferencesPageTabs()
    : CVantrelPreferencesPage(kTabsTemplate, "CVantrelPreferencesPageTabs", kTabFields)
{
    if (IntValue("TabbedMDIMode") == kClassicMode)
        IntValue("TabbedMDIMode") = kGroupedMode;
}

UINT CVantrelPreferencesPageTabs::GetTemplateID() const
{
    return kTabsTemplate;
}

void CVantrelPreferencesPageTabs::FillControls()
{
    AddToolTip(kTabsUngrouped,
               "If enabled, then MDI tabs will be shown but without the capability to group them into 1 or more "
               "groups.",
               0);
    AddToolTip(kTabsGrouped,
               "If enabled, then grouped MDI tabs will be provided.  New groups can be created via drag and drop or by "
               "right-clicking a tab.",
               0);
    FillCombo(kTabsMaxTile, {"2", "3", "4", "5", "6", "8", "10"});
    FillCombo(kTabsNCWidth, {"1", "2", "3", "4", "5", "6", "7", "8"});
}

void CVantrelPreferencesPageTabs::RefreshControlStates()
{
    UpdateData(TRUE);
    int& mode = IntValue("TabbedMDIMode");
    if (mode == kClassicMode)
        mode = kGroupedMode;
    ShowControl(kTabsMoveRCViews, mode == kGroupedMode);
    UpdateData(FALSE);
}

void CVantrelPreferencesPageTabs::OnModeButton()
{
    RefreshControlStates();
}

PreferencesPageLayout CVantrelPreferencesPageTabs::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kTabsModeGroup, kTabsClassic, kTabsUngrouped, kTabsGrouped},
                   {kTabsActiveClose},
                   {kTabsColors},
                   {kTabsMenu},
                   {kTabsSwap},
                   {kTabsIcons},
                   {kTabsBottomLabels},
                   {kTabsOnLeft},
                   {kTabsMoveRCViews},
                   {kTabsMinWidthLabel, kTabsMinWidth},
                   {kTabsMaxTileLabel, kTabsMaxTile},
                   {kTabsNCWidthLabel, kTabsNCWidth}};
    return layout;
}
