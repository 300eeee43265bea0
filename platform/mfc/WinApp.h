#pragma once
// The application object of the class library: one per process, reached through
// AfxGetApp. It sees every key before the focused control (PreTranslateMessage)
// and does idle work between messages (OnIdle).
#include "CCmdTarget.h"
#include "CString.h"
#include "WinMessages.h"

class CWnd;

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    CWinApp();
    virtual ~CWinApp();

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // TRUE when the message was handled and must not reach its window.
    virtual BOOL PreTranslateMessage(MSG* message);
    // TRUE while there is more idle work.
    virtual BOOL OnIdle(LONG count);
    // Processes one waiting event; FALSE once the application is quitting.
    BOOL PumpMessage();

    void SetAppID(const char* id) { m_strAppID = id; }
    const CString& GetAppID() const { return m_strAppID; }

    // Connects the object to the event loop; call once the QApplication exists.
    void AttachToEventLoop();

    // The program's main window; modal windows without an owner of their own are modal to it.
    CWnd* m_pMainWnd = nullptr;

private:
    CString m_strAppID;
};

class CWinAppEx : public CWinApp
{
public:
    explicit CWinAppEx(BOOL resourceSmartUpdate = FALSE) : m_bResourceSmartUpdate(resourceSmartUpdate) {}
    BOOL m_bResourceSmartUpdate;
};

CWinApp* AfxGetApp();
// The application's main window while it has a handle, else null.
CWnd* AfxGetMainWnd();
// The virtual-key code of a Qt key, 0 when it has none.
UINT VirtualKeyFromQtKey(int qtKey);
