#pragma once
// Opens the selected rows of the explorer list as reports: each as a table, a graph, both
// or for editing, or all output tables merged into one report or into a new host table.
// The list's command handlers run their busy check and guard around these.
#include "CString.h"

#include <vector>

class CFolder;
class CFolderBaseSpoolFile;
class CMainFrameLink;
class CVantrelQueryDefinition;
class IExplorerReportHost;

class CExplorerRowOpener
{
public:
    enum Kind
    {
        kOpenAsTable = 0,
        kOpenAsGraph = 1,
        kOpenAsTableAndGraph = 2,
        kOpenForEdit = 3,
        kOpenMerged = 4,
        kCreateMerged = 5,
    };

    explicit CExplorerRowOpener(IExplorerReportHost& host) : m_host(host) {}

    // Data viewer -2: always a new one; -1: by the preferences; 0 and up: that one, else a new one.
    void OpenMergedTables(int kind, int dataViewer);
    // Commands 33374 and 33375: two or more rows, else the notice.
    void OnOpenMergedTable();
    void OnCreateMergedTable();

    const std::vector<CString>& GetCollections() const { return m_vecCollections; }
    const std::vector<CString>& GetAnalysisOutputs() const { return m_vecAnalysisOutputs; }

private:
    // False when the pass stopped with its message.
    bool CollectionPass(const std::vector<CFolder*>& folders);
    void OpenEachRow(const std::vector<CFolder*>& folders, int kind, int dataViewer);
    void Merge(const std::vector<CFolder*>& folders, int kind, int dataViewer);
    // The frame of the request, chosen for its first definition (a spooled file's: the list's
    // system, no library, the host component); null with the message.
    CMainFrameLink* Frame(int dataViewer, const CVantrelQueryDefinition& definition);
    CMainFrameLink* Frame(int dataViewer, const CString& collectionSystem, const CString& library, int componentType);
    // The spooled file in a spooled-file view of the request's frame; false when no frame.
    bool OpenSpooledFile(CFolderBaseSpoolFile& file, int dataViewer);
    bool StopForShutdown();
    // The program shutting down, or a row without its folder (with its message), ends the walk.
    bool RowEnds(CFolder* folder);
    bool HasEnoughRows();

    IExplorerReportHost& m_host;
    CMainFrameLink* m_pDataViewer = nullptr;
    std::vector<CString> m_vecCollections;
    std::vector<CString> m_vecAnalysisOutputs;
};
