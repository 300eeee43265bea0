#pragma once
// The application object of the class library: one per process, reached through
// AfxGetApp. It sees every key before the focused control (PreTranslateMessage)
// and does idle work between messages (OnIdle).
#include "CCmdTarget.h"
#include "CString.h"
#include "WinMessages.h"

class CCommandLineInfo;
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
    // Hands each argument after the program's name to the record (CCommandLineInfo.h).
    void ParseCommandLine(CCommandLineInfo& info);

    // The profile: values under HKEY_CURRENT_USER\Software\<registry key>\<profile
    // name>\<section> of the registry store. A null value removes the entry, a null
    // entry the whole section.
    void SetRegistryKey(const char* key);
    CString GetRegistryKey() const { return m_strRegistryKey; }
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    CString m_strProfileName = "Vantrel";

    // The program's main window; modal windows without an owner of their own are modal to it.
    CWnd* m_pMainWnd = nullptr;

private:
    CString ProfileSectionPath(const char* section) const;
    CString m_strAppID;
    CString m_strRegistryKey;
};

class CContextMenuManager;
class CKeyboardManager;
class CTooltipManager;

class CWinAppEx : public CWinApp
{
public:
    explicit CWinAppEx(BOOL resourceSmartUpdate = FALSE);
    ~CWinAppEx() override;
    BOOL m_bResourceSmartUpdate;

    // The application's managers, made once; null until their Init call.
    BOOL InitContextMenuManager();
    BOOL InitKeyboardManager();
    BOOL InitTooltipManager();
    CContextMenuManager* GetContextMenuManager() const { return m_pContextMenuManager; }
    CKeyboardManager* GetKeyboardManager() const { return m_pKeyboardManager; }
    CTooltipManager* GetTooltipManager() const { return m_pTooltipManager; }

private:
    CContextMenuManager* m_pContextMenuManager = nullptr;
    CKeyboardManager* m_pKeyboardManager = nullptr;
    CTooltipManager* m_pTooltipManager = nullptr;
};

CWinApp* AfxGetApp();
// The application's main window while it has a handle, else null.
CWnd* AfxGetMainWnd();
// The virtual-key code of a Qt key, 0 when it has none; keypad keys have codes of their own.
UINT VirtualKeyFromQtKey(int qtKey, bool keypad = false);
