#pragma once
// The job-wait wizard's data with the ASP thresholds and JVM options, and the operations
// on the collector's commands: the add-definition and submitted start commands, a stored
// command read back into the fields, and the definitions stored on the host.
#include "VKWizData.h"

class CVKWizV6Data : public CVKWizData
{
public:
    // A stored definition command has up to 5000 characters: it is fetched whole, not cut at
    // a data manager's usual field size.
    static constexpr const char* kCommandFieldBytes = "5001";

    CVKWizV6Data(CWnd* pOwner, const CString& strSystem, const CString& strLibrary, const CString& strName,
                 BOOL bAddDefinition);
    // Start mode with nothing named: its users set the system and load a definition.
    explicit CVKWizV6Data(CWnd* pOwner);

    void ResetToDefaults() override;
    CString BuildCommand() override;
    CString GetSummary() override;
    CString GetDataOptionsSummary() override;
    BOOL LoadDefinitionByName(const CString& name) override;
    BOOL LoadDefinition(const CString& command, BOOL full) override;
    BOOL SaveDefinition(const CString& name) override;
    BOOL DeleteDefinition(const CString& name) override;
    BOOL LoadDefinitionFromCollection(const CString& library, const CString& member) override;

    // The command a definition of that name stored on the host, "" when none.
    CString ReadStoredCommand(const CString& name);

    BOOL m_bShowAdvancedOptions = FALSE;
    BOOL m_bCollectionASPThreshold = FALSE;
    CString m_strCollectionASPThreshold;
    BOOL m_bSystemASPThreshold = FALSE;
    CString m_strSystemASPThreshold;
    int m_iJavaLevel = 0;
    BOOL m_bJavaEveryN = FALSE;
    CString m_strJavaEveryN;
    BOOL m_bStartAfterAdd = FALSE;

private:
    CString BuildAddCommand();
    CString BuildStartCommand();
    void LoadDataCategories(const CString& value);
    void LoadJobSelection(const CString& command);
};
