#pragma once
// Private messages of the base layer and the message-box values its routines take.
#include "Win32Types.h"
#include "WinMessages.h"

// A message-bar text from any thread; lParam is a CMessageBarText the receiver frees.
constexpr UINT WM_VANTREL_MESSAGE_BAR_TEXT = WM_APP + 0x81; // 32897
// Open a report window; lParam is a COpenReportRequest the receiving frame frees.
constexpr UINT WM_VANTREL_OPEN_REPORT = WM_APP + 0x87; // 32903

// Message-box types and answers. Questions are asked inline in a message bar, whose
// buttons answer with their own command ids.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int ID_MESSAGE_BAR_YES = 1169;
constexpr int ID_MESSAGE_BAR_NO = 1129;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
