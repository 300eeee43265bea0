#pragma once
// The monitor wizard's partition list: systems typed, loaded from a text file or kept from
// the last wizard in the data folder's default list, each checked for a connection on Next.
#include "MonitorWizStartPage.h"

class CMonitorWizSystemList : public CMonitorWizStartPage
{
    DECLARE_DYNAMIC(CMonitorWizSystemList)
public:
    static constexpr const char* kDefaultFile = "defaultMonitorSysList.txt";

    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    // The accepted names of a list file's lines.
    static std::vector<CString> ReadNames(const QByteArray& content);
    BOOL LoadList(BOOL defaultFile);
    BOOL SaveList(BOOL defaultFile);
    std::vector<CString> ListedSystems() const;

    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAdd();
    // The system picker's host systems, each added as Add would.
    void OnSelect();
    void OnRemove();
    void OnLoad() { LoadList(FALSE); }
    void OnSave() { SaveList(FALSE); }
    DECLARE_MESSAGE_MAP()

private:
    void AppendSystem(const CString& system);
    CString m_strDataFolder;
};
