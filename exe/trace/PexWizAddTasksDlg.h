#pragma once
// The trace wizards' modeless add-tasks dialog: one task name at a time, added to the task
// selection page that owns it. Each wizard's dialog passes its rules.
#include "PexWizJobIds.h"
#include "PexWizTaskTarget.h"
#include "VantrelDlg.h"

class CPexWizAddTasksDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexWizAddTasksDlg)
public:
    static constexpr const char* kFullText = "The maximum number of tasks is selected.  Remove one or more tasks on the "
                                             "task selection window (the previous window) and try again.";
    static constexpr const char* kNameText = "The task name specified is not valid.  Please enter a valid task name "
                                             "less than or equal to 16 characters in length.";
    static constexpr const char* kAllListedText =
        "*ALL tasks is already selected.  To add individual tasks remove the *ALL tasks entry on the previous window "
        "and try again.";
    static constexpr const char* kNoneListedText =
        "*NONE tasks is already selected.  To add individual tasks remove the *NONE tasks entry on the previous "
        "window and try again.";

    CPexWizAddTasksDlg(const PexWizTaskRules& rules, const CString& system, IPexWizTaskTarget* page, CWnd* parent);

    BOOL DoInit() override;
    void OnAddTask();

    CString m_strTaskName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Escape hides the dialog; the name stays for the next opening.
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    const PexWizTaskRules& m_rules;
    IPexWizTaskTarget* m_pPage;
};
