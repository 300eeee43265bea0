#pragma once
// The base of every page of the job-wait wizard: its data through the sheet, the Finish
// that adds a definition or starts a collection, the run of the built command and the
// test every command handler makes before it runs.
#include "VantrelWizPage.h"

#include <initializer_list>
#include <map>
#include <utility>

class CComboBox;
class CVKWizSheet;
class CVKWizV6Data;

class CVKWizV6Page : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CVKWizV6Page)
public:
    BOOL OnWizardFinish() override;
    BOOL RunWizardCommand();

    CVKWizSheet* GetVKSheet() const;
    CVKWizV6Data* GetVKData() const;
    BOOL IsAddDefinition() const;

protected:
    BOOL OnInitDialog() override;
    // False, after the busy message in the message line and the log, while the page is busy
    // or gone; handler is the qualified name, file the source the log names.
    bool BeginHandler(const char* handler, const char* file);
    // One tip for each control of a row.
    void AddTips(std::initializer_list<std::pair<std::initializer_list<int>, CString>> rows);
    void EnableControl(int id, BOOL enable);
    // The page's message on the control, which takes the focus.
    void ShowError(const CString& text, int control = 0);
    void ShowInformation(const CString& text);
    // The definitions the statement selects (VKDFNNAME, VKDFNCMD) added to the combo and the
    // name-to-command map, through a new query definition and data manager of the page;
    // false when the statement failed.
    bool FillDefinitions(const CString& sql, CComboBox& combo, std::map<CString, CString>& commands);
};
