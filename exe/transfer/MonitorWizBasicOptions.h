#pragma once
// The monitor wizard's basic options: the monitor's name and library, the collectors it runs
// with their definitions, and the collection limits; Next checks them and prepares each
// partition (library, ASP limit data area, the server's ASP check).
#include "MonitorWizStartPage.h"

class CMonitorWizBasicOptions : public CMonitorWizStartPage
{
    DECLARE_DYNAMIC(CMonitorWizBasicOptions)
public:
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    BOOL OnSetActive() override;
    // The first refusal of the fields, with the control it points at; empty when they pass.
    CString CheckFields(int& control);
    // The library of a partition for a library field holding "<LPAR>": the partition's name
    // without dots, at most 8 characters.
    static CString ResolveLibrary(const CString& library, const CString& partition);
    BOOL PreparePartition(const CString& partition);
    // The size a GV monitor does not send: noted in the message line for two seconds.
    static constexpr int kDefaultMaxSize = 4096;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateState();
    // The collector's supplied definitions put back on the wizard's system through its
    // server routine, then its definition list read again.
    void ReloadSuppliedDefinitions(const char* code);
    void ShowSizeNote();
    DECLARE_MESSAGE_MAP()
};
