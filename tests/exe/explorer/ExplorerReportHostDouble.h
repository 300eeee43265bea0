#pragma once
// The explorer list as the report openers see it: selected folders, messages recorded,
// and the data viewers a test hands in (null: the main window has none).
#include "ExplorerReportHost.h"
#include "MainFrameLink.h"

#include <functional>
#include <vector>

class ExplorerReportHostDouble : public IExplorerReportHost
{
public:
    std::vector<CFolder*> GetSelectedFolders() override { return m_folders; }
    IVantrelWindow* GetReportParent() override { return m_listWindow; }
    bool IsListReady() override { return m_ready; }
    CString GetListSystemName() override { return m_system; }
    void SetListSystemName(const CString& system) override { m_system = system; }
    CString GetConnectionText() override { return m_connection; }
    int GetComponentType() override { return m_componentType; }
    CString GetDocumentSystemName() override { return m_documentSystem; }
    void SetListError(const CString& text) override { m_listErrors.push_back(text); }
    void SetMainMessage(const CString& text) override { m_mainMessages.push_back(text); }
    CMainFrameLink* GetListMainFrame() override { return m_mainFrame; }
    CMainFrameLink* GetDataViewerForReport(const CString& system, int number, const CString& connection,
                                           const CString& collectionSystem, const CString& library,
                                           int componentType) override
    {
        m_viewerRequests.push_back({system, number, connection, collectionSystem, library, componentType, false});
        return m_viewer;
    }
    CMainFrameLink* CreateNewDataViewer(const CString& system, const CString& connection,
                                        const CString& collectionSystem, const CString& library,
                                        int componentType) override
    {
        m_viewerRequests.push_back({system, -2, connection, collectionSystem, library, componentType, true});
        return m_newViewer ? m_newViewer : m_viewer;
    }
    void SetActiveListView() override { ++m_activeListViewCalls; }

    struct ViewerRequest
    {
        CString system;
        int number;
        CString connection;
        CString collectionSystem;
        CString library;
        int componentType;
        bool created;
    };

    std::vector<CFolder*> m_folders;
    IVantrelWindow* m_listWindow = nullptr;
    bool m_ready = true;
    CString m_system = "SIMHOST";
    CString m_connection;
    int m_componentType = 1;
    CString m_documentSystem = "SIMHOST";
    CMainFrameLink* m_mainFrame = nullptr;
    CMainFrameLink* m_viewer = nullptr;
    CMainFrameLink* m_newViewer = nullptr;
    std::vector<CString> m_listErrors;
    std::vector<CString> m_mainMessages;
    std::vector<ViewerRequest> m_viewerRequests;
    int m_activeListViewCalls = 0;
};
