#pragma once
// The base of the docking panes that search one host system at a time: the system box,
// the new-results-view box and the check, made before every search, that the system can
// serve the pane's feature.
#include "VantrelPane.h"

#include <vector>

class CVantrelRPC;
class CVantrelTreeView;

inline constexpr int IDC_SYSPANE_SYSTEM = 1295;
inline constexpr int IDC_SYSPANE_SYSTEM_LABEL = 3823;
inline constexpr int IDC_SYSPANE_NEW_VIEW = 7061;
inline constexpr int IDC_SYSPANE_RESET = 2402;
inline constexpr int IDC_SYSPANE_SEARCH = 7058;
// Opens the search as an SQL report.
inline constexpr int IDC_SYSPANE_TABLE_VIEW = 5;
inline constexpr int IDC_SYSPANE_FILTERS = 7059;
// The component the system panes show their results in: the host explorer.
inline constexpr int kSysPaneResultComponent = 11;

class CVantrelSysPane : public CVantrelPane
{
    DECLARE_DYNAMIC(CVantrelSysPane)
public:
    explicit CVantrelSysPane(const CString& system);
    ~CVantrelSysPane() override;
    // The first live pane of the class with a window, or null.
    template <class Pane> static Pane* LivePane()
    {
        for (CVantrelSysPane* pane : LivePanes())
            if (auto* found = dynamic_cast<Pane*>(pane); found && pane->GetSafeHwnd())
                return found;
        return nullptr;
    }

    // The base's initialisation, then the system box filled from the system cache with the
    // default system chosen.
    BOOL InitPane() override;
    // The system box filled again from the system cache, the pane's system kept.
    void ReloadSystems() override;
    // The members into the controls (FALSE) or back (TRUE).
    virtual BOOL UpdateData(BOOL save = TRUE);
    // Makes the system the pane's one; a change of a non-empty system is remembered.
    void SetSystem(const CString& system);
    // Selection change of the system box: another system opens its results in a new view.
    virtual void OnSystemChanged();
    // The system is chosen, reachable and, where the component needs the host, has the
    // server library and at least the release (such as 710). On success it becomes the
    // main window's current system. FALSE with the reason in the message line.
    BOOL CheckSystem(int release, int componentType);
    // The pane's system's program-call connection for this thread, or null.
    CVantrelRPC* GetConnection();
    // The operating-system release of the pane's system ("V7R4M0"); empty without a connection.
    CString GetSystemRelease();
    // The base's message, then the system box highlighted while the message names it.
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    // Whether the system box shows the highlight of a message that names it.
    bool IsSystemBoxHighlighted() const { return m_bSystemHighlighted; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The frame shows this system's host explorer: the tree shows the pane's folder and the
    // frame is activated. FALSE for another system's window or one without the explorer.
    BOOL ReuseResultWindow(CWnd* frame);

    CString m_strSystemName;
    BOOL m_bSystemChanged = FALSE;
    BOOL m_bNewWindow = FALSE;

protected:
    // A bookmark saved for any system ("sys=@") opens for the pane's system.
    CString BookmarkLinkToOpen(const CString& link) const override;
    // Every system pane that exists, in the order made.
    static std::vector<CVantrelSysPane*>& LivePanes();
    // The end of every search, its checks made and its criteria saved: a busy results tree
    // ends it silently; the last results window shows it when it still fits and no new
    // window was asked for, else a new host explorer window of the system, which becomes
    // the results window.
    void ShowSearchResults();
    // The pane's conditions help file beside the program in the text editor.
    void EditFiltersFile(const char* fileName);
    // Opens the statement as an SQL report of the pane's system, titled so.
    void OpenStatementReport(const CString& sql, const CString& description);
    // The explorer tree selects, opens and lists afresh the pane's result folder.
    virtual void SelectResultFolder(CVantrelTreeView& tree) { (void)tree; }

private:
    bool m_bSystemHighlighted = false;
};
