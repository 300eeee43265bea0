#pragma once
// The base of every page of the disk-collection wizard: its record through the sheet, the
// page flow, and the Finish that saves a definition or starts (or schedules) a collection.
#include "MonitorWizPage.h"

class CQXStrWizData;
class CQXStrWizSheet;

class CQXStrWizPage : public CMonitorWizPage
{
    DECLARE_DYNAMIC(CQXStrWizPage)
public:
    static constexpr const char* kDefinitionFile = "QAPYQXDFN";

    BOOL OnWizardFinish() override;
    const CRuntimeClass* GetNextPage() override;
    // The host commands of Finish without a schedule; TRUE when they were taken.
    BOOL RunWizardCommands();

    CQXStrWizSheet* GetQXSheet() const;
    CQXStrWizData* GetData() const;
    BOOL IsDefinitionMode() const;

    // The page after the one of the class in the mode, with or without the advanced options.
    static const CRuntimeClass* NextPageClass(const CRuntimeClass* page, BOOL definitionMode, BOOL showAdvanced);

protected:
    // The text in the page's message line, the focus on the control.
    void ShowError(const CString& text, int control = 0);
    // Yes or No in the page's message bar.
    bool Ask(const CString& text, int control = 0);
    void EnableControl(int id, BOOL enable);
    void ShowControl(int id, BOOL show);
    void LimitText(int id, int characters);
};
