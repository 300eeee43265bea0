#pragma once
// The General page of a plan-cache snapshot's properties: its name, table and description,
// and the list of the facts the catalogue's collection query ("PC", "COL", "1") computes
// from the snapshot, run again on every refresh.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

class CPlanCacheDataDefinition;

class CPCColPageGen : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CPCColPageGen)
public:
    static constexpr const char* kNoStatement = "The SQL statement for this UI could not be loaded";

    CPCColPageGen(const CString& system, const CString& snapshotName, const CString& library, const CString& table,
                  const CString& description);
    ~CPCColPageGen() override;

    BOOL DoInit() override;
    BOOL DoInitEnd() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The facts query's definition, owned by the base page.
    CPlanCacheDataDefinition* GetReportDefinition() const;

    CString m_strName;
    CString m_strLibraryTable;
    CString m_strDescription;
    CString m_strLibrary;
    CString m_strTable;
    CVirtualListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ReleaseReport();

    int m_nAttempts = 0;
    // A message of the first refresh, which runs before the page's own line takes messages.
    CString m_strPendingMessage;
};
