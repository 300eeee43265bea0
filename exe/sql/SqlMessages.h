#pragma once
// Private messages of the data manager to its owner window.
#include "WinMessages.h"

// A run ended; lParam 1 when it ran on the SQL worker or RunSQL waited for it.
constexpr UINT WM_VANTREL_SQL_FINISHED = WM_APP + 0x92; // 32914
// A failed run's position; lParam is a CSQLErrorRecord the receiver frees.
constexpr UINT WM_VANTREL_SQL_ERROR_POSITION = WM_APP + 0x7E; // 32894
// Sent while handles are created: lParam a CString* the owner may fill.
constexpr UINT WM_VANTREL_SQL_OWNER_TEXT = WM_APP + 0x93; // 32915
// Sent while handles are created: the owner answers its frame window's handle.
constexpr UINT WM_VANTREL_SQL_OWNER_FRAME = WM_APP + 0x94; // 32916

#include "CString.h"

// Payload of WM_VANTREL_SQL_ERROR_POSITION.
struct CSQLErrorRecord
{
    int m_iOffset = 0;
    CString m_strText;
};
