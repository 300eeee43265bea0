#pragma once
// The JVM properties page of a live job's sheet: the JVM's system properties when it started,
// as they are now, or the two compared, from PRTJVMJOB's *INLPROP and *CURPROP reports.
#include "ActiveJobPageReport.h"
#include "VirtualListCtrl.h"

#include <array>
#include <map>
#include <vector>

class CActiveJobPageJVMProps : public CActiveJobPageReport
{
    DECLARE_DYNAMIC(CActiveJobPageJVMProps)
public:
    static constexpr UINT kTemplate = 4756;
    static constexpr const char* kModePreference = "CActiveJobPageJVMProps_m_iMode";

    using PropertyMap = std::map<CString, CString>;

    CActiveJobPageJVMProps(const CString& system, const CActiveJobRecord* record);
    ~CActiveJobPageJVMProps() override;

    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The comparison's rows (type, name, current value, initial value) in name order.
    static std::vector<std::array<CString, 4>> Compare(const PropertyMap& initial, const PropertyMap& current);

    int m_iViewMode = 1;
    CVirtualListCtrl m_list;
    PropertyMap m_mapInitial;
    PropertyMap m_mapCurrent;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnModeClicked();
    DECLARE_MESSAGE_MAP()

private:
    // The option's report merged into the map; FALSE when it cannot be read.
    BOOL LoadProperties(const CString& option, PropertyMap& map);
};
