#pragma once
// The Data Viewer: a top-level main frame of its own that reports open in. It keeps the
// number the main window gave it and the context text it was made for, and carries the
// record-position box on its toolbar.
#include "MainFrm.h"

class CCmdUI;
class CDocument;
struct NMHDR;

class CVantrelDataViewerFrm : public CMainFrame
{
    DECLARE_DYNAMIC(CVantrelDataViewerFrm)
public:
    CVantrelDataViewerFrm(const CString& system, int mode, BOOL show);
    ~CVantrelDataViewerFrm() override;
    CVantrelDataViewerFrm(const CVantrelDataViewerFrm&) = delete;
    CVantrelDataViewerFrm& operator=(const CVantrelDataViewerFrm&) = delete;

    // A new viewer covers the shown application window's client area; a saved frame
    // placement still wins.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT create);
    // WM_DESTROY: a listed frame leaves the main window's list and, closed by the user,
    // deletes itself with its window; an unlisted one is its owner's to delete.
    void OnDestroy();
    // The toolbar's record-position box (command 33172) with the contents "1", and the
    // drop-down arrows of its quick-view and save buttons.
    void OnResetToolbar();
    // The arrow of a drop-down button: the button's menu (5132 for quick view, 5157 for
    // save) at the cursor, its choice going to the frame.
    void OnToolbarDropDown(NMHDR* header, LRESULT* result);
    // 32883 where no active view takes it: the program font chosen in the font dialog goes
    // to the main window's bars.
    void OnChooseFont() override;
    // A tooltip asks the text of a control: the control's command string becomes the frame's
    // message text, the tip the class library's.
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result) override;
    // Moves the active view to the record of the number in the text; FALSE when nothing moved.
    BOOL SetActiveViewRecordPos(const CString& text) override;

    // Reports on running collections refresh themselves ("RefreshRealTimeData" 1), every
    // "RefreshSeconds" seconds; the interval in milliseconds.
    BOOL IsRefreshRealTimeData() const;
    BOOL IsShowNewRealTimeData() const;
    int GetRefreshInterval() const;
    void ToggleRefreshRealTimeData();
    void ToggleShowNewRealTimeData();
    // Checked while the setting of the command (32958 refresh, 32957 newest data) is on.
    void OnUpdateRealTimeCommand(CCmdUI* ui);
    // Shows or hides the Data pane; "Data pane is not available" without one.
    void OnViewDATA();
    void OnUpdateViewDATA(CCmdUI* ui);
    // 32875: the active window closes unless its statement still runs; during report
    // generation it is asked to stop first and the run's hold ends.
    void OnCloseActiveView();
    // The window remembers this viewer's number; a table report's record box starts at "0".
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override;
    // A spooled-file document shown in a new window, titled by its file and job; the frame
    // takes the document, and deletes it when no window shows it.
    BOOL CreateSpoolFileView(CDocument* document);
    // Waits, pumping, until the active view's statement has run; FALSE while the program
    // or the frame closes or without an active view. With withSystem the report's system
    // is given back, and FALSE while the run ended normally and still holds its connection.
    BOOL WaitForActiveView(BOOL withSystem, CString& system);
    // The report-table commands of the View menu, while an SQL window is the active child.
    void OnUpdateReportTableCommand(CCmdUI* ui);
    // Print, quick view and save are the active window's: greyed unless its view answers them.
    void OnUpdateActiveViewCommand(CCmdUI* ui);

    // Before views close: TRUE when they may. A report-generation run's first plain close
    // only ends its hold; otherwise the analyst confirms, unless the answer is remembered.
    BOOL ConfirmCloseViews(BOOL allButActive, BOOL noQuestion);
    void OnClose();
    void OnCloseAllViews();
    void OnCloseOtherViews();
    // 33457: the frame's window set written to a ".zkm" file the analyst names.
    void SaveShortcutFile();
    // The caption as a file name: "\\" dropped, "/" and ":" as "_", "*?<>|" dropped.
    static CString ShortcutFileName(CString caption);

    // The Find, Data and Alternate Views panes, docked as tabs of one group; a class no
    // subsystem registered is absent. FALSE when the Find pane failed.
    BOOL CreatePanes();
    // The panes made at creation, and the active-jobs pane made on demand (its preference set).
    void ArrangePanes() override;
    // The Data, Alternate Views and Find panes may lay out and paint: their initialisation
    // is complete (an active-jobs pane keeps its own).
    void MarkPanesReady();
    CVantrelPane* GetDataPane() const override { return m_dataPane.Get(); }
    // Shows or hides the Alternate Views pane; shown, it follows the active window's views.
    void OnViewALTVIEW() override;
    void ToggleALTVIEWPane() override;
    // The Alternate Views command may make the pane while its class is registered.
    int GetPaneMenuState(UINT nCommand) override;
    // The active child's graph view and graph-data view, or its table view alone, to the pane.
    void HandActiveViewsToAltViewsPane();
    // A shown pane that follows the active window gets its graph and table views, or its
    // active view.
    void HandActiveViewsToPane(CVantrelPane* pane);
    // The panes' icons, large when "Icons" is 1, small for other non-zero settings, and by
    // the screen's DPI when it is 0.
    void SetPaneIcons(int icons);
    // The pane's minimum size at the DPI: 925 x 200 times the whole factor of DPI / 96.
    static CSize PaneMinSize(int dpi);

    int GetNumber() const { return m_nFrameNumber; }
    void SetNumber(int number) { m_nFrameNumber = number; }
    const CString& GetContextText() const { return m_strDataViewerKey; }
    void SetContextText(const CString& text) { m_strDataViewerKey = text; }
    int GetMode() const { return m_iMode; }
    // Whether the main window's list holds the frame; only a listed frame asks to leave it.
    void SetListed(bool listed) { m_bListed = listed; }
    bool IsListed() const { return m_bListed; }

    static constexpr UINT kFrameResource = 4867;
    static constexpr UINT kAutoRefreshCommand = 32958;
    static constexpr UINT kShowNewDataCommand = 32957;
    static constexpr UINT kDataPaneCommand = 37640;
    static constexpr UINT kChooseFontCommand = 32883;
    static constexpr UINT kPrintCommand = 57607;
    static constexpr UINT kQuickViewButton = 32848;
    static constexpr UINT kSaveAsButton = 32852;
    static constexpr UINT kQuickViewMenu = 5132;
    static constexpr UINT kSaveAsMenu = 5157;
    static constexpr UINT kSpoolFileIcon = 4836;
    static constexpr UINT kBigIcon = 4597;
    static constexpr UINT kDataPaneIcon = 915;
    static constexpr int kHighDpiAbove = 167;
    static constexpr DWORD kRecordBoxStyle = 0x1080;
    static constexpr int kRecordBoxWidth = 75;

private:
    int m_iMode;
    BOOL m_bShow;
    // Set while the object itself is being deleted: the window then must not delete it.
    bool m_bDeleting = false;
    bool m_bListed = false;
    bool m_bPanesCreated = false;
    CFramePanePair m_dataPane;

protected:
    DECLARE_MESSAGE_MAP()
};
