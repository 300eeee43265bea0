#pragma once
// The "Wait buckets" page: the wait buckets of a collection's release and, unless the
// analyst asks for the buckets only, the wait enums the collector counts in each, from
// the local user-interface database. Any collection's sheet may add it: it uses only the
// definition's report release and the collection's names.
#include "ColPage.h"
#include "VirtualListCtrl.h"

class CVorskPageEnumMappings : public CColPage
{
    DECLARE_DYNAMIC(CVorskPageEnumMappings)
public:
    static constexpr int kRowLimit = 600;

    explicit CVorskPageEnumMappings(CVantrelQueryDefinition* pDefinition);

    UINT GetTemplateID() const override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnBucketsOnly();

    // The page's statement for the release, with or without the enums.
    static CString BuildStatement(const CString& release, BOOL bucketsOnly);

    int m_bBucketsOnly = 0;
    CString m_strReportVRM;
    CVirtualListCtrl m_list;
    bool m_bListInit = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
