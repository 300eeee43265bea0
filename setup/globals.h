#pragma once
// Small program-wide helpers of the installer: folders, time stamps, the client build,
// workers.
#include "CString.h"
#include "Win32Types.h"
#include "WinThread.h"

#include <vector>

class QDateTime;

// The program's data folder ($XDG_DATA_HOME/KVD/Vantrel), created when missing; no
// trailing separator.
CString GetAppDataDir();
// The folder of the running installer, with a trailing "/".
CString GetModuleDirectory();
// "%04d-%02d-%02d-%02d.%02d.%02d.%03d" of the local time.
CString FormatLocalTimestamp();
CString FormatLocalTimestamp(const QDateTime& local);
// Microseconds from a FormatLocalTimestamp text to now; -1 for a text that is none.
long long MicrosecondsSinceLocalTimestamp(const CString& timestamp);
// A connection key "system_N": the system before its last "_" and the number after it.
bool SplitConnectionKey(const CString& key, CString& system, int& number);
// "C" and five digits: the build both the image's program and its resource library carry,
// "C00000" when they differ or carry none.
CString GetClientBuild();
CString ComputeClientBuild(const CString& programPath, const CString& resourceLibraryPath);
// True while the internal-mode flag is "1".
bool IsInternalMode();
// Starts a self-deleting worker at the priority; the caller owns the duplicated handle,
// which stays valid after the thread ended. Null when no thread started.
HANDLE StartAutoDeleteThread(AFX_THREADPROC procedure, LPVOID parameter, int priority = THREAD_PRIORITY_NORMAL);

class CWnd;
class IInstallMainWindow;
struct PROCESS_INFORMATION;

// The installer's main window (the wizard's host dialog), or null; its handle is not checked.
IInstallMainWindow* GetAppWnd();
// TRUE while the installer closes, or when the handle is null or no window.
BOOL IsClosingOrInvalidWindow(HWND hWnd);
// The installer's message boxes show nothing: MsgBoxHWnd logs a non-empty text while the
// main window exists (level flag 1 as information, else as an error) and answers IDOK; a
// question is so taken as No. MsgBox gives 0 for a null window or one whose handle is gone.
int MsgBox(CWnd* window, const CString& text, UINT style = 0, const CString& caption = CString(), int level = 0,
           int option = 0, int option2 = 0);
int MsgBoxHWnd(HWND hWnd, const CString& text, UINT style = 0, const CString& caption = CString(), int level = 0,
               int option = 0, int option2 = 0);
// From any thread: a message-box record posted (32892), a message-bar text sent (32897) to
// the window, or to the main window when the given handle is no window.
void PostMsgBox(const CString& text, HWND hWnd, int option = 0);
void SendMessageBarText(const CString& text, HWND hWnd, int kind = 0);
// On the user-interface thread: dispatches what is waiting; TRUE while the object stays
// unsignalled. FALSE on other threads and for a null handle.
BOOL PumpWhileWaiting(HANDLE handle);
// Waits for a worker's handle: 1 signalled, 0 after the seconds, -1 once the installer
// closes, -2 an abandoned wait, else the error of a failed wait. Pumps messages on the
// user-interface thread.
int WaitForHandleWithTimeout(HANDLE handle, int seconds);
// The same for a connect worker, for the "Timeout" preference's seconds (30 when below 1);
// the handle is closed.
int WaitForConnectWorker(HANDLE thread);
// Starts the program (a name: looked for in the folder, then on PATH) with its argument
// list, never through a shell. With wait it polls the exit code every 100 ms for at most
// about 24 hours and stores the last code (259 while it still runs). A program not found
// gives FALSE and exit code 2. The process handle in information is the caller's.
BOOL RunProcess(const CString& program, const std::vector<CString>& arguments, const CString& folder, int showMode,
                DWORD* exitCode, PROCESS_INFORMATION* information = nullptr, BOOL wait = FALSE);

// The product's components: type number, two-letter code and display name.
CString GetComponentCode(int type);
CString GetComponentName(int type);
// The code of the first component whose display name begins the text; "VK" for an empty
// text, "" when none does.
CString GetComponentCodeFromName(const CString& text);
// Exact code or display name; 1 for anything unknown.
int GetComponentType(const CString& codeOrName);
// "CLIENT" and "GUI" give "GUI", anything else the display name of its type.
CString NormalizeComponentName(const CString& codeOrName);

