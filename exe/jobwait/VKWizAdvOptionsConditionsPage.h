#pragma once
// The "Conditions file" page of the advanced options sheet: the rule conditions member
// (library and member of QAZKMVKRD) a conditional collection reads, its text and the
// conditional-collection values. Its controls are bound straight to the wizard data;
// Save, Load and Delete act on the host at once.
#include "VKWizAdvOptionsPage.h"

class CComboBox;
class CVantrelRPC;

class CVKWizAdvOptionsConditionsPage : public CVKWizAdvOptionsPage
{
    DECLARE_DYNAMIC(CVKWizAdvOptionsConditionsPage)
public:
    enum
    {
        kUseConditions = 2101,
        kLibraryLabel = 2102,
        kLibrary = 2103,
        kMemberLabel = 2104,
        kMember = 2105,
        kDescriptionLabel = 2106,
        kDescription = 2107,
        kSave = 2108,
        kLoad = 2109,
        kDelete = 2110,
        kHelp = 2111,
        kStatus = 2112,
        kRulesLabel = 2113,
        kRules = 2114,
        kTypeFrame = 2115,
        kType0 = 2116,
        kType1 = 2117,
        kType2 = 2118,
        kTimeoutLabel = 2119,
        kTimeoutKind = 2120,
        kTimeout = 2121,
        kOccurrencesLabel = 2122,
        kOccurrences = 2123,
        kHistoryLabel = 2124,
        kHistory = 2125,
        kExitProgram = 2126,
        kExitProgramLabel = 2127,
        kExitProgramName = 2128,
        kExitDataLabel = 2129,
        kExitData = 2130
    };

    explicit CVKWizAdvOptionsConditionsPage(CVKWizV6Data* data);

    BOOL SaveChanges() override;
    BOOL DoInit() override;

    // Each TRUE when the flow ran to its end (the status says how it went).
    BOOL SaveConditions();
    BOOL LoadConditions();
    BOOL DeleteConditions();

    // The result of the last load, save or delete.
    CString m_strStatus;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void AddTips() override;
    BOOL Validate(CString&, int&) override { return TRUE; }
    void StoreValues() override {}
    bool ShowsN() const override { return false; }

private:
    void RefreshControls();
    void FillLibraries();
    void FillMembers();
    void RefreshDescription();
    // The first steps of Save, Load and Delete: the controls read, the library's name
    // checked; the connection, null when a step fails.
    CVantrelRPC* HostForAction();
    CVantrelRPC* Connection();
    void Report(const CString& text, const CString& caption);

    BOOL m_bLibrariesFilled = FALSE;
};
