#pragma once
// The docking panes that the main window docks come from the subsystems above the
// frames: each registers, under the class name of its pane, how to make one. The
// frames and the main window only look them up.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <type_traits>

class CVantrelPane;
class CWnd;

// A dialog-based docking pane: its title, parent frame, caption flag, dialog template,
// pane style and the view command that toggles it (also its control id).
struct DockingPaneRequest
{
    CString strTitle;
    CWnd* pParent = nullptr;
    BOOL bGripper = TRUE;
    UINT nDialogId = 0;
    DWORD dwStyle = 0;
    UINT nCommandId = 0;
    // The system a system-bound pane starts with.
    CString strSystem;
};

// A created pane window, or null when it could not be made (the factory frees it then).
using DockingPaneFactory = std::function<CVantrelPane*(const DockingPaneRequest&)>;

// Registers (or, with an empty factory, forgets) the pane class of that name.
void RegisterDockingPaneClass(const CString& paneClass, DockingPaneFactory factory);
// Whether a subsystem registered the pane class.
bool IsDockingPaneClassRegistered(const CString& paneClass);
// A new pane of the class; null when the class registered nothing (quietly: that pane
// is simply absent) or its creation failed (logged).
CVantrelPane* CreateDockingPane(const CString& paneClass, const DockingPaneRequest& request);

// Registers the pane class of a pane type that its CreatePane(request) creates; a
// system-bound pane is made with the request's system.
template <class Pane> void RegisterDockingPaneOf(const CString& paneClass)
{
    RegisterDockingPaneClass(paneClass,
                             [](const DockingPaneRequest& request) -> CVantrelPane*
                             {
                                 Pane* pane = nullptr;
                                 if constexpr (std::is_constructible_v<Pane, const CString&>)
                                     pane = new Pane(request.strSystem);
                                 else
                                     pane = new Pane;
                                 if (!pane->CreatePane(request))
                                 {
                                     delete pane;
                                     return nullptr;
                                 }
                                 return pane;
                             });
}
