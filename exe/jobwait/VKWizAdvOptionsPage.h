#pragma once
// The base of the job-wait wizard's advanced option pages: a choice of radio buttons in
// up to two groups, an "every Nth interval" value and its row, a working copy of the
// wizard data taken when the page is made and written back only by SaveChanges.
#include "AppPropertyPage.h"

#include <vector>

class CVKWizV6Data;

class CVKWizAdvOptionsPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVKWizAdvOptionsPage)
public:
    static constexpr const char* kNoteText =
        "NOTE: Data is only collected if the job used CPU in the interval or this is the 1st interval and the "
        "\"Collect idle jobs/tasks on 1st interval\" option is used.";
    static constexpr const char* kNHelpText =
        "This is the value for N and is how frequently data should be captured.  It must be between 2 and 1000.";
    static constexpr const char* kRefusalCaption = "N is invalid";
    static constexpr const char* kNText = "The value for N must be between 2 and 1000";

    CVKWizAdvOptionsPage(CVKWizV6Data* data, UINT nTemplate);

    // Not empty and, thousands commas removed, from 2 to 1000.
    static BOOL IsValidN(const CString& text);

    BOOL SaveChanges() override;
    void SyncRadioGroups() override;

    CString m_strNote;
    CString m_strNHelp;
    CString m_strEveryN;
    // The text of the last refusal, empty when the page saved.
    CString m_strRefusal;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The page's own tips, checks, write-back and shown rows.
    virtual void AddTips() = 0;
    // The message and the control of the first failure; TRUE when the values pass.
    virtual BOOL Validate(CString& text, int& control) = 0;
    virtual void StoreValues() = 0;
    // Whether the frequency group and the N row show under the current choices.
    virtual bool ShowsFrequency() const { return false; }
    virtual bool ShowsN() const = 0;
    // The value N becomes "5" when the row shows and this is false.
    virtual bool KeepsN() const;

    void ShowControls(std::initializer_list<int> ids, bool show);
    void TipWithNote(int id, const CString& text);

    CVKWizV6Data* m_pData;
};
