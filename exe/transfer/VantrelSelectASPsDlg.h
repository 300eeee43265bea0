#pragma once
// Which ASP of a collection a graph or report over one ASP shows: the ASPs found in the
// collection's disk data in four drop-down lists (the ASP to graph and three to compare
// with it), with the disk types and models found, remembered as preferences.
#include "CComboBox.h"
#include "VantrelDlg.h"

class CVantrelQueryDefinition;

class CVantrelSelectASPsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSelectASPsDlg)
public:
    static constexpr int kLists = 4;
    static constexpr int kMostRows = 100;
    static constexpr const char* kInformation =
        "Indicate below the ASP from this collection that you wish to graph.  If you select multiple ASPs "
        "additional comparison graph(s) will be created.";

    // The caller's definition is not owned; unattended accepts at once.
    CVantrelSelectASPsDlg(CWnd* parent, CVantrelQueryDefinition& definition, bool unattended);

    // The statement that finds the collection's ASPs and the file it reads (empty when the
    // file has no member); an empty statement when the component has none.
    static CString BuildASPStatement(CVantrelQueryDefinition& definition, CString& file, bool& hasMember);

    CString m_strASP[kLists];
    CString m_strDiskTypes;
    CString m_strDiskModels;
    CString m_strAllASPs;
    int m_iDoNotAsk = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    DECLARE_MESSAGE_MAP()

private:
    // Reads the ASPs into the lists, the definition's ASP list and the type and model texts.
    void ReadASPs(const CString& statement, const CString& library, const CString& file, const CString& member);
    CVantrelQueryDefinition& m_definition;
    bool m_bUnattended;
    // The controls hold the found ASPs; before that OK keeps the saved selections.
    bool m_bListsFilled = false;
    CComboBox m_lists[kLists];
};
