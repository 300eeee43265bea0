#include "VantrelPreferencesPageAdvanced.h"

#include "CEdit.h"
#include "FrameSettings.h"
#include "PreferencesIds.h"

#include <utility>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageAdvanced, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageAdvanced, CVantrelPreferencesPage)
ON_BN_CLICKED(kSelectAllPanes, SelectAllMainPanes)
ON_BN_CLICKED(kClearAllPanes, ClearAllMainPanes)
ON_BN_CLICKED(kGrippers, OnGrippersClicked)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kMainPaneTip = "If checked, then the %s pane will be created and available when the GUI starts.";
constexpr const char* kViewerPaneTip = "If checked, then the %s pane will be created when Data Viewers open.";

constexpr PreferenceField kAdvancedFields[] = {
    {"DimBackgrounds", PreferenceField::Check, kDimBackgrounds, 0,
     "This option causes the background to dim while a modal window is open.", 1, nullptr},
    {"DimPct", PreferenceField::ComboExact, kDimPct, kDimPctLabel,
     "This controls the opaqueness of the dimming effect (i.e. 100% = solid grey).", 0, "30"},
    {"ShowTablePos", PreferenceField::Check, kShowTablePos, 0,
     "This shows lines on the graph to indicate where the table below the graph is positioned.", 1, nullptr},
    {"ShowXAxisLabels", PreferenceField::Check, kShowXAxisLabels, 0, nullptr, 1, nullptr},
    {"ShowY2Axis", PreferenceField::Check, kShowY2Axis, 0, nullptr, 1, nullptr},
    {"HideTimeBreaks", PreferenceField::Check, kHideTimeBreaks, 0,
     "If checked, the vertical lines shown between different collections on graphs will be removed.", 0, nullptr},
    {"GraphFontSize", PreferenceField::ComboPrefix, kGraphFontSize, kGraphFontSizeLabel,
     "Specifies the font size for the graph.  Use 'Auto' to have the size automatically adjusted based on the graph "
     "window size.",
     0, "Auto"},
    {"UseVarWidths", PreferenceField::Check, kUseVarWidths, 0, nullptr, 0, nullptr},
    {"MinZoomBars", PreferenceField::Text, kMinZoomBars, kMinZoomBarsLabel, nullptr, 0, "5"},
    {"MouseWheelPct", PreferenceField::Text, kMouseWheelPct, kMouseWheelPctLabel, nullptr, 0, "5"},
    {"GraphHistAsc", PreferenceField::Check, kGraphHistAsc, 0,
     "If checked, then ZYV graph history graphs will show the oldest data first.", 0, nullptr},
    {"GraphsPane", PreferenceField::Check, kGraphsPane, 0, nullptr, 0, nullptr},
    {"WRKOBJPane", PreferenceField::Check, kObjectsPane, 0, nullptr, 1, nullptr},
    {"WRKLNKPane", PreferenceField::Check, kIFSPane, 0, nullptr, 1, nullptr},
    {"WRKACTJOBPane", PreferenceField::Check, kActiveJobsPane, 0, nullptr, 0, nullptr},
    {"WRKOUTQPane", PreferenceField::Check, kOutputQueuesPane, 0, nullptr, 0, nullptr},
    {"WRKSPLFPane", PreferenceField::Check, kSpoolFilesPane, 0, nullptr, 0, nullptr},
    {"WRKOBJLCKPane", PreferenceField::Check, kObjectLocksPane, 0, nullptr, 0, nullptr},
    {"WRKUSRPRFPane", PreferenceField::Check, kUserProfilesPane, 0, nullptr, 0, nullptr},
    {"AutoHide", PreferenceField::Check, kAutoHide, 0,
     "If checked, then the autohide pushpin in the top right corner of Main Window panes will be enabled by default.",
     0, nullptr},
    {"FindPane3", PreferenceField::Check, kFindPaneDV, 0, nullptr, 0, nullptr},
    {"DataPane3", PreferenceField::Check, kDataPaneDV, 0, nullptr, 0, nullptr},
    {"WRKACTJOBPane3", PreferenceField::Check, kActiveJobsPaneDV, 0, nullptr, 0, nullptr},
    {"AltPane3", PreferenceField::Check, kAltPaneDV, 0, nullptr, 0, nullptr},
    {"AutoHideDV", PreferenceField::Check, kAutoHideDV, 0,
     "If checked, then the autohide pushpin in the top right corner of Data Viewer panes will be enabled by default.",
     0, nullptr},
    // The pane look starts from the values the program runs with (the constructor).
    {"Grippers", PreferenceField::Check, kGrippers, 0, "If checked, panes will show a caption bar.", 0, nullptr},
    {"Float", PreferenceField::Check, kFloat, 0,
     "If checked, panes will have the option to be dragged outside of the frame.", 0, nullptr},
    {"PaneMsgBar", PreferenceField::Check, kPaneMsgBar, 0,
     "If checked, panes will include a message bar to show any errors.  Otherwise the message bar in the frame is "
     "used instead.",
     0, nullptr},
    {"MinPaneHeight", PreferenceField::NumberText, kMinPaneHeight, kMinPaneHeightLabel,
     "Sets the default pane height to the desired number of pixels.", 200, nullptr},
};

