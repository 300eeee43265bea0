#pragma once
// What the report openers read from the explorer list: its selection, its window and
// system, its message lines and the data-viewer frames of the main window. The list
// implements it; tests put a double in its place.
#include "CString.h"

#include <vector>

class CFolder;
class CMainFrameLink;
class IVantrelWindow;

class IExplorerReportHost
{
public:
    virtual ~IExplorerReportHost() = default;

    // The folders of the selected rows in list order; null for a row without its folder.
    virtual std::vector<CFolder*> GetSelectedFolders() = 0;
    // The list's window: parent of questions and dialogs, sender of the open-report message.
    virtual IVantrelWindow* GetReportParent() = 0;
    // The list is valid and not filling or running a command.
    virtual bool IsListReady() = 0;
    // The list's current system name; SetListSystemName replaces it.
    virtual CString GetListSystemName() = 0;
    virtual void SetListSystemName(const CString& system) = 0;
    // The component document's connection text and component type.
    virtual CString GetConnectionText() = 0;
    virtual int GetComponentType() = 0;
    // The system of the list's component document (the SQL command queue's target).
    virtual CString GetDocumentSystemName() = 0;
    // The list's error line, and the main window's message bar.
    virtual void SetListError(const CString& text) = 0;
    virtual void SetMainMessage(const CString& text) = 0;
    // The list's own main frame (CVantrelView::GetMainFrame); null when it has none.
    virtual CMainFrameLink* GetListMainFrame() = 0;
    // The main window's data viewers: chosen by number or preferences, and a new one.
    virtual CMainFrameLink* GetDataViewerForReport(const CString& system, int number, const CString& connection,
                                                   const CString& collectionSystem, const CString& library,
                                                   int componentType) = 0;
    virtual CMainFrameLink* CreateNewDataViewer(const CString& system, const CString& connection,
                                                const CString& collectionSystem, const CString& library,
                                                int componentType) = 0;
    // The main window remembers the list (and its explorer tree) as the views the SQL
    // command queue refreshes when it completes.
    virtual void SetActiveListView() = 0;
};
