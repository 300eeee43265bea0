#pragma once
// Templates, controls and icons of the connection dialogs in the resource library.

constexpr unsigned int IDD_ADD_CONNECTION = 427;
constexpr unsigned int IDD_CHANGE_ENVIRONMENT = 440;
constexpr unsigned int IDD_ADD_COMMANDS = 662;
constexpr unsigned int IDD_SYSTEM_SELECTION = 804;
constexpr unsigned int IDD_CONNECTION_PROPERTIES = 4712;

constexpr unsigned int IDI_CONNECTION_PROPERTIES = 4644;
constexpr unsigned int IDI_ADD_COMMANDS = 4845;
constexpr unsigned int IDI_SYSTEM_SELECTION = 4846;
constexpr unsigned int IDI_ADD_CONNECTION = 5118;

// Shared by several of the dialogs.
constexpr unsigned int IDC_CONN_TOP_LABEL = 1770;
constexpr unsigned int IDC_CONN_SYSTEM = 4355;
constexpr unsigned int IDC_CONN_SYSTEM_LABEL = 3823;
constexpr unsigned int IDC_CONN_LIST = 2348;
constexpr unsigned int IDC_CONN_SECOND_LABEL = 3542;

// The add-commands dialog.
constexpr unsigned int IDC_ADDCMD_HEADING = 2771;
constexpr unsigned int IDC_ADDCMD_BROWSE = 1300;
constexpr unsigned int IDC_ADDCMD_COMMANDS = 1635;

// The system selection dialog.
constexpr unsigned int IDC_SYSSEL_PROMPT = 4144;

// The connection properties dialog.
constexpr unsigned int IDC_CONNPROP_TYPE = 4387;
constexpr unsigned int IDC_CONNPROP_TYPE_LABEL = 3889;
constexpr unsigned int IDC_CONNPROP_NUMBER = 2316;
constexpr unsigned int IDC_CONNPROP_NUMBER_LABEL = 2317;
constexpr unsigned int IDC_CONNPROP_JOB = 1787;
constexpr unsigned int IDC_CONNPROP_JOB_LABEL = 1914;
constexpr unsigned int IDC_CONNPROP_LAST_COMMAND = 1701;
constexpr unsigned int IDC_CONNPROP_COPY = 2546;

// The change-environment dialog.
constexpr unsigned int IDC_ENV_NEW = 7151;
constexpr unsigned int IDC_ENV_DELETE = 1071;

// The add/edit connection dialog.
constexpr unsigned int IDC_ADDCONN_ALIAS = 4327;
constexpr unsigned int IDC_ADDCONN_ALIAS_LABEL = 7282;
constexpr unsigned int IDC_ADDCONN_DESCRIPTION = 4075;
constexpr unsigned int IDC_ADDCONN_DESCRIPTION_LABEL = 3379;
constexpr unsigned int IDC_ADDCONN_ASP_GROUP = 3991;
constexpr unsigned int IDC_ADDCONN_ASP_GROUP_LABEL = 2804;
constexpr unsigned int IDC_ADDCONN_RDB_NAME = 4277;
constexpr unsigned int IDC_ADDCONN_RDB_NAME_LABEL = 3729;
constexpr unsigned int IDC_ADDCONN_SIGNON_MODE = 2359;
constexpr unsigned int IDC_ADDCONN_SIGNON_MODE_LABEL = 2357;
constexpr unsigned int IDC_ADDCONN_USER = 4390;
constexpr unsigned int IDC_ADDCONN_METHOD = 2360;
constexpr unsigned int IDC_ADDCONN_METHOD_LABEL = 7075;
constexpr unsigned int IDC_ADDCONN_PORT = 2361;
constexpr unsigned int IDC_ADDCONN_PORT_LABEL = 2362;
constexpr unsigned int IDC_ADDCONN_SSL_PROTOCOL = 2365;
constexpr unsigned int IDC_ADDCONN_SSL_PROTOCOL_LABEL = 2366;
constexpr unsigned int IDC_ADDCONN_SSL = 1663;
