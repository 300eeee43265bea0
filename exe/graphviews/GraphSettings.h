#pragma once
// The settings every graph view of a class shares, read from the preferences by each
// construction and by a preference reload; a command that changes one writes it back.
#include "CString.h"

struct CGraphViewSettings
{
    int iVertLabelLimit = 50;
    int iHorzLabelLimit = 75;
    int bAutoScaling = 1;
    int bEnforceLegendWidth = 1;
    int iDefaultLegendPct = 20;
    int bIncludeAllY2 = 1;
    int bIncludeOnlyNumbered = 1;
    int bTipIncludeJobDetails = 1;
    int bShowMilliseconds = 0;
    int bXAxisDates = 1;
    int bXAxisTips = 1;
    int bEnableWidgets = 1;
    CString strWidgetSize = "10";
    int iBorderMax = 300;
    int iSelectionWidth = 2;
    int bContrastSituations = 0;
    int iSituationsWidth = 100;
    int bSituationsMultiples = 0;
    int bShowTablePos = 1;
    int iTipMaxChars = 2500;
    int iTipInitialDelay = 1000;
    int iTipVisibleDelay = 10000;
    int iTipReshowDelay = 400;
    int iMinZoomBars = 5;
    int bHideGraphTips = 0;
    double dMouseWheelFraction = 0.05;
    int iTitleMargin = 80;
    // The delay of the next flyover: the initial one until a flyover was shown.
    int iTipDelayNow = 1000;

    void Read();
};
