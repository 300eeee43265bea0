#pragma once
// Texts for the user from any thread: into the message bar of a frame or window,
// directly or as a posted message, with a copy in the program log; and the request
// that opens a report window. Payload records are allocated by the sender and freed
// by the receiver, or by the sender when the message cannot be sent.
#include "CString.h"
#include "CoreMessages.h"

#include <memory>

class CVantrelQueryDefinition;

// Message-bar texts are numbered as they are made, so a receiver can tell a text made
// before the question it shows from one made while the question waits.
unsigned long long NextMessageBarSequence();
unsigned long long LastMessageBarSequence();

// Payload of WM_VANTREL_MESSAGE_BAR_TEXT.
struct CMessageBarText
{
    CString m_strText;
    int m_iKind = 0; // passed unchanged to the receiving window's error line
    // When set, the text replaces this one only: it is dropped once the bar shows
    // another text or a question waits for its answer.
    CString m_strReplaces;
    unsigned long long m_ullSequence = NextMessageBarSequence();
};

// Payload of WM_VANTREL_OPEN_REPORT. The receiving frame takes the definition over.
struct COpenReportRequest
{
    HWND m_hFrame = nullptr;
    HWND m_hParent = nullptr;
    CVantrelQueryDefinition* m_pDefinition = nullptr;
};

// Receivers take their payload with these, so that it is freed on every path.
std::unique_ptr<CMessageBarText> TakeMessageBarText(LPARAM lParam);
std::unique_ptr<COpenReportRequest> TakeOpenReportRequest(LPARAM lParam);

// A message-box type asks Yes or No by its button part, whatever icon it names.
bool IsYesNoQuestion(UINT type);

// Nothing without a main window; the target null means the main window.
void PostMessageBarText(const CString& text, HWND target, int kind);
// The same, waiting until the receiver has shown the text.
void SendMessageBarText(const CString& text, HWND target, int kind);
// The text in place of `shown`, only while the bar still shows that and no question
// waits; waits until the receiver has decided.
void ReplaceMessageBarText(const CString& shown, const CString& text, HWND target, int kind);
// Records a text in the program log through the main window ("Message Bar - " and
// the text); never shows anything and does nothing for MB_YESNO. Any thread.
void MsgBoxHWnd(HWND window, const CString& text, UINT type, const CString& caption = CString(), int kind = 0,
                int value = 0, BOOL flag = TRUE);
// Asks the frame to open a report window for the definition; nothing when the parent
// is not a window. When the post fails (FALSE) the definition stays with the caller.
BOOL PostOpenReportWindow(HWND frame, HWND parent, CVantrelQueryDefinition* definition);
// Disposes of a report definition that no frame can take any more (registered by the
// report definitions' owner).
void SetReportDefinitionDisposer(void (*disposer)(CVantrelQueryDefinition*));
void DisposeReportDefinition(CVantrelQueryDefinition* definition);

int GetShowCommand(BOOL show);
// The GDI object quota of the process; 65535 means the limit has been raised. No
// per-process GDI limit exists here, so the quota always counts as met.
DWORD GetGDIProcessHandleQuota();
// Keeps and returns the quota (65535, whatever the machine's Windows key holds).
DWORD LoadGDIProcessHandleQuota();
// The number of GDI objects the process holds.
DWORD GetGDIObjectCount();

// Registers the payload deleters and routes the log's error lines to the message bar.
void InstallMessageRouting();
