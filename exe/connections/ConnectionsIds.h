#pragma once
// Commands and messages of the connection views.
#include "ListCommandIds.h"
#include "Win32Types.h"
#include "WinMessages.h"

// A check result text for the connection list (lParam: heap CString, freed by the list).
constexpr UINT WM_VANTREL_CHECK_RESULT = WM_APP + 0x85; // 32901

// To the background tasks view: a task started (lParam CTaskEntry), a task's status
// (wParam 2 running, 1 done, 0 failed; lParam CTaskEntry), the group of the tasks just
// started (lParam CTaskGroup); each record owned by the receiver. Sent: the group id of
// a task (lParam the task id), -1 while the view does not know the task.
constexpr UINT WM_VANTREL_TASK_STARTED = WM_APP + 0x88;  // 32904
constexpr UINT WM_VANTREL_TASK_STATUS = WM_APP + 0x89;   // 32905
constexpr UINT WM_VANTREL_TASK_GROUP = WM_APP + 0x8C;    // 32908
constexpr UINT WM_VANTREL_TASK_GROUP_ID = WM_APP + 0x8F; // 32911

// Background checks of the selected systems.
constexpr UINT ID_CONNECTION_CHECK_TRANSFER = 37100;
constexpr UINT ID_CONNECTION_CHECK_TRANSFER_OPTION = 37101;
constexpr UINT ID_CONNECTION_CHECK_CONNECTION = 37117;
constexpr UINT ID_CONNECTION_CHECK_IP_ADDRESS = 37118;
constexpr UINT ID_CONNECTION_SET_QZKMVRM = 38309;
constexpr UINT ID_CONNECTION_CHECK_PTFS = 33313;
constexpr UINT ID_CONNECTION_CHECK_TOOLS_VERSION = 37604;
constexpr UINT ID_CONNECTION_CHECK_CACHE_BATTERY = 33662;
constexpr UINT ID_CONNECTION_CHECK_CACHE_BATTERY_VARIANT = 33663;
constexpr UINT ID_CONNECTION_CHECK_TOOLS_PTFS = 37613;
// The PTF search of the selected systems.
constexpr UINT ID_CONNECTION_PTF_SEARCH = 37181;

// The connection status view's commands.
constexpr UINT ID_CONNSTATUS_PROPERTIES = 32778;

// The list's refresh.
constexpr UINT ID_VIEW_REFRESH_CONNECTIONS = 37269;

// Connection management.
constexpr UINT ID_CONNECTION_NEW = 32886;
constexpr UINT ID_CONNECTION_PROPERTIES = 33324; // edit
constexpr UINT ID_CONNECTION_OPEN = 33084;
constexpr UINT ID_CONNECTION_HOST_EXPLORER = 33301;
constexpr UINT ID_CONNECTION_DELETE = 37713;
constexpr UINT ID_CONNECTION_CHANGE_ENVIRONMENT = 33066;
constexpr UINT ID_CONNECTION_CHANGE_PASSWORD = 33680;
constexpr UINT ID_CONNECTION_SET_DEFAULT = 37268;
constexpr UINT ID_CONNECTION_SAVE_PASSWORDS = 37610;
constexpr UINT ID_CONNECTION_CLEAR_PASSWORDS = 33529;
constexpr UINT ID_CONNECTION_CLEAR_ALL_PASSWORDS = 33695;
constexpr UINT ID_CONNECTION_SIGNON_ALL_DIALOG = 37239;
constexpr UINT ID_CONNECTION_SIGNON_DIALOG = 37240;
constexpr UINT ID_CONNECTION_PROMPT_ALL = 37486;
constexpr UINT ID_CONNECTION_PROMPT = 37488;
constexpr UINT ID_CONNECTION_EXPORT_SYSTEMS = 33736;
constexpr UINT ID_CONNECTION_EXPORT_OWN = 33737;
constexpr UINT ID_CONNECTION_EXPORT_PREFERENCES = 37429;
// A one-system command of the list handled by the main window.
constexpr UINT ID_CONNECTION_ONE_SYSTEM_COMMAND = 33578;
// Opened beside the list by the main window.
constexpr UINT ID_CONNECTION_OUTSIDE_VIEW = 33590;

// Host maintenance.
constexpr UINT ID_CONNECTION_SETUP_SSH_KEYS = 37527;
constexpr UINT ID_CONNECTION_START_SSHD = 33700;
constexpr UINT ID_CONNECTION_END_SSHD = 33702;
constexpr UINT ID_CONNECTION_LOAD_ROUTINES = 33343;
constexpr UINT ID_CONNECTION_CLEAR_ROUTINES = 33322;
constexpr UINT ID_CONNECTION_UNINSTALL = 33284;
// The maker's update-history rebuilds (the internal menu).
constexpr UINT ID_CONNECTION_REBUILD_HISTORY = 37445;
constexpr UINT ID_CONNECTION_REBUILD_HISTORY_COMPLETE = 37446;
constexpr UINT ID_CONNECTION_SUBMIT_BUILD = 33715;

// Web pages of the first selected system.
constexpr UINT ID_CONNECTION_CERTIFICATES = 37490;
constexpr UINT ID_CONNECTION_HTTP_ADMIN = 37606;
constexpr UINT ID_CONNECTION_WEB_CONSOLE = 37608;

// Workstation programs.
constexpr UINT ID_CONNECTION_PUTTY_SSH = 33690;
constexpr UINT ID_CONNECTION_PUTTY_TELNET = 33691;
constexpr UINT ID_CONNECTION_EMULATOR_SESSIONS = 33692;
constexpr UINT ID_CONNECTION_CLIENT_SESSIONS = 37381;
constexpr UINT ID_CONNECTION_SESSIONS_FOLDER = 37379;
constexpr UINT ID_CONNECTION_SSL_CONFIG = 37493;
constexpr UINT ID_CONNECTION_END_EMULATORS = 33697;
constexpr UINT ID_CONNECTION_END_PUTTY = 33698;

// The queues' status views.
constexpr UINT ID_QUEUE_ADD = 33441;
constexpr UINT ID_QUEUE_COPY = 33439;
constexpr UINT ID_QUEUE_HISTORY_LOG = 33709;
constexpr UINT ID_QUEUE_JOB_LOG = 33826;
constexpr UINT ID_QUEUE_REMOVE = 32965;
constexpr UINT ID_QUEUE_REMOVE_ALL = 32966;
constexpr UINT ID_QUEUE_CANCEL = 37416;
constexpr UINT ID_QUEUE_CANCEL_ALL = 37417;
constexpr UINT ID_QUEUE_RERUN = 37161;
constexpr UINT ID_QUEUE_RERUN_OTHER = 37162;
constexpr UINT ID_QUEUE_ACTIVE_JOBS = 37154;
constexpr UINT ID_QUEUE_ALL_JOBS = 37165;
// The command view's transfer and tool logs.
constexpr UINT ID_QUEUE_VIEW_FTPLOG = 33824;
constexpr UINT ID_QUEUE_VIEW_FTPLOG_JOB = 33840;
constexpr UINT ID_QUEUE_VIEW_LOG = 33841;
constexpr UINT ID_QUEUE_VIEW_UPLOAD_JOB_LOG = 33842;
