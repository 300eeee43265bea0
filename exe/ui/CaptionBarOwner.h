#pragma once
// What a caption bar asks of the frame it sits on (the main frames and the MDI child
// frames implement it): the caption's and the status dot's context menus and whether
// the frame may be dragged now. The bookmark commands reach the main window's library
// filter pane through the registered pane.
#include "CString.h"
#include "Win32Types.h"

class CWnd;

class ICaptionBarOwner
{
public:
    virtual ~ICaptionBarOwner() = default;
    virtual void OnCaptionContextMenu(CWnd* window, POINT screen) = 0;
    virtual void OnStatusDotContextMenu(CWnd*, POINT) {}
    // A framework state that forbids moving the window now.
    virtual BOOL IsMoveForbidden() const { return FALSE; }
};

class IBookmarkFilterPane
{
public:
    virtual ~IBookmarkFilterPane() = default;
    virtual void SetSystem(const CString& system) = 0;
    virtual void SetFilterTexts(const CString& first, const CString& second) = 0;
    virtual void UpdateControls() = 0;
    virtual void OnOpen() = 0;
};

// The main window's filter pane while it exists; user-interface thread only.
void SetBookmarkFilterPane(IBookmarkFilterPane* pane);
IBookmarkFilterPane* GetBookmarkFilterPane();
