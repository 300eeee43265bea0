#pragma once
// Message, timer, bar and pane ids of the main frames and the MDI child frames.
#include "QueueMessages.h" // the queue messages the command-window child frames forward
#include "UiIds.h"

constexpr DWORD kMainFrameSignature = 0x4D4149FE;
constexpr DWORD kDeadFrameSignature = 0xDEADBEEF;

// Bars of a main frame.
constexpr UINT ID_FRAME_MENU_BAR = 59398;
constexpr UINT ID_FRAME_TOOLBAR = 59392;
constexpr UINT ID_FRAME_STATUS_BAR = 59393;
constexpr UINT ID_MESSAGE_HISTORY = 37552;
// Status bar panes.
constexpr UINT ID_PANE_PROMPT = 100;
constexpr UINT ID_PANE_LINE_POS = 235;
constexpr int kStatusPaneCount = 4;
// A status pane that takes its share of spare width.
constexpr UINT SBPS_STRETCH = 0x08000000;

// The workstation load sample, every 10 seconds.
constexpr UINT_PTR ID_TIMER_LOAD_SAMPLE = 1033;
constexpr UINT kLoadSamplePeriodMs = 10000;

// Private messages of the frames.
constexpr UINT WM_VANTREL_END_BATCHED_REDRAW = WM_APP + 0x82; // 32898
constexpr UINT WM_VANTREL_REFIT_MAXIMIZED = WM_APP + 0x83;    // 32899
constexpr UINT WM_VANTREL_NUDGE_LAYOUT = WM_APP + 0x84;       // 32900
constexpr UINT WM_VANTREL_CONNECTION_COUNT = WM_APP + 0x8F;   // 32911
constexpr UINT WM_VANTREL_CANCEL_SQL = WM_USER + 21;          // 1045
constexpr UINT WM_VANTREL_TASK_1 = WM_APP + 0x88;             // 32904
constexpr UINT WM_VANTREL_TASK_3 = WM_APP + 0x8A;             // 32906
constexpr UINT WM_VANTREL_TASK_4 = WM_APP + 0x8C;             // 32908
constexpr UINT WM_VANTREL_TASK_5 = WM_APP + 0x8E;             // 32910

// Child frame commands.
constexpr UINT ID_CHILD_CLOSE = 2;

// Window styles and placement flags the frames use beside the layer's.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;
