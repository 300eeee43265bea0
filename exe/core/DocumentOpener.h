#pragma once
// Hands links, documents and folders to the desktop and starts the programs that the
// workbench opens for the user. Only http, https and mailto links and local files and folders
// are opened; programs start with argument lists, never through a shell. Tests install
// an opener of their own so that nothing real starts.
#include "CString.h"
#include "VantrelWindow.h"

#include <functional>
#include <vector>

// Opens the target; returns 0 when it was handed on, else a Win32 error number
// (ERROR_NO_ASSOCIATION when the desktop has no program for the file's type).
using DocumentOpener = std::function<DWORD(const CString& target)>;
// Empty restores the default opener (xdg-open with the target as its one argument).
void SetDocumentOpener(DocumentOpener opener);
// The default opener's rule: an http or https link, a file:// link or a local path
// that exists; surrounding double quotes are dropped first.
bool IsOpenableTarget(const CString& target, CString* localOrLink = nullptr);

// 1 when the target was opened; an nmon data file that no program is registered for
// opens in the text editor, with RunProcess's result; 0 after the error text was shown
// on the window (null: the main window).
int OpenURLOrFile(IVantrelWindow* window, const CString& target);
// What a help string opens: the string itself when it is a link, else the manual
// (a file:// link to VantrelV74.pdf beside the program, or the public manual's address).
CString ResolveHelpTarget(const CString& helpString);
// Opens the help target of the resource string (0: the manual); OpenURLOrFile's result.
int OpenHelpTopic(UINT stringId);
// Shows the folder in the file manager; a failure goes to the message history only, so
// any thread may call it.
void OpenFolderInExplorer(HWND window, const CString& folder);
// Shows the folder in the file manager; 0, or -1 after the error text was shown.
int OpenFileExplorer(IVantrelWindow* window, const CString& folder);
// Starts the program with the arguments, with the user's own rights (nothing is raised);
// with wait it returns when the program has ended. TRUE when it started.
BOOL RunElevated(HWND owner, const CString& program, const std::vector<CString>& arguments, const CString& folder,
                 int showMode, BOOL wait);
// The program that stands for Notepad: the preference "TextEditorPath", else the first
// of the usual desktop text editors found on PATH; "" when there is none.
CString GetTextEditorProgram();

// The open command that the client-access package registers for its files (the
// default value of HKCU "Software\Classes\FrkFile\Shell\Open\Command"), read once and
// kept; an empty value is read again next time.
CString GetClientAccessLauncherCommand();
// Replaces the key with one holding the command; an empty command changes nothing.
void SetClientAccessLauncherCommand(const CString& command);
// A file-type command as an argument list: its words as the command line quotes them,
// each "%1" replaced by the target, which stays one argument whatever it holds.
std::vector<CString> SplitFileTypeCommand(const CString& command, const CString& target);
// Starts a file-type command for the target without waiting; TRUE when it started.
BOOL RunFileTypeCommand(const CString& command, const CString& target);