// "V7R5" from the sign-on service's answer for the system in this process, "" when there
// was none.
CString GetHostVersionRelease(const CString& system);
// "V7R5" becomes "750"; any other text is returned as it is.
CString GetHostReleaseCode(const CString& system);
CString HostReleaseCodeOf(const CString& versionRelease);
// The folder of the running installer, with a trailing "/".
CString GetProgramDirectory();
// Only logs the message and the statement; returns "".
CString DisplaySQLError(const CString& result, const CString& dataSource, int handleType, void* handle,
                        const CString& message, const CString& statement);
// For a host command whose output reports a code-page conversion error: when the output
// ends in two code pages, starts fklnltbl for them and shows the error dialog; on a worker
// the text is logged and the dialog posted to the user-interface thread without waiting.
void HandleConversionErrors(const CString& command, const CString& output);
// The error dialog on the user-interface thread; a worker logs the texts and posts it.
void ShowErrorDialog(const CString& message, const CString& details, int kind, const CString& system = CString(),
                     const CString& job = CString());
// The two code pages an output ends in ("... from 1208 to 37"); false when it does not end
// in two non-zero numbers.
bool ConversionCodePages(const CString& output, int& first, int& second);
// Number text to int after removing thousands commas.
int TextToInt(const CString& text);

// Opens a link or a file through the desktop's opener for the window's sake; FALSE without
// a window. A failure is shown in the window's message line.
BOOL OpenURLOrFile(CWnd* window, const CString& target);
// The install folder used last (HKLM, as the install wrote it), else "C:\Vantrel\", whose
// folder is then made.
CString GetLastInstallDirectory();
// The local last-write date as "YYMMDD", "" when the file cannot be read.
CString GetFileDateYYMMDD(const CString& path);
// The folders an install must not use: "/", the home folder and the system's own trees.
bool IsProtectedInstallPath(const CString& path);
// TRUE when the folder can take the client install (made when missing, written to once);
// otherwise FALSE with the reason in message.
BOOL CheckInstallPath(const CString& path, CString& message);
// Makes every missing level of the folder (a Windows path is mapped first).
bool CreateDirectoryPath(const CString& folder);
// A product's Windows path in its Linux place; other texts with slashes for backslashes.
CString MapInstallerPath(const CString& path);
// The installer's temporary folder (the temporary folder + "/KVD/Vantrel"), made on first use.
CString GetTempDir();
// The whole file, tried eleven times 100 ms apart while it cannot be opened; "" when
// missing or unreadable.
CString ReadLocalTextFile(const CString& path);
// The name with " | / * ? < > made "_"; for names, never whole paths.
CString SanitizeFileName(const CString& name);
CString GetWindowsUserName();
bool IsUIThread();
// The calling thread's last error as text.
CString GetLastErrorText();

class CMenu;

// On the user-interface thread, for a live window only: the wait cursor and no drawing
// until ResumeRedraw, which redraws the window with its frame and children.
void SuspendRedraw(CWnd* window);
void ResumeRedraw(CWnd* window);
// The chosen command of the menu tracked at the point for the owner through the
// application's context-menu manager (0 for none, for no menu, or while another menu is
// tracked); with sendCommand a chosen command is sent to the owner as WM_COMMAND.
UINT TrackPopupMenuCommand(CMenu* menu, CWnd* owner, int x, int y, BOOL sendCommand, BOOL rightAlign);
// Shows the menu at the point for the owner without waiting; FALSE without an
// application, its context-menu manager or a menu.
BOOL ShowPopupMenuAt(CMenu* menu, CWnd* owner, int x, int y, BOOL ownMessage, BOOL autoDestroy);

// The system's client-access values "ASPGroup" and "RDBName", trimmed and upper-cased.
CString GetSystemASPGroup(const CString& system);
CString GetSystemRDBName(const CString& system);

// The remembered window while its handle is still a window: on the user-interface thread
// the handle's window object, from another thread (when allowed) the remembered object
// while its handle matches; else null.
CWnd* GetValidWnd(CWnd* object, HWND hWnd, BOOL allowOtherThread);

// The wait cursor on and off for a live window, on the user-interface thread only.
void BeginWaitCursorOnUIThread(CWnd* window);
void EndWaitCursorOnUIThread(CWnd* window);
