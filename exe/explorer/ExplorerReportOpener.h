#pragma once
// Opens catalogue reports and graphs of the selected collections from the explorer list:
// several collections of a combining type become one report, others one report each.
// The list's range handlers (25000, 27000, 40000 and 49000 ranges) run their busy check
// and guard around these.
#include "CString.h"

#include <vector>

class CFolder;
class CFolderCollection;
class CMainFrameLink;
class IExplorerReportHost;

class CExplorerReportOpener
{
public:
    explicit CExplorerReportOpener(IExplorerReportHost& host) : m_host(host) {}

    // The command id's range base: 25000, 27000, 40000 or 49000; 0 outside the ranges.
    static int RangeBase(int commandId);
    // Opens report (command id - base) over the folders, or the selected rows when null.
    // No-confirm skips the combine question and the summarisation checks. The last
    // OpenReport's result.
    int OpenMultiCollectionReport(int commandId, int base, int dataViewer, bool noConfirm,
                                  const std::vector<CFolder*>* folders);
    // One report over m_vecCollections; 0, or the frame's answer while reports are generated.
    int OpenReport(int entryNumber, CFolderCollection* collection, int base, int dataViewer, int commandId,
                   CFolder* selected);

    std::vector<CString> m_vecCollections;
    std::vector<CString> m_vecAnalysisOutputs;
    CString m_strCombinedStart;
    CString m_strCombinedEnd;
    CMainFrameLink* m_pDataViewer = nullptr;
    // The frame every report of a request goes to (a report generation's own); null: the
    // frame the main window gives.
    CMainFrameLink* m_pTargetDataViewer = nullptr;

private:
    // Whether the request combines; false with the message shown when it must end (set in `ended`).
    bool DecideCombine(const std::vector<CFolder*>& folders, bool noConfirm, bool& ended);
    void AddCollectionTexts(const CFolderCollection& collection);
    int OpenSeparately(const std::vector<CFolder*>& folders, int entryNumber, int base, int dataViewer, int commandId);
    int OpenCombined(const std::vector<CFolder*>& folders, int entryNumber, int base, int dataViewer, int commandId,
                     bool noConfirm);
    int OpenLibrary(CFolder* library, int entryNumber, int base, int dataViewer, int commandId);
    bool StopForShutdown() const;
    // A row without its folder ("Nothing selected") or the program shutting down ends the request.
    bool RowEnds(CFolder* folder);

    IExplorerReportHost& m_host;
};
