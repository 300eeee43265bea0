#pragma once
// Resources of the folder model: the folders' context menus, their commands, the list
// captions of collection types and the folder icons.

// Context menus of the sub-root kinds and the data folders.
constexpr unsigned int IDR_FOLDER_SUBROOT_MENU = 4958;
constexpr unsigned int IDR_FOLDER_ACTIVE_JOBS_MENU = 5036;
constexpr unsigned int IDR_FOLDER_MONITORS_MENU = 5039;
constexpr unsigned int IDR_FOLDER_PARTITION_OBJECTS_MENU = 5071;
constexpr unsigned int IDR_FOLDER_SQL_TABLES_MENU = 1316;
constexpr unsigned int IDR_FOLDER_DATA_MENU = 5176;
constexpr unsigned int IDR_FOLDER_MESSAGE_MENU = 5320;
// The "Browse collections" folder.
constexpr unsigned int IDR_FOLDER_COLLECTION_BROWSER_MENU = 4908;
// Host objects: physical files, logical files and every other kind.
constexpr unsigned int IDR_OBJECT_PF_MENU = 4886;
constexpr unsigned int IDR_OBJECT_LF_MENU = 6502;
constexpr unsigned int IDR_OBJECT_MENU = 4892;
// An SQL table, view, index and routine's program of the host object lists.
constexpr unsigned int IDR_OBJECT_TABLE_MENU = 6500;
constexpr unsigned int IDR_OBJECT_VIEW_MENU = 6389;
constexpr unsigned int IDR_OBJECT_INDEX_MENU = 6387;
constexpr unsigned int IDR_OBJECT_ROUTINE_MENU = 6501;
// An alias, a data area, a save file and an output queue.
constexpr unsigned int IDR_OBJECT_ALIAS_MENU = 6390;
constexpr unsigned int IDR_OBJECT_DATA_AREA_MENU = 5277;
constexpr unsigned int IDR_OBJECT_SAVE_FILE_MENU = 4895;
constexpr unsigned int IDR_OBJECT_OUTPUT_QUEUE_MENU = 5319;
// The first of the list's open-into-a-data-viewer commands: a file of at most one member
// opens by default.
constexpr unsigned int ID_FOLDER_OPEN_IN_FIRST_VIEWER = 36100;
// A spooled file of an output queue.
constexpr unsigned int IDR_SPOOLED_FILE_MENU = 4896;
// The add-member dialog of a physical file.
constexpr unsigned int IDD_ADD_MEMBER = 4699;
constexpr unsigned int IDI_ADD_MEMBER = 5943;
constexpr unsigned int IDC_ADD_MEMBER_NAME_LABEL = 3611;
constexpr unsigned int IDC_ADD_MEMBER_NAME = 4199;
constexpr unsigned int IDC_ADD_MEMBER_TEXT_LABEL = 3341;
constexpr unsigned int IDC_ADD_MEMBER_TEXT = 4073;
// A spooled file's downloads, as text and opened.
constexpr unsigned int kDownloadCommand = 37423;
constexpr unsigned int kDownloadAndOpenCommand = 37424;

// The commands the folders enable and grey.
constexpr unsigned int ID_FOLDER_PROPERTIES = 32778;
constexpr unsigned int ID_FOLDER_EXPLORE = 32863;
constexpr unsigned int ID_FOLDER_RENAME = 32953;
constexpr unsigned int ID_FOLDER_COPY_OBJECTS = 32961;
constexpr unsigned int ID_FOLDER_DISPLAY = 32968;
constexpr unsigned int ID_FOLDER_EDIT_FIELDS = 32992;
constexpr unsigned int ID_FOLDER_SAVE_LIBRARY = 33035;
constexpr unsigned int ID_FOLDER_CLEAR = 33037;
constexpr unsigned int ID_FOLDER_COPY_LIBRARY = 33038;
constexpr unsigned int ID_FOLDER_OPEN_FILE = 33713;
constexpr unsigned int ID_FOLDER_MEMBER_PROPERTIES = 37178;
constexpr unsigned int ID_FOLDER_DELETE = 37713;
constexpr unsigned int ID_FOLDER_MOVE_OBJECTS = 38218;
constexpr unsigned int ID_FOLDER_ADD_MEMBER = 37525;
constexpr unsigned int ID_FOLDER_CREATE_GRAPH = 33089;
constexpr unsigned int ID_FOLDER_COPY_ONE_PER_LIBRARY = 38227;
// A library prepared for copied performance data: the tree's command only.
constexpr unsigned int ID_FOLDER_PREPARE_LIBRARY = 37327;

