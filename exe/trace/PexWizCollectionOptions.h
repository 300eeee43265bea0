#pragma once
// The collection wizard's options: the definition collected with, the collection's name,
// library, description, duration, limits, sampling interval and schedule.
#include "PexWizCollectionPage.h"

class CPexWizCollectionOptions : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionOptions)
public:
    static const std::vector<const char*>& ShippedDefinitions();
    static constexpr const char* kScheduleUnavailable = "Scheduling a collection start is not available here.";

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    void SaveToWizData() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL FillDefinitionList();
    void UpdateControls();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // FALSE after the message of the first check that fails.
    BOOL CheckFields();
    void OnDefinitionSource();
    void OnViewDefinition();
    void OnSchedule();
    void OnAdvanced();
    DECLARE_MESSAGE_MAP()
};
