#pragma once
// The main frame's find pane as the program's windows reach it: reset, search text and
// the window searched. The frames register where a frame's pane is found.
#include "CString.h"
#include "Win32Types.h"

#include <functional>

class CMainFrameLink;

class IFindPane
{
public:
    virtual ~IFindPane() = default;
    virtual BOOL IsPaneVisible() const = 0;
    virtual void Reset() = 0;
    virtual void SetSearchText(const CString& text) = 0;
    // The kind of the window searched (a view kind) and its text.
    virtual void SetSearchedWindow(int kind, const CString& text) = 0;
    // The column a list's type-ahead searches (-1 every column), with its heading.
    virtual void SetSearchColumn(int /*column*/, const CString& /*heading*/) {}
    // Typing has ended: the pane searches the text of its edit box.
    virtual void SearchEditText() {}
    // Enter in the list: the pane's find next.
    virtual void FindNext() {}
    // A list fetched its rows first..last: hits of a whole-result search in that range
    // that are not read yet are read.
    virtual void FillHitsFromAllData(int /*first*/, int /*last*/) {}
};

// The frame's pane; with bCreate the frame makes it available first. Null when none.
using FindPaneSource = std::function<IFindPane*(CMainFrameLink* frame, BOOL bCreate)>;
void SetFindPaneSource(FindPaneSource source);
IFindPane* GetFrameFindPane(CMainFrameLink* frame, BOOL bCreate);
