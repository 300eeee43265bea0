#pragma once
// The environment-variables page of a live job's sheet: the host's system-level variables,
// the job's (from its printed DSPJOB listing read back through SQL), or the two compared.
#include "ActiveJobPageReport.h"
#include "VirtualListCtrl.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

struct CEnvVarEntry
{
    CString m_strSequence; // the variable's line in the job listing; empty for a system one
    CString m_strName;
    CString m_strValue;
    CString m_strCCSID;
};

class CActiveJobPageEnvVars : public CActiveJobPageReport
{
    DECLARE_DYNAMIC(CActiveJobPageEnvVars)
public:
    static constexpr UINT kTemplate = 4757;
    static constexpr UINT kSystemMode = 7427;
    static constexpr UINT kJobMode = 7428;
    static constexpr UINT kCompareMode = 2643;
    static constexpr const char* kSystemStatement =
        "SELECT VAR_NAME, VAR_VALUE, VAR_CCSID FROM QSYS2/ENVIRONMENT_VARIABLE_INFO VARINFO where VAR_TYPE = 'SYSTEM' "
        "ORDER BY VAR_NAME";

    using EntryMap = std::map<CString, CEnvVarEntry>;
    using ListingLine = ReportLine;

    CActiveJobPageEnvVars(const CString& system, const CActiveJobRecord* record);

    BOOL Refresh() override;
    void UpdateControlVisibility() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The command that prints the job's variables.
    static CString DisplayJobCommand(const CString& number, const CString& user, const CString& name);
    // The job's variables from the listing's lines; a line without a quoted value is left out.
    static EntryMap ParseListing(const std::vector<ListingLine>& lines);
    // The comparison's rows (type, name, job value, system value) in name order.
    static std::vector<std::array<CString, 4>> Compare(const EntryMap& system, const EntryMap& job);

    int m_iViewMode = 1;
    CVirtualListCtrl m_list;
    EntryMap m_mapSystem;
    EntryMap m_mapJob;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnModeClicked();
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadVariables(BOOL system, EntryMap& map);
};
