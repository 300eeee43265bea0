#pragma once
// Templates, controls, icons and bitmaps of the framework's small dialogs in the
// resource library.

constexpr unsigned int IDD_ERROR = 703;
constexpr unsigned int IDD_INPUT = 750;
constexpr unsigned int IDD_INPUT_SINGLE_LINE = 4734;
constexpr unsigned int IDD_PROGRESS = 3250;
constexpr unsigned int IDD_CONFIRM = 3293;
constexpr unsigned int IDD_PATTERN = 3348;
constexpr unsigned int IDD_LOGO = 4501;
constexpr unsigned int IDD_VANTREL_FONT = 4737;
constexpr unsigned int IDD_THUMBNAIL = 4736;
constexpr unsigned int IDD_THUMBNAIL_FULL = 4740;
constexpr unsigned int IDD_DELETE_OBJECT = 696;

constexpr unsigned int IDC_MESSAGE_TEXT = 1632;
constexpr unsigned int IDC_DETAILS = 1635;
constexpr unsigned int IDC_COPY = 2546;
constexpr unsigned int IDC_JOB_LOG = 1089;
constexpr unsigned int IDC_DAYS = 1778;
constexpr unsigned int IDC_YES_NOTE = 7069;
constexpr unsigned int IDC_NO_NOTE = 7070;
constexpr unsigned int IDC_ASK_GROUP = 7068;
constexpr unsigned int IDC_ASK_NEVER = 1689;
constexpr unsigned int IDC_ASK_ALWAYS = 2282;
constexpr unsigned int IDC_ASK_NOT_THIS_RUN = 1690;
constexpr unsigned int IDC_ASK_AFTER_DAYS = 3053;
constexpr unsigned int IDC_PROMPT = 3549;
constexpr unsigned int IDC_NOTE = 3550;
constexpr unsigned int IDC_VALUE = 4145;
constexpr unsigned int IDC_PROGRESS_BAR = 2393;
constexpr unsigned int IDC_PROGRESS_TEXT = 3635;
constexpr unsigned int IDC_PROGRESS_CANCEL = 2392;
constexpr unsigned int IDC_LOGO_PICTURE = 2858;
constexpr unsigned int IDC_PATTERN_LABEL = 1770;
constexpr unsigned int IDC_PATTERN_PREVIEW = 65535;
constexpr unsigned int IDC_PATTERN_LIST = 2348;
constexpr unsigned int IDC_THUMBNAIL_PICTURE = 65535;
constexpr unsigned int IDC_FONT_FACE_LABEL = 1770;
constexpr unsigned int IDC_FONT_NOTE = 2002;
constexpr unsigned int IDC_FONT_SIZE_LABEL = 3542;
constexpr unsigned int IDC_DELETE_LABEL = 1770;
constexpr unsigned int IDC_DELETE_LIST = 2348;
constexpr unsigned int IDC_REFRESH_CCA = 7432;

constexpr unsigned int IDI_CONFIRM = 4625;
// The program's icon, also the small icon of the host-error dialogs.
constexpr unsigned int IDI_PROGRAM = 4719;
constexpr unsigned int IDI_HOST_ERROR = IDI_PROGRAM;
constexpr unsigned int IDI_PROGRESS = 4854;
constexpr unsigned int IDI_PATTERN = 4698;
constexpr unsigned int IDI_DELETE_OBJECT = 6357;

// The dialog base's context menu.
constexpr unsigned int IDR_DIALOG_MENU = 6361;
constexpr unsigned int IDB_LOGO = 401;
constexpr unsigned int IDB_LOGO_LARGE = 6025;

// The owner-data lists' header column menus: owner-data with a data manager, the plain
// header's, and that of simple lists and lists without row properties.
constexpr unsigned int IDR_COLUMN_MENU_OWNER_DATA = 4909;
constexpr unsigned int IDR_COLUMN_MENU_PLAIN = 5323;
constexpr unsigned int IDR_COLUMN_MENU_SIMPLE = 5330;

// The list controls' context menus: owner-data lists in modal dialogs and elsewhere, and
// the plain lists by kind (components, general, jobs, call stack, objects, messages).
constexpr unsigned int IDR_LIST_MENU_MODAL = 5262;
constexpr unsigned int IDR_LIST_MENU_OWNER_DATA = 5049;
constexpr unsigned int IDR_LIST_MENU_COMPONENTS = 6352;
constexpr unsigned int IDR_LIST_MENU_GENERAL = 5048;
constexpr unsigned int IDR_LIST_MENU_JOBS = 5136;
constexpr unsigned int IDR_LIST_MENU_CALL_STACK = 5108;
constexpr unsigned int IDR_LIST_MENU_OBJECTS = 5015;
constexpr unsigned int IDR_LIST_MENU_MESSAGES = 6348;
// A collection's situations list: add, change, return to the maker's, document.
constexpr unsigned int IDR_LIST_MENU_SITUATIONS = 6353;
// The list views' context menu.
constexpr unsigned int IDR_LIST_VIEW_CONTEXT_MENU = 5050;
