#pragma once
// The page of the update history: the change records of the workbench's builds from the
// local user-interface database as one read-only text, newest build first, with the
// records of older releases on request and, in internal mode, a copy of the entries of
// the N newest builds.
#include "AppPropertyPage.h"
#include "VantrelRichEditCtrl.h"

class CVantrelQueryDefinition;

class CVantrelUpdateHistoryPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelUpdateHistoryPage)
public:
    static constexpr int kReportLimit = 300000;
    static constexpr int kMostBuilds = 2000;
    static constexpr const char* kRangeText = "Value must be between 1 and 2000";

    CVantrelUpdateHistoryPage();
    ~CVantrelUpdateHistoryPage() override;

    BOOL OnInitDialog() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void DoDataExchange(CDataExchange* pDX) override;
    CRichEditCtrl* GetRichEditCtrl() override { return &m_wndHistory; }
    void ReleaseData() override;
    void AppendReportHTML(CString& strHTML) override;
    void OnOK() override;

    // Reads the records into the text and the control; FALSE (text kept) when the query
    // failed.
    BOOL LoadHistory();
    // The entries of the N newest builds to the clipboard.
    void CopyRecentBuilds();

    // One entry: its heading line, then the description and a blank line.
    static CString FormatEntry(const CString& strDescription, const CString& strBuild, CString strModified,
                               const CString& strComponent, const CString& strType);
    // The position of the build in the first entry heading of that build (a line that
    // starts with the 10-character date, a blank, the build and " - "), -1 when none.
    static int FindBuildHeading(const CString& strHistory, const CString& strBuild);

    int m_bDoNotShowAgain = 0;
    int m_bIncludeOlder = 0;
    CString m_strCount = "1";
    CString m_strHistory;
    CVantrelRichEditCtrl m_wndHistory;

protected:
    DECLARE_MESSAGE_MAP()
    void OnIncludeOlder();
    void OnFind() { ShowFindPane(); }
    void OnCopyBuilds() { CopyRecentBuilds(); }

private:
    void DeleteQuery();

    CVantrelQueryDefinition* m_pHistoryDefinition = nullptr;
    CODBCDataManager* m_pHistoryManager = nullptr;
};
