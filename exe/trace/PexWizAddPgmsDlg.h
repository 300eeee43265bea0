#pragma once
// The trace wizards' modeless add-programs dialog, shared by both wizards: one program
// entry (library, program of a type, module, procedure, pane size) composed at a time, the
// four drop-down lists filled from the host on demand, and the entry added to the owning
// page. What the two wizards do differently comes from their rules.
#include "PexWizPgmIds.h"
#include "VantrelDlg.h"

#include <functional>
#include <vector>

class IPexWizProgramTarget;

class CPexWizAddPgmsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexWizAddPgmsDlg)
public:
    static constexpr const char* kBusyText = "Interface already in use.";

    CPexWizAddPgmsDlg(const PexWizPgmRules& rules, const CString& system, IPexWizProgramTarget* page, CWnd* parent);

    BOOL DoInit() override;
    // The six texts into the members and the controls.
    void SetProgramFields(const CString& program, const CString& library, const CString& type, const CString& module,
                          const CString& procedure, const CString& paneSize);

    void OnAdd();
    void OnOK() override;
    void OnLibraryDropDown();
    void OnPgmDropDown();
    void OnModuleDropDown();
    void OnProcedureDropDown();
    void OnLibrarySelChange();
    void OnPgmSelChange();
    void OnModuleSelChange();

    const PexWizPgmRules& Rules() const { return m_rules; }

    CString m_strProgram;
    CString m_strLibrary;
    CString m_strType = "*PGM";
    CString m_strPaneSize = "4";
    CString m_strModule = "*ALL";
    CString m_strProcedure = "*ALL";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Escape hides the dialog as OK does.
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    struct ListedKeys
    {
        CString library;
        CString type;
        CString program;
        CString module;
    };
    // Collection dialog: FALSE (after its text) while another handler runs.
    BOOL CanRun(const char* method);
    // The handler under the busy rules: the collection dialog's busy guard held while it runs.
    void Run(const char* method, const std::function<void()>& handler);
    void AddEntry();
    void FillLibraries();
    void FillPrograms();
    void FillModules();
    void FillProcedures();
    void ShowFailure(const CString& text, int control);
    // The texts as the wizard cleans them: upper case, blanks on the right (collection: on
    // both sides) gone.
    CString Cleaned(CString text) const;
    void ResetList(int id, const char* onlyItem);
    void Fill(int id, const std::vector<CString>& items);
    void AddForDefinition();
    void AddForCollection();

    const PexWizPgmRules& m_rules;
    IPexWizProgramTarget* m_pPage;
    // Each list's own record of the keys it was last filled for: one shared record would let
    // the procedure list's keys stop a module list that was never filled.
    ListedKeys m_lastPrograms;
    ListedKeys m_lastModules;
    ListedKeys m_lastProcedures;
    CString m_strLastLibraryListed;
};