struct PaneBox
{
    int control;
    const char* key;
    const char* name;
    bool mainWindow;
};

constexpr PaneBox kPaneBoxes[] = {
    {kGraphsPane, "GraphsPane", "Graphs", true},
    {kObjectsPane, "WRKOBJPane", "Objects", true},
    {kIFSPane, "WRKLNKPane", "IFS", true},
    {kActiveJobsPane, "WRKACTJOBPane", "Active jobs", true},
    {kOutputQueuesPane, "WRKOUTQPane", "Output queues", true},
    {kSpoolFilesPane, "WRKSPLFPane", "Spool files", true},
    {kObjectLocksPane, "WRKOBJLCKPane", "Object lock info", true},
    {kUserProfilesPane, "WRKUSRPRFPane", "User profiles", true},
    {kFindPaneDV, "FindPane3", "Find", false},
    {kDataPaneDV, "DataPane3", "Data", false},
    {kActiveJobsPaneDV, "WRKACTJOBPane3", "Active Jobs", false},
    {kAltPaneDV, "AltPane3", "Alternate Views", false},
};
} // namespace

CVantrelPreferencesPageAdvanced::CVantrelPreferencesPageAdvanced()
    : CVantrelPreferencesPage(kAdvancedTemplate, "CVantrelPreferencesPageAdvanced", kAdvancedFields)
{
    const CFrameSettings& running = FrameSettings();
    IntValue("Grippers") = running.bGrippers ? 1 : 0;
    IntValue("Float") = running.bFloat ? 1 : 0;
    IntValue("PaneMsgBar") = running.bPaneMsgBar ? 1 : 0;
}

UINT CVantrelPreferencesPageAdvanced::GetTemplateID() const
{
    return kAdvancedTemplate;
}

BOOL CVantrelPreferencesPageAdvanced::OnInitDialog()
{
    CVantrelPreferencesPage::OnInitDialog();
    for (const auto& [id, length] : {std::pair{kMinZoomBars, 3}, {kMouseWheelPct, 2}})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->LimitText(length);
    return TRUE;
}

void CVantrelPreferencesPageAdvanced::FillControls()
{
    for (const PaneBox& box : kPaneBoxes)
        AddToolTip(box.control, CString::Formatted(box.mainWindow ? kMainPaneTip : kViewerPaneTip, box.name), 0);
    FillCombo(kDimPct, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"});
    FillCombo(kGraphFontSize, {"Auto", "6", "7", "8", "9", "10", "11", "12", "14", "16"});
    FillCombo(kMinPaneHeight, {"100", "150", "200", "250", "300", "400", "500"});
}

void CVantrelPreferencesPageAdvanced::RefreshControlStates()
{
    UpdateData(TRUE);
    ShowControl(kFloat, IntValue("Grippers") != 0);
    UpdateData(FALSE);
}

void CVantrelPreferencesPageAdvanced::OnGrippersClicked()
{
    RefreshControlStates();
}

void CVantrelPreferencesPageAdvanced::SetMainPanes(int value)
{
    UpdateData(TRUE);
    for (const PaneBox& box : kPaneBoxes)
        if (box.mainWindow)
            IntValue(box.key) = value;
}

void CVantrelPreferencesPageAdvanced::SelectAllMainPanes()
{
    SetMainPanes(1);
    IntValue("AutoHide") = 0;
    UpdateData(FALSE);
}

void CVantrelPreferencesPageAdvanced::ClearAllMainPanes()
{
    SetMainPanes(0);
    UpdateData(FALSE);
}

PreferencesPageLayout CVantrelPreferencesPageAdvanced::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kDimBackgrounds, kDimPctLabel, kDimPct},
                   {kGroupCaption},
                   {kShowTablePos, kShowXAxisLabels, kShowY2Axis},
                   {kGraphFontSizeLabel, kGraphFontSize, kHideTimeBreaks},
                   {kMinZoomBarsLabel, kMinZoomBars, kMouseWheelPctLabel, kMouseWheelPct},
                   {kUseVarWidths},
                   {kGraphHistAsc},
                   {kPanesCaption},
                   {kGrippers, kFloat, kPaneMsgBar, kMinPaneHeightLabel, kMinPaneHeight},
                   {kMainPanesCaption, kAutoHide},
                   {kGraphsPane, kIFSPane, kActiveJobsPane, kSelectAllPanes, kClearAllPanes},
                   {kObjectsPane, kOutputQueuesPane, kSpoolFilesPane},
                   {kObjectLocksPane, kUserProfilesPane},
                   {kViewerPanesCaption, kAutoHideDV},
                   {kFindPaneDV, kDataPaneDV, kActiveJobsPaneDV, kAltPaneDV}};
    return layout;
}
