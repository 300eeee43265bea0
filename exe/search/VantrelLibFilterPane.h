#pragma once
// The main window's docking pane "Filter": the system, component and library, collection,
// description, owner and partition filters with which a component's window lists its
// libraries. A search checks the values, saves them as preferences and in the
// component's history file, and refreshes the libraries folder of that component's
// window (opening one when none fits). With "Bookmarks Manager" as its component it lists
// the saved bookmarks and opens them; every bookmark menu opens its links through it.
#include "LibFilterRules.h"
#include "SystemPane.h"
#include "VantrelSysPane.h"

#include <vector>

struct DockingPaneRequest;
class CVantrelTreeView;

class CVantrelLibFilterPane : public CVantrelSysPane, public ILibFilterPane
{
    DECLARE_DYNAMIC(CVantrelLibFilterPane)
public:
    explicit CVantrelLibFilterPane(const CString& system);

    // The pane's window with the controls of its template, docked in the request's parent.
    BOOL CreatePane(const DockingPaneRequest& request);

    // What the main window and the explorer ask of the pane.
    void SetSystem(const CString& system) override;
    BOOL IsWorking() const override { return IsBusy(); }
    void SetComponent(const CString& name) override;
    void SyncWithSelection() override { UpdateControls(); }
    void SetRememberedTexts(const CString& first, const CString& second) override;
    BOOL Apply(BOOL openWindow) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL GetViewInfo(CString& text, CString& caption) override;
    BOOL OpenBookmarkRecord(const CString& link) override;
    // A bookmark chosen from another pane's bookmarks submenu: its link and title, opened
    // as the Bookmarks Manager's.
    void OpenBookmarkEntry(const CString& link, const CString& title);
    void SetBookmarkBoxes(const CString& name, const CString& link, const CString& description,
                          const CString& fileName, const CString& spare) override;
    void SetLinkValues(const LibFilterLinkValues& values) override;

    // The pane base's hooks.
    CString GetBookmark(CString& description) override;
    void OnSearch() override;
    // Opens the libraries the saved filters list as an SQL report.
    void OnSearch2();
    // The library browse; its chosen libraries and description become the filter, searched.
    void OnBrowse();
    BOOL InitPane() override;
    BOOL SaveChanges() override;
    CString GetBookmarkText() override { return m_state.m_strURL; }
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSystemChanged() override;

    void OnReset();
    void OnComponentChanged();
    void UpdateControls();
    // The libraries box's text becomes the filter, once in the box and selected.
    void SetLibraryFilter(const CString& text);
    // The filters as they are now come back after the next folder refresh.
    void RememberFilter();

    // Bookmarks (VantrelLibFilterPaneBookmarks.cpp).
    void FillWindowList();
    void OnWindowSelected();
    void OnOpen();
    void OnOpenBookmark(UINT id);
    void OnCopyBookmark();

    CLibFilterState m_state;
    CLibFilterState m_savedFilter;
    BOOL m_bRestoreSaved = FALSE;
    // The remembered texts the main window sets on a system change.
    CString m_strRemembered1;
    CString m_strRemembered2;
    // FALSE after a search whose values were refused or whose folder was not refreshed.
    BOOL m_bLastSearchApplied = FALSE;
    // Set while an apply must not open a window.
    BOOL m_bKeepWindows = FALSE;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CString Code() const { return LibFilterRules::CodeOf(m_state.m_strComponent); }
    int ComponentType() const;
    void FillComponentList();
    // The rest of a component change from the old code and library filter.
    void ChangeComponent(const CString& oldCode, const CString& oldLib);
    void LoadLibraryHistory(bool select);
    // The texts of a combo box's list, in order.
    std::vector<CString> BoxEntries(int id) const;
    CVantrelTreeView* ResultsTree() const;
    BOOL RefreshLibrariesFolder(CWnd* frame);
    void ShowControl(int id, bool shown);
};

// Registers the pane's docking class "CVantrelLibFilterPane".
void RegisterLibFilterPaneClass();
