#pragma once
// What the frame commands take from the subsystems above them: the about and
// preferences sheets, the opening of a bookmark link, the reload of a catalogue's column
// descriptions, and what a child window puts into a bookmark's placeholders. Each is
// registered by its owner; an empty hook does nothing. User-interface thread only.
#include "CString.h"

#include <functional>

class CAppPropertySheet;
class CMainFrame;
class CWnd;
struct CRuntimeClass;

// Makes a sheet owned by the frame with the page active; null when it cannot.
using FrameSheetMaker = std::function<CAppPropertySheet*(CMainFrame* owner, int startPage)>;
void SetAboutSheetMaker(FrameSheetMaker maker);
FrameSheetMaker& AboutSheetMaker();
// The preferences sheet and its class, by which an open one is found again.
void SetPreferencesSheetMaker(FrameSheetMaker maker, const CRuntimeClass* sheetClass);
FrameSheetMaker& PreferencesSheetMaker();
const CRuntimeClass* PreferencesSheetClass();
// Shows the preferences sheet modally over the window on the page; the sheet's result, 0
// when there is none.
using ModalSheetRunner = std::function<INT_PTR(CWnd* owner, int startPage)>;
void SetModalPreferencesSheet(ModalSheetRunner runner);
ModalSheetRunner& ModalPreferencesSheet();

// Opens the resolved link; the unresolved copy is what a new bookmark would keep.
using BookmarkLinkOpener = std::function<BOOL(const CString& link, const CString& unresolved)>;
void SetBookmarkLinkOpener(BookmarkLinkOpener opener);
BookmarkLinkOpener& GetBookmarkLinkOpener();

// Reloads the column descriptions of one local catalogue database.
using ColumnDescriptionReloader = std::function<void(const CString& dataSource)>;
void SetColumnDescriptionReloader(ColumnDescriptionReloader reloader);
ColumnDescriptionReloader& GetColumnDescriptionReloader();

// Runs after the field-selection reset deleted the saved column choices, so that the
// program's cached choices go with them.
using FieldSelectionResetHook = std::function<void()>;
void SetFieldSelectionResetHook(FieldSelectionResetHook hook);
FieldSelectionResetHook& GetFieldSelectionResetHook();

// A child window whose system, library and collection fill "sys=@", "lib=@", "col=@".
class IBookmarkPlaceholderSource
{
public:
    virtual ~IBookmarkPlaceholderSource() = default;
    virtual void GetBookmarkPlaceholders(CString& system, CString& library, CString& collection) = 0;
};

// A child window's block of the frame's window-set text (graph, SQL and splitter
// windows); empty when it contributes nothing.
class IWindowSetSource
{
public:
    virtual ~IWindowSetSource() = default;
    virtual CString GetWindowSetBlock() = 0;
};
// A report definition's block: its view information ending its last line; empty without
// a valid definition.
class CVantrelQueryDefinition;
CString WindowSetBlockOf(CVantrelQueryDefinition* definition);

// The link with each "sys=@", "lib=@" and "col=@" filled.
CString ResolveBookmarkPlaceholders(CString link, const CString& system, const CString& library,
                                    const CString& collection);

// Whether the registry path may be deleted by the field-selection reset: not empty,
// strictly below the program's own key, and without "." or ".." parts.
bool IsFieldSelectionKeyDeletable(const CString& path);

// Deletes the regular files directly in the folder (no links, no sub-folders) when it
// is a real directory owned by the user; FALSE, deleting nothing, otherwise.
BOOL DeleteTempFolderFiles(const CString& folder, int* deleted = nullptr);
