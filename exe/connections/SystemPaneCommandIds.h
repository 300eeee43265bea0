#pragma once
// The commands that open the main window's search panes on a system: the View menu's
// panes, the work-with shortcuts onto the server code's libraries and objects, and the
// connection list's pane commands that search at once. The main window's View menu and
// the connection list's menu share them; the active jobs pane's is the frame's own.
#include "Win32Types.h"

// The View menu's search panes.
constexpr UINT ID_VIEW_FILTERS = 37348;
constexpr UINT ID_VIEW_GRAPHS = 37225;
constexpr UINT ID_VIEW_IFS = 37081;
constexpr UINT ID_VIEW_INDEXES = 38228;
constexpr UINT ID_VIEW_LOCKS = 37065;
constexpr UINT ID_VIEW_OBJECTS = 37075;
constexpr UINT ID_VIEW_OUTPUT_QUEUES = 37419;
constexpr UINT ID_VIEW_SPOOL_FILES = 37528;
constexpr UINT ID_VIEW_TABLES = 37129;
constexpr UINT ID_VIEW_USERS = 37127;
// The object locks pane on the current user's profile.
constexpr UINT ID_EDIT_WORK_WITH_USRPRF_LOCKS = 37068;

// The work-with shortcuts: the objects of a library.
constexpr UINT ID_WRKOBJ_QGPL = 37903;
constexpr UINT ID_WRKOBJ_QZKMGUI = 37076;
constexpr UINT ID_WRKOBJ_QZKMGUI_PROGRAMS = 37438; // newest first, not the security officer's
constexpr UINT ID_WRKOBJ_INSTALL_LIBRARIES = 37439;
constexpr UINT ID_WRKOBJ_QZKMGV = 37078;
constexpr UINT ID_WRKOBJ_QZKMTMP = 37596;
constexpr UINT ID_WRKOBJ_ROVADEZ = 37079;
constexpr UINT ID_WRKOBJ_QZGTOOLS = 37077;
constexpr UINT ID_WRKOBJ_QUSRSYS = 37902;
// The locks of a library or of the collections file.
constexpr UINT ID_WRKOBJLCK_QZKMGUI = 37070;
constexpr UINT ID_WRKOBJLCK_ROVADEZ = 37071;
constexpr UINT ID_WRKOBJLCK_QZKMGV = 37072;
constexpr UINT ID_WRKOBJLCK_QZGTOOLS = 37073;
constexpr UINT ID_WRKOBJLCK_QAZKMCOLS = 37140;
// The tables of a library, or the collectors' files of QSYS.
constexpr UINT ID_TABLES_QZKMGUI = 37143;
constexpr UINT ID_TABLES_QZKMGV = 37144;
constexpr UINT ID_TABLES_QZGTOOLS = 37145;
constexpr UINT ID_TABLES_ROVADEZ = 37146;
constexpr UINT ID_TABLES_QAPYVK = 37148;
constexpr UINT ID_TABLES_QAYPE = 37149;
constexpr UINT ID_TABLES_QAPM = 37150;
constexpr UINT ID_TABLES_QAPYQX = 37151;
// The job-wait summary jobs: all of them, or the active ones.
constexpr UINT ID_WRKACTJOB_QZKMVKSUM = 37157;
constexpr UINT ID_WRKACTJOB_QZKMVKSUM_ACTIVE = 37158;

// The connection list's pane commands that search at once.
constexpr UINT ID_SEARCH_OBJECTS = 37184;
constexpr UINT ID_SEARCH_OBJECT_LOCKS = 37185;
constexpr UINT ID_SEARCH_LINKS = 37186;
constexpr UINT ID_SEARCH_ACTIVE_JOBS = 37187;
constexpr UINT ID_SEARCH_USERS = 37188;
constexpr UINT ID_SEARCH_TABLES = 37189;
