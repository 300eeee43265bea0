#pragma once
// The SQL page of a user-defined report: the statement of the folder's catalogue entry,
// editable, with a find bar; without an entry the report's parameterised statement, read
// only. A save changes only the entry's statement, and only when it was edited.
#include "AppPropertyPage.h"

struct CReportCatalogEntry;

inline constexpr UINT IDD_USER_REPORT_PAGE_SQL = 3300;
inline constexpr UINT IDI_USER_REPORT_PAGE = 4720;
inline constexpr int IDC_USER_SQL_FIND_LABEL = 2204;
inline constexpr int IDC_USER_SQL_FIND_HINT = 2205;
inline constexpr int IDC_USER_SQL_TEXT = 4333;
inline constexpr int IDC_USER_SQL_FIND = 4108;
inline constexpr int IDC_USER_SQL_FIND_NEXT = 7023;
inline constexpr int IDC_USER_SQL_FIND_PREVIOUS = 7024;

// Where a case-insensitive search of the text for what finds its match from the selection
// [start, end): forwards the first match from the selection's end, backwards the last that
// begins before its start; -1 without one.
int FindFromSelection(const CString& text, const CString& what, int start, int end, bool forward);

class CVantrelUserDefinedQryPageSQL : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelUserDefinedQryPageSQL)
public:
    CVantrelUserDefinedQryPageSQL(CReportCatalogEntry* entry, CVantrelQueryDefinition* definition);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnFindNext() { Find(true); }
    void OnFindPrevious() { Find(false); }

    CReportCatalogEntry* m_pEntry;
    CVantrelQueryDefinition* m_pQueryDef;
    CString m_strLoadedSQL;
    CString m_strSQL;
    CString m_strFind;
    BOOL m_bReadOnly;
    int m_nFindPos = 0;
    BOOL m_bShown = FALSE;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    DECLARE_MESSAGE_MAP()

private:
    void Find(bool forward);

    CString m_strShownSQL;
};
