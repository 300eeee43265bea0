#pragma once
// The shape every searching system pane shares: made from its dialog template and laid out in
// its rows, filled by the openers through ISystemPane, and its buttons: Search checks and saves
// the criteria and shows them in the host explorer, the table view opens the pane's statement
// as an SQL report, Reset restores the defaults and searches, and the filters button opens the
// pane's conditions file. Each refuses to start while the pane is busy.
#include "SystemPane.h"
#include "VantrelSysPane.h"

#include <initializer_list>
#include <utility>

struct DockingPaneRequest;

class CVantrelSystemSearchPane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelSystemSearchPane)
public:
    // The pane's dialog template, its rows and, when it has one, its conditions file.
    struct Layout
    {
        UINT templateId;
        const PaneControlPlace* places;
        size_t count;
        const char* filtersFile = nullptr;
    };
    CVantrelSystemSearchPane(const CString& system, const Layout& layout);
    BOOL CreatePane(const DockingPaneRequest& request);

    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override { return CVantrelSysPane::UpdateData(save); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSearch() override;
    void OnSearch2();
    void OnReset();
    void OnEditFilters();

    // ISystemPane
    void SetSystem(const CString& system) override { CVantrelSysPane::SetSystem(system); }
    BOOL IsWorking() const override { return IsBusy(); }
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL newWindow) override { m_bNewWindow = newWindow; }
    void Search() override { OnSearch(); }

protected:
    // The controls copied to the criteria, or back, as the members exchange them.
    void ExchangeTexts(BOOL save, std::initializer_list<std::pair<int, CString*>> edits);
    // The end of InitPane: the controls loaded, the pane ready.
    BOOL FinishInit();
    // The pane's program-call connection, whose system name the pane takes unless it is the
    // pane's own in another case (the system box holds the pane's); null without one.
    CVantrelRPC* NamedConnection();
    // The reason in the message line and the keyboard focus on the control it names (0: none);
    // FALSE.
    bool Refuse(const CString& error, int focus, const CString& caption = CString());

    // The criteria checked and saved after the controls' transfer and the system's check;
    // FALSE with the reason shown.
    virtual bool PrepareSearch() = 0;
    // The table view's statement of the saved criteria, with its report title.
    virtual CString TableViewStatement(CString& description) = 0;
    // Every criterion to its default.
    virtual void ResetCriteria() = 0;

    DECLARE_MESSAGE_MAP()

private:
    // "Class::handler" for the busy refusal.
    CString HandlerName(const char* handler) const;

    Layout m_layout;
};
