#pragma once
// One run of a collection's report generation after the selection: the report generator
// dialog, a Data Viewer frame of its own in which each chosen report opens and is
// photographed (its further pages too), the HTML page of the collections' properties and
// the pictures, its PDF, and the upload of the set into the host's IFS. User-interface
// thread; every wait pumps, and the flag g_bGeneratingReports stops the run.
#include "FolderLinks.h"

#include <vector>

class CFolderCollection;
class CMDIChildWnd;
class CVantrelDataViewerFrm;
class CVantrelListView;
class CVantrelMDIChildWndEx;
class CVantrelGraphNewDataManager;
class CVantrelSRGraphView;
class CVantrelTreeView;

class CReportGenerationRun
{
public:
    CReportGenerationRun(CFolderCollection& folder, const ReportGenerationStart& start);
    // GenerateReports' result from the dialog on.
    BOOL Run();
    // From the dialog's OK on: the reports of the ids in their order, the page and the uploads.
    BOOL Generate(const std::vector<int>& ids);
    // Registers the run as the collections' report generator, and the unattended generator.
    static void Install();

private:
    bool WindowsAreThere();
    void WriteHead();
    // FALSE when the explorer windows went away (the run then ends without a page).
    BOOL RunReports(const std::vector<int>& ids);
    void RunOne(int reportId, int pass);
    void HandleGraph(CVantrelMDIChildWndEx* child, const CString& base, const CString& title, bool capture);
    // With ASP passes on, the graph once more for every further ASP of its definition; the
    // further pages of every ASP.
    void CaptureASPs(CVantrelMDIChildWndEx* child, CVantrelSRGraphView& view, CVantrelGraphNewDataManager& manager,
                     const CString& base, const CString& title);
    // The graph's further pages of the ASP.
    void CapturePages(CVantrelMDIChildWndEx* child, CVantrelSRGraphView& view, CVantrelGraphNewDataManager& manager,
                      const CString& base, const CString& asp);
    // Until the refreshed graph has drawn its result.
    void WaitForGraph(CVantrelSRGraphView& view);
    // The graph's default drill-down opened, waited for and photographed under the base name
    // and the suffix; the window it opened, or null when it opened none.
    CVantrelMDIChildWndEx* OpenDefaultDrillDown(CVantrelSRGraphView& view, const CString& title, const CString& name);
    void HandleTable(CVantrelMDIChildWndEx* child, int reportId);
    // The window's picture under the name; false, logged, when none could be taken or it is
    // one colour (nothing drawn), and then no file stays.
    bool Capture(CVantrelMDIChildWndEx* child, const CString& name);
    // The page's reference to the picture taken, or the line that says it failed.
    CString PictureHtml(CVantrelMDIChildWndEx* child, const CString& name);
    void Finish();
    // Whether the report's window is photographed; in a test run a report that ran cleanly is
    // only listed, and one that did not hands back its statement.
    bool WaitForReport(CString& sql);

    CFolderCollection& m_folder;
    ReportGenerationStart m_start;
    CString m_strReportDir;
    CString m_strCode;
    CString m_strRepeat;
    int m_iPages = 1;
    bool m_bDebug = false;
    bool m_bPdf = true;
    CVantrelDataViewerFrm* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
    CString m_strHtml;
    std::vector<CString> m_vecUploads;
    // Titles of the windows whose default drill-down was opened already.
    std::vector<CString> m_vecDrilledTitles;
};