// Column captions of the collection-type lists.
constexpr unsigned int IDS_FOLDER_COLLECTION_TYPE = 5243;
constexpr unsigned int IDS_FOLDER_COLLECTION_NAME = 5244;

// Folder icons: the default of types without their own, and the icons of the blocks.
constexpr unsigned int IDI_FOLDER_DEFAULT = 4838;
constexpr unsigned int IDI_FOLDER_LIBRARY = 4689;
constexpr unsigned int IDI_FOLDER_BROWSER = 4605;
constexpr unsigned int IDI_FOLDER_TABLES = 5888;
constexpr unsigned int IDI_FOLDER_COLLECTION = 4644;
constexpr unsigned int IDI_FOLDER_INTERVALS = 5890;
constexpr unsigned int IDI_FOLDER_MONITOR = 915;
constexpr unsigned int IDI_FOLDER_COMPONENT = 4774;
constexpr unsigned int IDI_FOLDER_SECTION = 4764;
constexpr unsigned int IDI_FOLDER_REPORT = 5960;
constexpr unsigned int IDI_FOLDER_GRAPH = 4813;
constexpr unsigned int IDI_FOLDER_HOST_OBJECTS = 4846;
constexpr unsigned int IDI_FOLDER_JOBS = 4629;
constexpr unsigned int IDI_FOLDER_DISK = 4660;
constexpr unsigned int IDI_FOLDER_SQL = 4820;
constexpr unsigned int IDI_FOLDER_TRACE = 4650;
constexpr unsigned int IDI_FOLDER_REQUESTS = 4603;
constexpr unsigned int IDI_FOLDER_HISTORY = 5879;
// The local folders' own icons (their GetImageIndex).
constexpr unsigned int IDI_FOLDER_BOOKMARKS = 6376;
constexpr unsigned int IDI_FOLDER_BOOKMARK_GROUP = 4958;
constexpr unsigned int IDI_FOLDER_BOOKMARK = 6373;
constexpr unsigned int IDI_FOLDER_SAVED_REPORTS = 6385;
constexpr unsigned int IDI_FOLDER_SESSION = 6372;
constexpr unsigned int IDI_FOLDER_SESSION_ENTRY = 6369;
constexpr unsigned int IDI_FOLDER_SESSIONS = 6370;
constexpr unsigned int IDI_FOLDER_SCHEDULED = 5159;
constexpr unsigned int IDI_FOLDER_SCHEDULED_TASK = 5161;
// The job-wait folders' own icons: collection libraries 5037, monitors 5039, active jobs 5036,
// object lists 5071, analysis tables 1316, definitions 5038 and one definition 5019, the
// repository 5275 and a user-defined job-wait report 5149.
constexpr unsigned int IDI_FOLDER_VK_LIBRARIES = 5037;
constexpr unsigned int IDI_FOLDER_VK_MONITORS = 5039;
constexpr unsigned int IDI_FOLDER_VK_ACTIVE_JOBS = 5036;
constexpr unsigned int IDI_FOLDER_VK_OBJECTS = 5071;
constexpr unsigned int IDI_FOLDER_VK_TABLES = 1316;
constexpr unsigned int IDI_FOLDER_VK_DEFINITIONS = 5038;
constexpr unsigned int IDI_FOLDER_VK_DEFINITION = 5019;
constexpr unsigned int IDI_FOLDER_VK_REPOSITORY = 5275;
constexpr unsigned int IDI_FOLDER_VK_USER_REPORT = 5149;
// The job-wait root 5033, a collection library 5026, a collection 5016 and its analysis
// table and index rows 5169 and 5245.
constexpr unsigned int IDI_FOLDER_VK_ROOT = 5033;
constexpr unsigned int IDI_FOLDER_VK_LIBRARY = 5026;
constexpr unsigned int IDI_FOLDER_VK_COLLECTION = 5016;
constexpr unsigned int IDI_FOLDER_VK_SQL_TABLE = 5169;
constexpr unsigned int IDI_FOLDER_VK_SQL_INDEX = 5245;
// The JVM folders' own icons: root 6377, libraries 5256, a library 5274 and a collection 5273
// (its table and index rows take the job-wait's); the temporary-storage folders': root 5257,
// libraries 5260 (collections take the bookmark group's 4958), a library 5258, a collection 5259.
constexpr unsigned int IDI_FOLDER_JV_ROOT = 6377;
constexpr unsigned int IDI_FOLDER_JV_LIBRARIES = 5256;
constexpr unsigned int IDI_FOLDER_JV_LIBRARY = 5274;
constexpr unsigned int IDI_FOLDER_JV_COLLECTION = 5273;
constexpr unsigned int IDI_FOLDER_TS_ROOT = 5257;
constexpr unsigned int IDI_FOLDER_TS_LIBRARIES = 5260;
constexpr unsigned int IDI_FOLDER_TS_LIBRARY = 5258;
constexpr unsigned int IDI_FOLDER_TS_COLLECTION = 5259;
// The Fenzor memory folders' own icons: root 5063, a library 5062, a collection 4930.
constexpr unsigned int IDI_FOLDER_FZ_ROOT = 5063;
constexpr unsigned int IDI_FOLDER_FZ_LIBRARY = 5062;
constexpr unsigned int IDI_FOLDER_FZ_COLLECTION = 4930;
// The workstation watcher's host-table folders: root 5032, libraries 6508, a library 6509, a month 6507.
constexpr unsigned int IDI_FOLDER_CM_ROOT = 5032;
constexpr unsigned int IDI_FOLDER_CM_LIBRARIES = 6508;
constexpr unsigned int IDI_FOLDER_CM_LIBRARY = 6509;
constexpr unsigned int IDI_FOLDER_CM_COLLECTION = 6507;

