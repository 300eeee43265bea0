#pragma once
// The situations page of a collection's properties: every situation of the component and
// release, the maker's merged with the analyst's, with how often each occurs in the
// collection's analysis table on the host. From here situations are added and edited,
// their documents opened, the analyst's changes discarded, and the folder of the user
// situations database chosen.
#include "ColPage.h"
#include "SituationListCtrl.h"

class CVantrelQueryDefinition;

class CVantrelPageSituations : public CColPage
{
    DECLARE_DYNAMIC(CVantrelPageSituations)
public:
    static constexpr UINT kTemplate = 923;
    // Columns of the list.
    enum Column
    {
        kName,
        kColor,
        kChanged,
        kHide,
        kID,
        kTotal,
        kFilter,
        kProblem,
        kResolution,
        kFilterDescription,
        kColumnCount
    };

    explicit CVantrelPageSituations(CVantrelQueryDefinition* pDefinition);
    ~CVantrelPageSituations() override;

    UINT GetTemplateID() const override { return kTemplate; }
    BOOL SaveChanges() override;
    // The sheet's step before its save: the double-click option is stored.
    BOOL PrepareToClose() override { return BeforeSave(); }
    BOOL BeforeSave();
    void InitResizeLayout(BOOL bFirstPass) override;

    void LoadSituations();
    void OnAdd();
    void OnEdit();
    void OnResetSelected();
    // Every situation of the component back to the maker's, asked first.
    void OnReset();
    void OnOpenPDF();
    void OnUseAppDataPath();
    void OnUpdateHostSQL();

    // The count query's table: the system analysis of the member, else the job-wait one.
    static CString CountStatement(const CString& library, const CString& member, BOOL systemCollection);
    // The document of a situation, or empty when the ID is no number above 0.
    static CString DocumentLink(const CString& programFolder, const CString& componentCode, const CString& id);
    // The program-made folder of the user situations database.
    static CString DefaultSituationPath();

    CVantrelQueryDefinition* m_pDefinition;
    CSituationListCtrl m_list;
    CString m_strSituationPath;
    int m_iDoubleClickEdits = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDblClkList(NMHDR* pNotify, LRESULT* pResult);
    LRESULT OnAddMsg(WPARAM, LPARAM);
    LRESULT OnEditMsg(WPARAM, LPARAM);
    LRESULT OnResetSelectedMsg(WPARAM, LPARAM);
    LRESULT OnOpenPDFMsg(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // Stores a non-blank path; the user situations database is found again there.
    BOOL StorePath(CString path);
    void RunEditor(const CString& id, const char* function);
    void ShowChangedButtons(BOOL show);
};
