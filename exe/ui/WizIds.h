#pragma once
// Controls, resources and texts of the wizard sheet and its pages.
#include "SheetIds.h"

// Sheet controls beside the layer's Back, Next, Finish (12323 … 12325) and Cancel.
constexpr int IDC_WIZ_DIVIDER = 12326;
constexpr int IDC_WIZ_DIVIDER2 = 12327;
constexpr int IDC_WIZ_TITLE = 1770;
// A hosted sheet's message bar sits in the id of OK, which a wizard never has.
constexpr int IDC_WIZ_MESSAGE_BAR = 1;
// A page's optional header picture and the bitmap it shows.
constexpr int IDC_WIZ_HEADER_BITMAP = 2702;
constexpr UINT IDB_WIZ_HEADER = 418;
// The main window's control whose size the pages' message lines copy.
constexpr int IDC_APP_MESSAGE_LINE_REFERENCE = 2402;
// Posted to a page by its own initialisation; posted to a sheet to place its active page.
constexpr UINT WM_VANTREL_WIZ_DEFERRED_INIT = WM_VANTREL_DEFERRED_INIT;
constexpr UINT WM_VANTREL_WIZ_SYNC_SIZES = WM_VANTREL_FIT_ACTIVE_PAGE;
// The first layout of a hosting view; pages answer it with nothing.
constexpr UINT WM_VANTREL_SHEET_VIEW_FIRST_LAYOUT = WM_USER + 100; // 1124
// A page's "copy window" command.
constexpr UINT ID_WIZ_COPY_WINDOW = ID_COPY_AS_HTML;
constexpr UINT ID_WIZ_CLOSE_VIEW = ID_CANCEL_OR_CLOSE;

namespace wiztext
{
constexpr const char* kInterfaceInUse = "Interface already in use.";
constexpr const char* kFinishLoading = "Interface must finish loading before continuing.";
constexpr const char* kLoading = "Loading interface, please wait...";
constexpr const char* kPageInUse = "Page already in use.";
constexpr const char* kSheetInUse = "Sheet already in use.";
constexpr const char* kHalvos = "Halvos";
} // namespace wiztext