// Collection menus: the report context menu of SQL table rows while data viewers are
// open, the menu collection types may take, and the collection commands.
constexpr unsigned int IDR_FOLDER_SQL_TABLE_ROW_VIEWERS_MENU = 5152;
constexpr unsigned int IDR_FOLDER_COLLECTION_MENU = 4906;
constexpr unsigned int ID_COLLECTION_JOB_LOG = 33070;
constexpr unsigned int ID_COLLECTION_QPRINT = 33542;
constexpr unsigned int ID_COLLECTION_STOP = 33083;
constexpr unsigned int ID_COLLECTION_TRANSFER_0 = 37008;
constexpr unsigned int ID_COLLECTION_TRANSFER_1 = 37007;
constexpr unsigned int ID_COLLECTION_TRANSFER_2 = 33481;
constexpr unsigned int ID_COLLECTION_TRANSFER_3 = 37003;
constexpr unsigned int ID_COLLECTION_TRANSFER_4 = 37004;
constexpr unsigned int ID_COLLECTION_OPEN_MERGED = 33374;
constexpr unsigned int ID_COLLECTION_CREATE_MERGED = 33375;
constexpr unsigned int ID_COLLECTION_EDIT_SQL_TABLE = 33370;
constexpr unsigned int ID_COLLECTION_COPY_BOOKMARK = 33460;
constexpr unsigned int ID_COLLECTION_CHANGE_DESCRIPTION = 37368;
constexpr unsigned int ID_COLLECTION_COPY = 33039;
constexpr unsigned int ID_COLLECTION_MOVE = 38320;
constexpr unsigned int ID_COLLECTION_SEND = 33040;
constexpr unsigned int ID_COLLECTION_SPLIT = 33099;
constexpr unsigned int ID_COLLECTION_SAVE = 33314;
// A source member's menu while no Data Viewer frame is open, by source type.
constexpr unsigned int IDR_BASE_MEMBER_CL_MENU = 4891;
constexpr unsigned int IDR_BASE_MEMBER_COMPILED_MENU = 5327;
constexpr unsigned int IDR_BASE_MEMBER_MENU = 5329;
