#pragma once
// The General page of a disk collection's properties: the run times, size and intervals
// from the collection's run-information member joined with its interval member, the
// collector job with its job log and, while the collection runs, a refresh.
#include "ColPage.h"
#include "VirtualListCtrl.h"

class CQuexilDataDefinition;
class CQXStrWizData;

class CQXColPageGen : public CColPage
{
    DECLARE_DYNAMIC(CQXColPageGen)
public:
    // The host's timestamp of a time that was never set.
    static constexpr const char* kUnsetTimestamp = "2001-01-01-00.00.00.000000";

    CQXColPageGen(CQuexilDataDefinition* pDefinition, CQXStrWizData* pWizData, bool active);
    ~CQXColPageGen() override;

    UINT GetTemplateID() const override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override { return Refresh(); }
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnShowJobLog();
    void OnRefreshPage();

    static CString BuildStatement();
    // "NAME      USER      NUMBER" of the wizard record's job.
    static CString QualifiedJob(const CQXStrWizData& data);

    // The rows the run information gives, in their order, empty values left out.
    struct CRunValues
    {
        CString strStart, strFirstIntervalStart, strEnd, strIntervals, strSizeKB, strDescription;
        CString strFirstInterval, strLastInterval;
    };
    static std::vector<std::pair<CString, CString>> BuildRows(const CRunValues& run, const CQXStrWizData& data);

    CQXStrWizData* m_pWizData;
    bool m_bActive;
    CVirtualListCtrl m_list;

protected:
    DECLARE_MESSAGE_MAP()
};
