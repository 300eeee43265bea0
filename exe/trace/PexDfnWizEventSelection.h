#pragma once
// The single events a definition records: picked category by category from the host's
// catalogue with a counter (statistics) or a record format (other types), and written
// into the record's per-category selections on Next.
#include "PexDfnWizPage.h"

class CListCtrl;
class CEventInfo;

class CPexDfnWizEventSelection : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizEventSelection)
public:
    static constexpr const char* kNoEventText = "Please select one or more events to add and try again.";
    static constexpr const char* kNoCategoryText = "Please select a category and try again.";
    static constexpr const char* kNoCounterText = "Please select a counter and try again.";
    static constexpr const char* kEmptyText = "Add a value to the list first.";
    static constexpr const char* kPmcoQuestion =
        "You have selected a CPU Interval Sample value on the options page without specifying the PMCO event from "
        "the 'Base Events' category.    Without specifying PMCO events the CPU Interval Sample parameter will be "
        "ignored.  Do you want to include PMCO events in the PEX definition?";
    static constexpr const char* kMiQuestion =
        "You have selected machine instructions without including *MISTR and *MIEND program events.  Doing this "
        "will result in no useable information from the machine instructions you've specified in your definition.  "
        "Do you want to include *MISTR and *MIEND program events in your definition now?";

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;

    CListCtrl* GetAvailableList() const;
    CListCtrl* GetSelectedList() const;
    void FillCategories();
    void FillAvailableEvents();
    void ShowSelectedEvents();
    BOOL IsSameAsListed(const CString& format, const CString& category, const CString& description,
                        const CString& event) const;

protected:
    BOOL OnInitDialog() override;
    void OnAdd();
    void OnRemove();
    void OnRemoveAll();
    void OnCategoryChange();
    DECLARE_MESSAGE_MAP()

private:
    void AppendSelected(const CString& format, const CString& category, const CString& description,
                        const CString& event);
    BOOL m_bStatistics = FALSE;
};
