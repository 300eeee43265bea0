#pragma once
// The Frestel collection wizard's data: the options of an nmon and a Pellor advisor
// collection on one or more Pellor partitions, remembered from one wizard to the next, the
// summary and the command lines they give, the checks of each page, and the start of the
// collections over each partition's console.
#include "VantrelWizData.h"

#include <vector>

class CVantrelComponentDoc;

class CFrestelWizData : public CVantrelWizData
{
public:
    static constexpr const char* kPreferencePrefix = "CFrestelWizData_";

    // The system is the one the wizard was started for (may be empty); start mode 0 nmon,
    // 1 the advisor; the document gives the component type (1 without one).
    CFrestelWizData(CWnd* pOwner, const CString& strSystem, int iStartMode, CVantrelComponentDoc* pDoc);
    // Writes the remembered options, whether the wizard finished or was cancelled.
    ~CFrestelWizData() override;

    virtual CString GetSummaryText();
    virtual void LoadOptions();
    void SaveOptions() const;

    // The nmon command for a partition of that connection type ("Pellor", "Linux", ...).
    CString GetNMONCommand(const CString& osType) const;
    CString GetAdvisorCommand() const;
    // The commands run on one partition: its directories made, then the starts.
    std::vector<CString> GetStartCommands(const CString& osType) const;
    // The find scripts run after the start on each partition.
    std::vector<CString> GetFindCommands() const;
    // Installs the scripts where needed and starts the collections on every partition;
    // false stops the wizard's finish.
    BOOL StartCollections();

    // The page checks: "" when the values pass, else the message and the control to focus.
    struct Refusal
    {
        CString text;
        int control = 0;
        bool Refused() const { return !text.IsEmpty(); }
    };
    Refusal CheckCollectChoice() const;
    // The systems typed or selected, split at commas; refused when there are none.
    Refusal TakeSystems(CString text);
    // Reads the duration and interval into seconds and the interval count.
    Refusal CheckBasicOptions();
    Refusal CheckNMONOptions();
    // The duration in seconds by its units; 0 when it is no number.
    double DurationSeconds() const;

    int m_iStartMode = 0;
    int m_iComponentType = 1;
    BOOL m_bCollectAdvisor = FALSE;
    BOOL m_bCollectNMON = FALSE;
    std::vector<CString> m_vecSystems;
    BOOL m_bSystemGiven = FALSE;
    CString m_strDataPath;
    CString m_strDuration;
    int m_iDurationUnits = 0;
    CString m_strIntervalDuration;
    CString m_strMaxIntervals;
    CString m_strDescription;
    int m_iShowAdvanced = 0;
    CString m_strCommand;
    int m_iNameMode = 0;
    CString m_strFileName;
    int m_iProcesses = 2;
    CString m_strCPUFilter;
    int m_iIncludeDiskServiceTimes = 1;
    int m_iIncludeDiskVolumeGroups = 0;
    int m_iUseDiskFilter = 0;
    CString m_strDiskFilter;
    int m_iUseDiskGroups = 0;
    CString m_strDiskGroupsFile;
    int m_iUseUTCTime = 0;
    int m_iIncludeRaw = 0;
    int m_iIncludePaging = 0;
    int m_iIncludeMemPages = 0;
    int m_iIncludeNFS = 0;
    int m_iIncludeNFSv4 = 0;
    int m_iIncludeWLM1 = 0;
    int m_iIncludeWLM2 = 0;
    int m_iIncludeFC = 1;
    int m_iIncludeSEA = 1;
    int m_iIncludeLARGE = 0;
    int m_iIncludeAsyncIO = 0;

private:
    CString ScriptDir() const;
    CString DataDirectory() const;
};
