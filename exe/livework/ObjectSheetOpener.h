#pragma once
// Opens a host object's or library's properties sheet from a live work page: modeless in the
// page's main frame and kept in the page's map of open sheets, which closes it with the page.
#include "CString.h"
#include "PropertySheetOwner.h"

class CMainFrameLink;
class CWnd;

// FALSE when the sheet is not in the program or could not be opened.
BOOL OpenObjectPropertiesSheet(CWnd* owner, CMainFrameLink* frame, SheetMap* openSheets, const CString& system,
                               const CString& library, const CString& object, const CString& type);
BOOL OpenLibraryPropertiesSheet(CWnd* owner, CMainFrameLink* frame, SheetMap* openSheets, const CString& system,
                                const CString& library);
