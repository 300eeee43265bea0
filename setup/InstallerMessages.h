#pragma once
// Window messages of the installer and the records they carry; the receiver frees the record.
#include "CString.h"
#include "WinMessages.h"

// A message-box record from a worker, shown (logged) by the receiving window.
constexpr UINT WM_INSTALLER_POSTED_MSGBOX = 32892;
// A message-bar text sent from a worker to the window that shows it.
constexpr UINT WM_INSTALLER_MESSAGE_BAR_TEXT = 32897;
// A data manager's run of its definition's statement has ended.
constexpr UINT WM_INSTALLER_SQL_FINISHED = 39900;

struct PostedMsgBox
{
    CString text;
    UINT style = 0;
    CString caption;
    int option = 0;
    int option2 = 0;
    int option3 = 0;
};

struct MessageBarText
{
    CString text;
    int kind = 0;
};
