#pragma once
// The machine-interface instructions a trace records when it records a list of them: the
// host's instruction table with a check box per instruction, read once when the page
// first shows.
#include "PexDfnWizPage.h"

class CListCtrl;

class CPexDfnWizMISelection : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizMISelection)
public:
    static constexpr unsigned int kTitle = 5323;
    static constexpr int kCaption = 1770;
    static constexpr int kList = 2348;
    static constexpr const char* kNoneTickedText =
        "Check at least one of the machine instructions in the list and try again.";

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;

    CListCtrl* GetList() const;
    // The host's instructions into the list; FALSE (and an empty list) when the query fails.
    BOOL FillInstructions();

protected:
    BOOL OnInitDialog() override;

private:
    int TickedCount() const;
};
