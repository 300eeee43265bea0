#pragma once
// The situations editor: one situation of a component with its texts, colour, filter and
// the statement that finds it, tried on the collection in a list of hits and saved as
// the analyst's row of the user situations database.
#include "CComboBox.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <memory>
#include <vector>

class CODBCDataManager;
class CVantrelQueryDefinition;

class CVantrelSituationsEditorDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSituationsEditorDlg)
public:
    // An empty ID edits a new situation.
    CVantrelSituationsEditorDlg(const CString& systemName, const CString& library, const CString& collection,
                                const CString& release, int componentType, CWnd* parent, const CString& situationID);
    ~CVantrelSituationsEditorDlg() override;

    void LoadSituation(CString strID);
    // The first failed check of the saved form: its text and control (0 none); empty
    // when the members pass.
    CString CheckSituation(int& control) const;
    // The save of the members as the one user row of their ID and component.
    BOOL SaveSituation();

    CComboBox m_cbExamples;
    std::vector<CString> m_arrExampleSQL;
    CVirtualListCtrl m_lstHits;
    int m_bHide = FALSE;
    std::unique_ptr<CVantrelQueryDefinition> m_pHitsDefinition;
    std::unique_ptr<CODBCDataManager> m_pHitsDataManager;
    CString m_strLibrary, m_strCollection, m_strRelease;
    int m_iComponentType;
    int m_bShowThreads = TRUE;
    CString m_strComponentCode;
    CString m_strID;
    CString m_strName;
    CString m_strKVDDefined = "0";
    CString m_strProblem, m_strResolution;
    CString m_strFilterValue;
    CString m_strFilterDesc;
    CString m_strColor;
    CString m_strSQL;
    CString m_strUserIDRange;

    // The hits statement with the column JTTHREAD naming each hit's task, or its job and thread.
    static CString ThreadsStatement(const CString& sql);

    // The colour the colour button offers; null answers keep the colour (tests set it).
    static void SetColorChooser(std::function<bool(COLORREF& color)> chooser);

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnColorChange();
    void OnExampleChanged();
    void OnShowHits();
    LRESULT OnHitsFinished(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Set while the examples box is filled: its first entry is selected without its SQL.
    bool m_bFillingExamples = false;
    void ShowColorSample();
    void ProposeNewID();
    void LoadExamples();
};
