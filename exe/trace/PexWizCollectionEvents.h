#pragma once
// The event groups a trace collection of a supplied type adds: a fixed list of groups
// with check boxes, the ticked ones stored as keywords in the collection record.
#include "PexWizCollectionPage.h"

class CListCtrl;

class CPexWizCollectionEvents : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionEvents)
public:
    static constexpr unsigned int kTitle = 5278;
    static constexpr unsigned int kTemplate = 487;
    static constexpr int kList = 2348;

    struct Group
    {
        const char* description;
        const char* keyword;
    };
    static const Group kGroups[34];

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    void SaveToWizData() override;

    CListCtrl* GetList() const;
    void FillGroups();

protected:
    BOOL OnInitDialog() override;
};
