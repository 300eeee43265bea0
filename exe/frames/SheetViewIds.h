#pragma once
// Commands and messages of the views that host sheets, and the main frame's report
// commands.
#include "ListCommandIds.h"
#include "SheetIds.h"
#include "WinMessages.h"
// WM_VANTREL_SHEET_VIEW_FIRST_LAYOUT comes after the first update; a later layout is
// WM_VANTREL_FIT_ACTIVE_PAGE.
#include "WizIds.h"

constexpr UINT ID_SHEET_VIEW_FONT_SMALLER = 37674;
constexpr UINT ID_SHEET_VIEW_FONT_LARGER = 37677;
constexpr UINT ID_SHEET_VIEW_REFRESH_LIST = 37269;
constexpr UINT kSheetViewMenu = 4870;
constexpr UINT kSheetViewIcon = 6352;

// The HTML and PDF report of the frame's windows: all or the active one, what they show
// or their full content.
constexpr UINT ID_REPORT_HTML_ALL = 38392;
constexpr UINT ID_REPORT_HTML_ALL_FULL = 38391;
constexpr UINT ID_REPORT_HTML_ACTIVE = 38386;
constexpr UINT ID_REPORT_HTML_ACTIVE_FULL = 38385;
constexpr UINT ID_REPORT_PDF_ALL = 38390;
constexpr UINT ID_REPORT_PDF_ALL_FULL = 38389;
constexpr UINT ID_REPORT_PDF_ACTIVE = 38382;
constexpr UINT ID_REPORT_PDF_ACTIVE_FULL = 38383;
