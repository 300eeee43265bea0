#pragma once
// The job-wait definition's specific selection: rows of jobs, tasks, users, task counts,
// subsystems and pools, 1 to 100 of them, kept in the wizard data on Next and Back.
#include "VKWizV6Page.h"
#include "VirtualListCtrl.h"

#include <array>
#include <set>

class CVantrelDlg;

class CVKWizJobSelection : public CVKWizV6Page
{
    DECLARE_DYNAMIC(CVKWizJobSelection)
public:
    static constexpr int kMostEntries = 100;

    ~CVKWizJobSelection() override;

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;
    void LoadFromData();

    BOOL AddJobEntry(const CString& name, const CString& user, const CString& number);
    BOOL AddTaskEntry(const CString& value);
    BOOL AddUserEntry(const CString& value);
    BOOL AddTaskCountEntry(const CString& value);
    BOOL AddSubsystemEntry(const CString& value);
    BOOL AddPoolEntry(const CString& value);
    int CountEntriesOfType(const CString& typeText) const;
    CListCtrl* GetList() const;
    // The add dialog of a kind once it was first needed; null before.
    CVantrelDlg* GetAddDialog(int type) const;

protected:
    BOOL OnInitDialog() override;
    void OnAdd();
    void OnRemove();
    void OnRemoveAll();
    DECLARE_MESSAGE_MAP()

private:
    BOOL AddEntry(int type, CString value);
    void AppendRow(int type, const CString& typeText, const CString& value);

    std::set<CString> m_keys;
    CVirtualListCtrl m_list;
    std::array<CVantrelDlg*, 6> m_addDialogs{};
};
