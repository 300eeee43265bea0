#pragma once
// Hands links and documents to the desktop. Only http and https links and local files
// are opened; tests install an opener of their own so that nothing real starts.
#include "CString.h"
#include "VantrelWindow.h"

#include <functional>

// Opens the target; returns 0 when it was handed on, else a Win32 error number.
using DocumentOpener = std::function<DWORD(const CString& target)>;
// Empty restores the default opener (xdg-open with the target as its one argument).
void SetDocumentOpener(DocumentOpener opener);
// The default opener's rule: an http or https link, a file:// link or a local path
// that exists; surrounding double quotes are dropped first.
bool IsOpenableTarget(const CString& target, CString* localOrLink = nullptr);

// 1 when the target was opened; 0 after the error text was shown on the window (null:
// the main window).
int OpenURLOrFile(IVantrelWindow* window, const CString& target);
