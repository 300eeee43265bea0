#pragma once
// Messages between the background queues, the main window and the queues' status views.
#include "WinMessages.h"

// A queue's worker has ended (to the main window): wParam 1 = do not refresh the
// selected collection folder; lParam 0 = command queue, 1 = SQL queue.
constexpr UINT WM_VANTREL_QUEUE_ENDED = WM_USER + 10; // 1034
// Rows of the command queue's status view: a record changed (wParam = low 32 bits of its
// identifier), and the columns are to be sized after a write-back.
constexpr UINT WM_VANTREL_RC_STATUS_1 = WM_USER + 11; // 1035
constexpr UINT WM_VANTREL_RC_STATUS_2 = WM_USER + 18; // 1042
constexpr UINT WM_VANTREL_RC_STATUS_3 = WM_USER + 20; // 1044
// The same for the SQL queue's status view.
constexpr UINT WM_VANTREL_DB_STATUS_1 = WM_USER + 16; // 1040
constexpr UINT WM_VANTREL_DB_STATUS_2 = WM_USER + 17; // 1041
constexpr UINT WM_VANTREL_DB_STATUS_3 = WM_USER + 19; // 1043
