#pragma once
// The HTML editor: the view in design mode with the editing commands by their published
// numbers, each on the engine's own editing action, and the status a command has now.
#include "HtmlEditCtrlBase.h"
#include "Win32Types.h"

class CHtmlEditCtrl : public CHtmlEditCtrlBase
{
    DECLARE_DYNAMIC(CHtmlEditCtrl)
public:
    // Commands.
    static constexpr UINT kPaste = 26;
    static constexpr UINT kBold = 52;
    static constexpr UINT kItalic = 56;
    static constexpr UINT kUnderline = 63;
    static constexpr UINT kStrikethrough = 91;
    static constexpr UINT kClearSelection = 2007;
    static constexpr UINT kInsertImage = 2168;
    static constexpr UINT kRefresh = 2300;
    // Status flags.
    static constexpr DWORD kSupported = 1;
    static constexpr DWORD kEnabled = 2;

    // The command's status flags; 0 for an unknown command or without a document.
    DWORD QueryStatus(UINT command) const;
    // Runs the command; false without a document, for an unknown command, or when the
    // command needs an argument. Refresh loads the document's present HTML again.
    bool Exec(UINT command);
    // Runs the command with its text argument (insert image: the picture's local path or
    // URL) when its status holds the required flags.
    bool ExecWithText(UINT command, const CString& text, DWORD required);
    // Design mode on or off; false without a document.
    bool SetDesignModeOn(bool on);
    // Scrolls the document when it has a body.
    bool ScrollTo(int x, int y);
};
