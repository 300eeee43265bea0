#pragma once
// The base of every page of the trace definition wizard: the definition record the sheet
// owns, the next rule's page found by class name, the page's messages and questions, and
// the Finish that stores the definition on the host.
#include "MonitorWizPage.h"

#include <initializer_list>

class CPexDfnData;

class CPexDfnWizPage : public CMonitorWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizPage)
public:
    static constexpr const char* kIntervalQuestion =
        "CPU interval sample values > 500 ms may not work (depending on hardware.)  Continue anyway?";

    // From this release on the sampling interval may be longer.
    static constexpr int kLongIntervalRelease = 720;
    // Longer intervals are asked about first.
    static constexpr double kQuestionedInterval = 500;

    void SetDefinitionData(CPexDfnData* pData) { m_pDfnData = pData; }
    CPexDfnData* GetDefinitionData() const { return m_pDfnData; }
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;
    // The page of the class when the sheet has it; otherwise the user stays and is told the
    // page is not available yet.
    const CRuntimeClass* PageNamed(const char* className);
    // The message on the control, which takes the focus.
    void ShowError(const CString& text, int control = 0);
    // TRUE when the user answers Yes in the message line.
    BOOL Ask(const CString& question, int control = 0);
    void SetLimit(int id, int characters);
    // The entries of a combo box that has none yet.
    void FillCombo(int id, std::initializer_list<const char*> entries);
    // The name field read, trimmed and upper-cased; FALSE after the text when it is no
    // host object name.
    BOOL TakeName(const char* invalidText);
    // The host's release as a number (730 for 7.3).
    int HostRelease() const;

    CPexDfnData* m_pDfnData = nullptr;
};
