#pragma once
// The main window's docking panes: their dialog templates, view commands and icons, and
// the frames and icons of its status windows.

// Dialog templates of the panes (the pane subsystems own them).
constexpr unsigned int IDD_PANE_LIB_FILTER = 4709;
constexpr unsigned int IDD_PANE_WRKLNK = 4604;
constexpr unsigned int IDD_PANE_WRKACTJOB = 4607;
constexpr unsigned int IDD_PANE_FIND = 4723;
constexpr unsigned int IDD_PANE_WRKUSRPRF = 4610;
constexpr unsigned int IDD_PANE_WRKOUTQ = 4688;
constexpr unsigned int IDD_PANE_WRKSPLF = 4700;
constexpr unsigned int IDD_PANE_GRAPHS = 4625;
constexpr unsigned int IDD_PANE_TABLES = 4611;
constexpr unsigned int IDD_PANE_INDEXES = 4749;
constexpr unsigned int IDD_PANE_WRKOBJ = 4602;
constexpr unsigned int IDD_PANE_WRKOBJLCK = 4601;

// Pane icons.
constexpr unsigned int IDI_PANE_LIB_FILTER = 4673;
constexpr unsigned int IDI_PANE_WRKOBJ = 5939;
constexpr unsigned int IDI_PANE_WRKOBJLCK = 4716;
constexpr unsigned int IDI_PANE_WRKLNK = 6001;
constexpr unsigned int IDI_PANE_WRKUSRPRF = 5992;
constexpr unsigned int IDI_PANE_TABLES = 4668;
constexpr unsigned int IDI_PANE_INDEXES = 6409;
constexpr unsigned int IDI_PANE_GRAPHS = 4698;
constexpr unsigned int IDI_PANE_WRKOUTQ = 4807;
constexpr unsigned int IDI_PANE_WRKSPLF = 4836;

// Status windows: frame resources and small icons.
constexpr unsigned int IDR_STATUS_FRAME = 6003;
constexpr unsigned int IDR_TASKS_FRAME = 6346;
constexpr unsigned int IDR_COMPONENT_FRAME = 4870;
constexpr unsigned int IDI_CONN_STATUS_FRAME = 6348;
constexpr unsigned int IDI_RC_STATUS_FRAME = 6349;
constexpr unsigned int IDI_DB_COMMAND_FRAME = 6350;
constexpr unsigned int IDI_TASKS_FRAME = 6349;
constexpr unsigned int IDI_FRESTEL_FRAME = 5879;
