#pragma once
// What the two views of the Frestel connections window share: the record a new connection
// starts from, the connection dialog's run, the deletes by connection type, the export of
// the connections key, the default sign-on and the console rows' commands.
#include "FrestelConnectionInfo.h"

#include <functional>
#include <vector>

class CFolder;
class CVantrelListView;
class CVantrelTreeView;
class CWnd;
class IVantrelWindow;
class CVantrelAddFrestelConnectionDlg;

namespace FrestelConnections
{
// Type "Tovk" and allow-collection 1; a selected folder's system type ("Pellor" for a
// Pellor connection) becomes the type.
FrestelConnectionInfo NewRecordFor(CFolder* selected);
// The connection dialog for the record; IDOK or IDCANCEL. The caller reads the dialog.
int RunDialog(CVantrelAddFrestelConnectionDlg& dialog, const char* function, const char* source);
// Closes the system's database connection 0 and its remote-call connection.
void DisconnectSystem(const CString& system);
// The list's delete of one row: a data source's entries for "SQLite", else the system's key.
void DeleteListed(const CString& name, const CString& type);
// The tree's delete: a Halvos system's client-access entries, a data source's, else the
// system's key; the key deletes are tried five times.
void DeleteFromTree(const CString& name, const CString& type);
// The connections key written into a REGEDIT4 file the user chooses.
void ExportConnections(CWnd* parent, IVantrelWindow* window);
// PuTTY sessions to the systems, SSH (signed on as the system's SSH user, the host key
// pinned) or telnet, started in PuTTY's folder by argument list; several systems are
// asked about once. Stops at the first system that cannot be reached or started.
void LaunchPutty(const std::vector<CString>& systems, bool ssh, IVantrelWindow* window);
// Ping in a window of its own for each system.
void PingSystems(const std::vector<CString>& systems, IVantrelWindow* window);
// Each system's address found again and stored under its own key.
void RefreshAddresses(const std::vector<CString>& systems, IVantrelWindow* window);
// Every transfer method tried on the system, the results shown in "Check Transfer Methods";
// a refused test (a disabled method) shows nothing here.
void TestTransferMethods(const CString& system, BOOL option, CWnd* parent, const char* function);
// The components dialog of a host system after its connection check, of a partition at once
// (its launch checks the console); a name with a blank is refused (the list and the tree
// say so in their own words).
void OpenComponents(const CString& system, IVantrelWindow* window, bool fromList);
// The discovery dialog of a console connection's folder, modal over the parent; any other
// folder does nothing.
void DiscoverConnections(CFolder* folder, CWnd* parent, const char* function);
// The partition window of a console or Pellor connection; from the list a console's is
// refused outside the internal mode.
void OpenPartitionWindow(const CString& system, const CString& type, IVantrelWindow* window, bool fromList);
// The file-transfer explorer of the system when files are its way in, else its partition
// window.
void Explore(const CString& system, const CString& type, bool filesOnly, IVantrelWindow* window);
// Ends the PuTTY sessions this program started.
void EndPuttySessions();
// The user and password the main window signs on with when a system has none of its own,
// asked by the sign-on dialog and kept in the main window's record only.
void EditDefaultSignon(CWnd* parent);

// What names a console row across a rebuild: its class and its own and its parents' names.
CString RowIdentity(CFolder& folder);
// The console rows' menu commands: the sample rates, allow and disallow of performance
// collection, and the LPAR's open.
bool IsConsoleRowCommand(UINT id);
// The utilisation sample rate in seconds a rate command sets; -1 for any other command.
int SampleRateOf(UINT id);
// The command on the rows in order, each found again by its identity through `find` before
// its step: a step waits for the console, and a refresh meanwhile rebuilds the rows. A row
// gone by then is passed over; a rate on a row that takes none ends the walk, an open
// takes the first row only. True when the view is to be read again, once, after the walk
// (the console is given a moment first); false for an open and once the window has gone.
bool RunConsoleRowCommand(UINT id, const std::vector<CFolder*>& rows, HWND window,
                          const std::function<CFolder*(const CString&)>& find);
// The command on the list's selected rows, found again among its rows; then the refresh.
void RunConsoleRowCommandInList(UINT id, CVantrelListView& list, const std::function<void()>& refresh);
// The command on the tree's selected folder; then the folder is refreshed.
void RunConsoleRowCommandInTree(UINT id, CVantrelTreeView& tree);
} // namespace FrestelConnections
