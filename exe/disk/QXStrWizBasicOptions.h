#pragma once
// The disk-collection wizard's basic options. Definition mode: name, description,
// interval, type, object information and conditions. Start mode: the saved definition,
// the collection's name and library, description, interval and schedule.
#include "QXStrWizPage.h"

class CQXStrWizBasicOptions : public CQXStrWizPage
{
    DECLARE_DYNAMIC(CQXStrWizBasicOptions)
public:
    static constexpr const char* kDefaultDefinition = "QTRC";

    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnSetActive() override;

    // The interval check of Next: empty when it passes.
    static CString CheckInterval(BOOL dynamic, const CString& interval);
    // The definition-name check of definition mode: empty when it passes.
    static CString CheckDefinitionName(const CString& name);

    // Set while a Next runs.
    bool m_bInNext = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateControls();
    void OnSchedule();
    void FillDefinitions();
    LRESULT NextInStartMode(CQXStrWizData& data);
    DECLARE_MESSAGE_MAP()
};
