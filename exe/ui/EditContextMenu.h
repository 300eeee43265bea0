#pragma once
// The context menu of the program's edit and rich edit controls and the commands they
// share: the edit commands, a knowledge-base search and a web search for the selected
// text, and "Open" for a selected http or https link.
#include "CString.h"
#include "Win32Types.h"

#include <functional>

class CEdit;
class CMenu;
class CWnd;

// What the menu is built from.
struct EditMenuState
{
    CString text; // the window text, "\r\n" line breaks
    int selStart = 0;
    int selEnd = 0;
    bool readOnly = false;
    bool canUndo = false;
    bool clipboardHasText = false;
    bool richEdit = false;
    bool knowledgeBase = false; // the workbench has a knowledge base
    bool webSearch = false;     // a web-search address is set
};

// The selection as the search entries name it: its first 20 characters and "..." when
// longer, leading blanks removed.
CString EditMenuSelectionCaption(const CString& text, int start, int end);
// The link "Open" offers when the caption begins with "http" (any case): the text from
// the selection start up to the first white space at or after start + 6, or to the
// end; empty unless that is an http or https address.
CString EditMenuLink(const CString& text, int start, const CString& caption);
bool IsHttpLink(const CString& link);
// Fills the popup menu; returns the link it offers ("" for none).
CString BuildEditContextMenu(CMenu& menu, const EditMenuState& state);
EditMenuState ReadEditMenuState(CEdit& edit, bool richEdit);
// Builds the menu for the control, which takes the focus, and shows it at the screen
// point (-1, -1: the keyboard's menu key, at the control); the chosen command, 0 for
// none. The link offered goes to link before the menu shows.
// extend adds the owner's items after the control's own.
UINT RunEditContextMenu(CEdit& edit, bool richEdit, POINT point, CString& link,
                        const std::function<void(CMenu&)>& extend = {});

// Undo, cut, copy, paste, delete and select all, by either of their ids, as messages
// to the control; false for any other id.
bool ForwardEditCommand(CEdit& edit, UINT id, LRESULT& result);

// The web search's base address (preference "WebSearchAddress", empty by default:
// no web search); only an http or https address counts.
CString GetWebSearchBase();
// base + "/search?q=" + text + "&oq=" + text, the text's blanks as "+" and the rest of
// what a query may not hold percent-encoded; empty without a base.
CString WebSearchAddress(const CString& base, const CString& text);
// The lists' web search address up to its query value (setting "WebSearchEndpoint",
// empty by default: no web entries); only an http or https address counts.
CString GetWebSearchEndpoint();
// endpoint + text + "&oq=" + text, encoded as WebSearchAddress does; empty without one.
CString WebSearchQueryAddress(const CString& endpoint, const CString& text);
