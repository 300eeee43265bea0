#pragma once
// The report definition of disk-collection reports: the shared query definition
// (component 7) with a copy of the collection's wizard record, the choice of disk pools
// for "<<DSASP>>" and the disk-specific title tokens.
#include "QXStrWizData.h"
#include "VantrelQueryDefinition.h"

class CQuexilDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNCREATE(CQuexilDataDefinition)
public:
    static constexpr int kComponentType = 7;

    CQuexilDataDefinition();
    explicit CQuexilDataDefinition(IVantrelWindow* owner);
    CQuexilDataDefinition(IVantrelWindow* owner, const CString& system, const CString& library, const CString& file,
                          const CString& member);
    // Any definition; a disk definition's wizard record comes along, owned by its owner
    // while that window lives.
    explicit CQuexilDataDefinition(CVantrelQueryDefinition* source);
    ~CQuexilDataDefinition() override;

    CQuexilDataDefinition* Clone();
    CVantrelQueryDefinition* CreateNewDefinition() override { return Clone(); }

    BOOL PrepareDefinition() override;
    CString FormatTitle(const CString& format, CVirtualDataManager* manager) override;

    // Every field of the other record.
    void SetWizData(const CQXStrWizData& other);
    CQXStrWizData& WizData() { return m_wizData; }
    const CQXStrWizData& WizData() const { return m_wizData; }

private:
    CQXStrWizData m_wizData;
};
