#pragma once
// The base of the dialogs built around one list of query rows (the browses and the picks of
// jobs, values and collections): it owns the list's definition and data manager, hands the
// arriving rows to the list, lays the controls out on a grid of rows and columns, and takes
// the list's double click where the dialog says so. Each dialog keeps its statement and its
// OK.
#include "ODBCDialogDataSource.h"
#include "ReportCatalogEntry.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <initializer_list>
#include <memory>

class CODBCDataManager;
class CVantrelQueryDefinition;

class CListBrowseDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CListBrowseDlg)
public:
    // Whether the dialog's running state (the refused OK and close, the cancel) follows the
    // list's statement.
    enum class RunState
    {
        FollowsList,
        Ignored
    };
    // What a double click on the list does.
    enum class DoubleClick
    {
        Ignored,
        ChoosesWhenIdle,
        Handled
    };

    CListBrowseDlg(UINT templateId, const CString& system, CWnd* owner, UINT listId, RunState runState,
                   DoubleClick doubleClick);
    ~CListBrowseDlg() override;

    static constexpr const char* kNoBrowseQuery =
        "The query to produce the browse function could not be found on this system.";

    CODBCDataManager* GetListDataManager() const { return m_pManager.get(); }
    CVirtualListCtrl m_list;

protected:
    // A control's columns and rows on the grid, the rows counted from the dialog's first row.
    struct GridPlace
    {
        UINT id;
        double first;
        double last;
        double top;
        double bottom;
    };

    // Drops the list's manager and definition, the manager first since it reads the
    // definition while it goes.
    void DropListQuery();
    // The list's manager over the definition, which the dialog then owns; the list is
    // attached to it by AttachList.
    CODBCDataManager& MakeListManager(std::unique_ptr<CVantrelQueryDefinition> definition, int dataSourceKind = 0);
    void AttachList();
    // The dialog's grid of rows and columns, and each control's place on it.
    void LayOutGrid(double rows, double columns, BOOL bFirstPass, std::initializer_list<GridPlace> places);
    // The catalogue's browse entries (category JFB) of the definition, which takes the dialog
    // as its owner, the chosen collections and the release; empty when the catalogue has none.
    CReportCatalogListPtr FindBrowseEntries(CVantrelQueryDefinition& definition, const std::vector<CString>& collections,
                                            const CString& release);
    // The start of an OK: the message line cleared; true (the OK goes no further) when the
    // dialog has no window or is busy, which the line and the log then say.
    bool RefusesOK(const char* function);
    // A double click of kind Handled.
    virtual void OnListDoubleClicked() {}
    // After the arrived rows are in the list.
    virtual void OnListRowsArrived() {}

    void DoDataExchange(CDataExchange* pDX) override;
    IDialogDataSource* GetDataManager() override;
    LRESULT OnRowsArrived(WPARAM wParam, LPARAM lParam);
    BOOL OnListDoubleClick(UINT id, NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nListId;
    RunState m_runState;
    DoubleClick m_doubleClick;
    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
    CODBCDialogDataSource m_source{nullptr};
};
