#pragma once
// "Wait Bucket Preferences": the wait buckets' colours and patterns and the waits of
// interest, written to the user's workbench database on OK. The job-wait graphs read them
// once a run, so a good OK says that a restart is needed.
#include "AppPropertySheet.h"
#include "VantrelPreferencesPageBuckets1.h"
#include "VantrelPreferencesPageBuckets2.h"

class CVantrelPreferencesBucketsSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelPreferencesBucketsSheet)
public:
    CVantrelPreferencesBucketsSheet(CWnd* parent, int startPage);
    ~CVantrelPreferencesBucketsSheet() override;

    void AddPages() override;
    // A page that cannot write keeps the sheet open; else the restart notice and the close.
    void ApplyAndClose() override;
    // "CVantrelPreferencesBucketsSheet", then "<page=N>*;", each line ended by CR LF.
    CString DumpViewInfo();
    // Back to the shipped values: the user's database is removed, nothing is saved.
    void ResetToDefaults();
    // Answers the main window's command with this sheet.
    static void Install();

    static constexpr const char* kRestartNotice =
        "You must restart the GUI for any Wait Bucket Preference changes to take effect.";

    CVantrelPreferencesPageBuckets1 m_colors;
    CVantrelPreferencesPageBuckets2 m_waits;

protected:
    void OnOK();

    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pParent;
};
