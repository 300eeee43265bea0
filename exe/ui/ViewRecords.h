#pragma once
// Payloads that worker threads post to a window with the view mixin; the receiving
// handler frees them on every path.
#include "CString.h"
#include "SqlMessages.h"

// WM_VANTREL_POSTED_MSGBOX: a message box shown on the window's thread.
struct CPostedMsgBox
{
    CString m_strText;
    UINT m_nType = 0;
    CString m_strCaption;
    int m_nKind = 0;
    int m_nValue = 0;
    BOOL m_bFlag = TRUE;
};

// WM_VANTREL_PROGRESS_RECORD: the main window's progress count and text.
struct CProgressRecord
{
    int m_nCount = 0;
    CString m_strText;
};

// WM_VANTREL_FORWARD_LINKED: a failed statement's error position, which the data manager
// posts to its owner; passed on unread to the linked SQL view.
using CLinkedRecord = CSQLErrorRecord;
