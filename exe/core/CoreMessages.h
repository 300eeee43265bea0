#pragma once
// Private messages of the base layer and the message-box values its routines take.
#include "Win32Types.h"
#include "WinMessages.h"
#include "WindowStyles.h"

// A message-bar text from any thread; lParam is a CMessageBarText the receiver frees.
constexpr UINT WM_VANTREL_MESSAGE_BAR_TEXT = WM_APP + 0x81; // 32897
// Open a report window; lParam is a COpenReportRequest the receiving frame frees.
constexpr UINT WM_VANTREL_OPEN_REPORT = WM_APP + 0x87; // 32903

// Questions are asked inline in a message bar, whose buttons answer with their own
// command ids.
constexpr int ID_MESSAGE_BAR_YES = 1169;
constexpr int ID_MESSAGE_BAR_NO = 1129;

