#pragma once
// The base of every page of the start-trace-collection wizard: the collection record the
// sheet owns, the next rule's page found by class name, the page's messages and
// questions, and the Finish that creates the definition and starts the collection.
#include "MonitorWizPage.h"

class CPexWizCollectionData;

class CPexWizCollectionPage : public CMonitorWizPage
{
    DECLARE_DYNAMIC(CPexWizCollectionPage)
public:
    static constexpr const char* kNoData = "Wizard data pointer is NULL";
    static constexpr const char* kNoConnection = "No connection";
    static constexpr const char* kCreateFailed = "Unable to create the PEX definition";
    static constexpr const char* kStartFailed = "Unable to start the PEX collection.";
    static constexpr const char* kEndJobFailed = "Unable to submit the job to automatically end the collection.  You "
                                                 "will need to end this collection manually.";
    static constexpr const char* kPmcoCaption = "PMCO interval size mismatch";

    void SetCollectionData(CPexWizCollectionData* pData) { m_pColData = pData; }
    CPexWizCollectionData* GetCollectionData() const { return m_pColData; }
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;
    // The page of the class when the sheet has it; otherwise the user stays and is told the
    // page is not available yet.
    const CRuntimeClass* PageNamed(const char* className);
    void ShowError(const CString& text, int control = 0);
    BOOL Ask(const CString& question, int control = 0, const CString& caption = CString());
    void SetLimit(int id, int characters);
    void ShowControl(int id, bool show);
    // The finish sequence; FALSE leaves the wizard on the page.
    BOOL StartCollection();

    CPexWizCollectionData* m_pColData = nullptr;
};
