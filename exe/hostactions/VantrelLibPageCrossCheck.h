#pragma once
// The library sheet's "Cross check": the rows of the component's cross-check statement of
// the report catalogue over the library, in an owner-data list.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

class CVantrelLibPageCrossCheck : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelLibPageCrossCheck)
public:
    static constexpr const char* kNoStatement = "The SQL statement for this UI could not be loaded";
    static constexpr const char* kReportID = "99";

    CVantrelLibPageCrossCheck(const CString& system, const CString& library, int componentType);
    ~CVantrelLibPageCrossCheck() override;

    // The statement with the library in place of every "<<LIB>>".
    static CString LibraryStatement(CString statement, const CString& library);

    BOOL DoInit() override;
    BOOL DoInitEnd() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CVirtualListCtrl m_list;
    int m_nComponentType;
    CString m_strLibraryName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The run's end: a refused statement's text in the error line, a lost link tried once more.
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam) override;

private:
    void ReleaseCheck();
    // A new definition and data manager over the statement, bound to the list.
    void StartCheck();
    // What the ended run left: nothing, its error, or a second attempt after a lost link.
    void CheckEnded();
    // Why the last refresh showed no rows; the initialisation's end shows it.
    CString m_strFailure;
    CString m_strTitle;
    CString m_strStatement;
    int m_nAttempt = 0;
};
