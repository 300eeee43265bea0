#pragma once
// The monitor wizard's basic options: the monitor's name and library, the collectors it runs
// with their definitions, and the collection limits; Next checks them and prepares each
// partition (library, ASP limit data area, the server's ASP check).
#include "MonitorWizStartPage.h"

#include <utility>
#include <vector>

class CMonitorWizData;
class CVantrelRPC;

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
    // The libraries the partition's monitor collects into, each with its collector's
    // component type: the library field on the current system only, else one per chosen kind.
    static std::vector<std::pair<CString, int>> PartitionLibraries(const CMonitorWizData& data,
                                                                  const CString& partition);
    // The collector's chosen definition written to the partition with the monitor's ASP limit as
    // its ASP thresholds (a trace definition the partition holds stays as it is).
    void CopyDefinition(const CString& partition, int componentType);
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
    // False after the server's answer that the library's ASP is over the limit, shown on the
    // ASP limit field, or when the server cannot be asked.
    BOOL CheckASPLimit(CVantrelRPC* session, const CString& partition, const CString& library);
    // One collector's definition commands: its Actions menu, a new or changed definition through
    // its own wizard, and its stored definition's sheet.
    struct Collector;
    static const Collector* FindCollector(const char* code);
    void ShowActions(const char* code);
    void NewDefinition(const char* code);
    void ChangeDefinition(const char* code);
    void ViewDefinition(const char* code, const char* handler);
    CString& DefinitionOf(const char* code);
    void RefillDefinitions(const char* code);
    void OnVKActions() { ShowActions("VK"); }
    void OnQXActions() { ShowActions("QX"); }
    void OnGVActions() { ShowActions("GV"); }
    void OnVKDfnNew() { NewDefinition("VK"); }
    void OnQXDfnNew() { NewDefinition("QX"); }
    void OnGVDfnNew() { NewDefinition("GV"); }
    void OnVKDfnChange() { ChangeDefinition("VK"); }
    void OnQXDfnChange() { ChangeDefinition("QX"); }
    void OnGVDfnChange() { ChangeDefinition("GV"); }
    void OnVKDfnReload() { ReloadSuppliedDefinitions("VK"); }
    void OnQXDfnReload() { ReloadSuppliedDefinitions("QX"); }
    void OnGVDfnReload() { ReloadSuppliedDefinitions("GV"); }
    void OnVKDfnView() { ViewDefinition("VK", "CMonitorWizBasicOptions::OnVKDfnView"); }
    void OnQXDfnView() { ViewDefinition("QX", "CMonitorWizBasicOptions::OnQXDfnView"); }
    void OnGVDfnView() { ViewDefinition("GV", "CMonitorWizBasicOptions::OnGVDfnView"); }
    DECLARE_MESSAGE_MAP()
};
