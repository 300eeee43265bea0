#pragma once
// A live-job page that prints a report of the job on the host with a CL command and reads the
// newest such spooled file of today back, line by line, through its own ODBC data manager.
#include "ActiveJobPage.h"
#include "VirtualListCtrl.h"

#include <initializer_list>
#include <utility>
#include <vector>

class CActiveJobPageReport : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageReport)
public:
    using ReportLine = std::pair<CString, CString>; // ORDINAL_POSITION, SPOOLED_DATA

    using CActiveJobPage::CActiveJobPage;
    ~CActiveJobPageReport() override;

    // The lines, in order, of the newest spooled file of that name the connected user made today.
    static CString SpooledFileStatement(const CString& file);

protected:
    // A new ad-hoc definition and data manager for the page's system, the old ones deleted.
    void NewQuery();
    void ReleaseQuery();
    // The statement as the page's report SQL.
    void UseStatement(const CString& statement);
    // The command run on the page's connection; FALSE when the host refused it.
    BOOL RunCommand(const CString& command);
    // "number/user/name" of the page's job.
    CString QualifiedJobText() const { return m_strJobNumber + "/" + m_strJobUser + "/" + m_strJobName; }
    // The current statement's rows into the cache; FALSE when that fails or gives none.
    BOOL RetrieveRows(int blockSize);
    // The cached rows' ORDINAL_POSITION and SPOOLED_DATA.
    std::vector<ReportLine> CachedLines();
    // OnInitDialog of a page whose plain list is control 2348: the list is the page's before the
    // base lays the page out; owner-data lists show no thousands separators.
    BOOL InitDialogWithPlainList(CVirtualListCtrl& list);
    // Below the header: the view buttons side by side in one row, the list under them.
    void PlaceModesAndList(std::initializer_list<UINT> modes, BOOL bFirstPass);
};
