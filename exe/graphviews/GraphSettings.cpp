#include "GraphSettings.h"

#include "VantrelPreferences.h"

#include <cstdlib>

namespace
{
int TextNumber(const char* key, const char* fallback)
{
    return atoi(CVantrelPreferences::GetString(key, fallback).ToStdString().c_str());
}
} // namespace

void CGraphViewSettings::Read()
{
    iVertLabelLimit = CVantrelPreferences::GetInt("VertXAxisLabelLimitNew", 50);
    iHorzLabelLimit = CVantrelPreferences::GetInt("HorzXAxisLabelLimitNew", 75);
    bAutoScaling = CVantrelPreferences::GetInt("AutoScaling", 1);
    bEnforceLegendWidth = CVantrelPreferences::GetInt("EnforceLegendWidth", 1);
    iDefaultLegendPct = CVantrelPreferences::GetInt("DefaultLegendPct", 20);
    bIncludeAllY2 = CVantrelPreferences::GetInt("IncludeAllY2", 1);
    bIncludeOnlyNumbered = CVantrelPreferences::GetInt("IncludeOnlyNumbered", 1);
    bTipIncludeJobDetails = CVantrelPreferences::GetInt("TipIncludeJobDetails", 1);
    bShowMilliseconds = CVantrelPreferences::GetInt("ShowMilliseconds", 0);
    bXAxisDates = CVantrelPreferences::GetInt("XAxisDates", 1);
    bXAxisTips = CVantrelPreferences::GetInt("XAxisTips", 1);
    bEnableWidgets = CVantrelPreferences::GetInt("EnableWidgets", 1);
    strWidgetSize = CVantrelPreferences::GetString("WidgetSize", "10");
    iBorderMax = CVantrelPreferences::GetInt("BorderMax", 300);
    iSelectionWidth = CVantrelPreferences::GetInt("SelectionWidth", 2);
    bContrastSituations = CVantrelPreferences::GetInt("ContrastSituations", 0);
    iSituationsWidth = CVantrelPreferences::GetInt("SituationsWidth", 100);
    bSituationsMultiples = CVantrelPreferences::GetInt("SituationsMultiples", 0);
    bShowTablePos = CVantrelPreferences::GetInt("ShowTablePos", 1);
    iTipMaxChars = TextNumber("TipMaxChars", "2500");
    iTipInitialDelay = TextNumber("TipInitialDelay", "1000");
    iTipVisibleDelay = TextNumber("TipVisibleDelay", "10000");
    iTipReshowDelay = TextNumber("TipReshowDelay", "400");
    iMinZoomBars = CVantrelPreferences::GetInt("MinZoomBars", 5);
    bHideGraphTips = CVantrelPreferences::GetInt("HideGraphTips", 0);
    dMouseWheelFraction = CVantrelPreferences::GetInt("MouseWheelPct", 5) / 100.0;
    iTitleMargin = CVantrelPreferences::GetInt("TitleMargin", 80);
    iTipDelayNow = iTipInitialDelay;
}
