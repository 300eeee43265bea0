#pragma once
// Control, command and message ids of the window bases and their small dialogs.
#include "CoreMessages.h"

constexpr int ID_MESSAGE_BAR = 1491;
// The left edge of a dialog's own error line, right of its caption text.
constexpr int kMessageBarLeft = 130;
constexpr int ID_CAPTION_BAR = 59397;

// Private messages of the view mixin and the dialog base.
constexpr UINT WM_VANTREL_LIST_ROW_COUNT = WM_USER + 30;          // 1054; lParam the row count
constexpr UINT WM_VANTREL_DEFERRED_INIT = WM_USER + 102;         // 1126
// Posted by a synchronised list to itself once the list has handled the user's input;
// wParam 1 copies the selection only.
constexpr UINT WM_VANTREL_SYNC_PARTNER = WM_USER + 0x300;
constexpr UINT WM_VANTREL_SESSION_SNAPSHOT = WM_USER + 103;      // 1127
constexpr UINT WM_VANTREL_POSTED_MSGBOX = WM_APP + 0x7C;         // 32892; lParam a CPostedMsgBox
constexpr UINT WM_VANTREL_PROGRESS = WM_APP + 0x7D;              // 32893
constexpr UINT WM_VANTREL_FORWARD_LINKED = WM_APP + 0x7E;        // 32894; lParam a CLinkedRecord
constexpr UINT WM_VANTREL_PROGRESS_RECORD = WM_APP + 0x89;       // 32905; lParam a CProgressRecord
constexpr UINT WM_VANTREL_RUN_SQL_FINISHED = WM_APP + 0x92;      // 32914
constexpr UINT WM_VANTREL_BATCH_REDRAW_DONE = WM_APP + 0x82;     // 32898
constexpr UINT WM_VANTREL_GET_VIEW_CLASS_NAME = WM_APP + 0x93;   // 32915; lParam a CString*
constexpr UINT WM_VANTREL_GET_OWNING_FRAME_HWND = WM_APP + 0x94; // 32916

// Commands.
constexpr UINT ID_VANTREL_HELP = 1109;
constexpr UINT ID_SAVE_TO_KB = 37474;
constexpr UINT ID_TOGGLE_MAXIMIZE = 37741;
constexpr UINT ID_TOGGLE_MINIMIZE = 37742;
constexpr UINT ID_COPY_AS_HTML = 37839;
constexpr UINT ID_COPY_SCREEN = 38127;

// Ids the copy of a window treats apart: arrow buttons and the inline answers.
constexpr int ID_ARROW_RIGHT = 1096;
constexpr int ID_ARROW_LEFT = 1097;
constexpr int ID_ARROW_UP = 1098;
constexpr int ID_ARROW_BOTH = 1765;
constexpr int ID_COMBO_EDIT = 1001;
constexpr int ID_NO_TIP_TITLE = 3679;

// Commands of the edit controls' context menus: the system edit menu's ids and the
// class library's edit commands act alike.
constexpr UINT ID_EDIT_MENU_CUT = 768;
constexpr UINT ID_EDIT_MENU_COPY = 769;
constexpr UINT ID_EDIT_MENU_PASTE = 770;
constexpr UINT ID_EDIT_MENU_DELETE = 771;
constexpr UINT ID_EDIT_MENU_UNDO = 772;
constexpr UINT ID_EDIT_MENU_UNDO_ALT = 199;
constexpr UINT ID_EDIT_MENU_SELECT_ALL = 0x7400;
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_EDIT_SELECT_ALL = 57642;
constexpr UINT ID_EDIT_CLEAR_ALL = 57633;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_EDIT_DELETE = 32943;
constexpr UINT ID_SEARCH_WEB = 33646;
constexpr UINT ID_OPEN_LINK = 33647;
constexpr UINT ID_SEARCH_KB = 33649;
constexpr UINT ID_SELECT_VISIBLE_LINES = 37749;
// The main frame's full-screen switch, also offered by tabbed panes.
constexpr UINT ID_PANE_FULL_SCREEN = 36915;
// Enter in an edit box on a toolbar (the data viewer's record-position box).
constexpr UINT ID_TOOLBAR_EDIT_ENTER = 33172;
// Status-bar panes: the prompt, the character and the line position of the focused edit.
constexpr UINT ID_INDICATOR_PROMPT = 100;
constexpr UINT ID_INDICATOR_CHAR_POS = 33829;
constexpr UINT ID_INDICATOR_LINE_POS = 235;
// The list views' connection-status pane.
constexpr UINT ID_INDICATOR_CONNECTION = 33828;
// Timers of the list views: the Alt key's state (50 ms) and the connection text (30 s).
constexpr UINT_PTR kTimerListAltKey = 3859;
constexpr UINT_PTR kTimerListConnection = 5790;
// The note of the job-wait interval SQL page that its statement is shortened.
constexpr int IDC_STATEMENT_SHORTENED = 7160;
