#pragma once
// Small helpers on the workstation's own files and folders: the folder picker, the
// pictures of tabs for the session history, emptying a folder tree, a fresh name for a
// temporary local copy, the stamp of one use's files and the reader of a local text file.
#include "CString.h"
#include "VantrelWindow.h"

#include <functional>

// Shows a folder picker over the owner starting at the folder; true with the folder
// set when one was chosen. Tests install their own.
using FolderPicker = std::function<bool(HWND owner, const CString& title, CString& folder)>;
// Empty restores the program's own dialog.
void SetFolderPicker(FolderPicker picker);
// Only for a window that is still a window: lets the user pick a folder, which then
// replaces the caller's. TRUE for a valid window, also when the user cancels.
BOOL BrowseForFolder(IVantrelWindow* window, CString& folder, const CString& title);

// "TabPreview_" + session + number + "_" + title + ".bmp" with the title's "\" turned
// into "-" and then, in the whole name, blanks into "_", line ends and ":" removed and
// "/", "<", ">", "*", "[", "]" into "-". The session history finds previews by it.
CString MakeTabPreviewName(const CString& session, const CString& title, int number);
// That name in the data folder, for this run of the program.
CString MakeTabPreviewPath(const CString& title, int number);
// The window's picture under that name in the data folder; FALSE for a dead window.
BOOL SaveTabPreview(HWND window, const CString& title, int number);

// Deletes everything in the folder, subfolders emptied and removed first; the folder
// stays. A link is removed, never followed. Failures are ignored.
void DeleteFolderContents(const CString& folder);
// folder + name + extension with any file of that name deleted; while one still stands
// there, up to 99 times more, "1" is added to the name. The last name tried is returned,
// taken or not.
CString MakeFreshLocalFileName(const CString& folder, const CString& name, const CString& extension);
// The local time to the millisecond and a counter of the process, "yyyyMMddhhmmsszzz_N", so
// that two names made in one millisecond still differ: for files of one use each.
CString MakeUseStamp();

// A file error in the main window's message bar on the user-interface thread, where it
// cannot hold up a worker; on other threads only in the log.
void ReportFileError(const CString& text);

// The whole text of a local file (UTF-8) with its CR LF line ends read as LF. FALSE, with
// the text empty, when the file does not exist, or when it cannot be opened within 11
// tries 100 ms apart; FALSE with the text read so far when a read fails. An open or read
// failure is shown in the main window's message bar on the user-interface thread and
// only logged on other threads; a missing file is silent.
BOOL ReadLocalTextFile(const CString& path, CString& text);
// The same text; "" on failure.
CString ReadLocalTextFile(const CString& path);
