#pragma once
// Describes the smaller copy of a plan-cache snapshot or SQL monitor table that an extract
// makes: target library, table and name, one filter kind with its values (pre-filled from
// the caller's selected rows), and an optional job-wait collection to link. OK checks the
// input, creates the target library and removes an existing target table; the caller then
// reads the fields and the statement of BuildExtractSQL.
#include "PCExtractFields.h"
#include "VantrelDlg.h"

#include <vector>

class CVirtualDataManager;

class CVantrelPCExtractDlg : public CVantrelDlg, public CPCExtractFields
{
    DECLARE_DYNAMIC(CVantrelPCExtractDlg)
public:
    CVantrelPCExtractDlg(CWnd* owner, const CString& system, const CString& collectionSystem,
                         const CString& snapshotName, const CString& sourceLibrary, const CString& sourceFile,
                         const CString& collectionStart, const CString& collectionEnd,
                         const std::vector<int>* selectedRows, CVirtualDataManager* sourceData, BOOL monitor);

    // The lists the selected rows fill (hashes, plan ids, advised tables) and the kind the
    // dialog starts on.
    void PrefillFromRows();
    static int InitialKind(const CPCExtractFields& fields);
    // The refusal of the input that needs no host, with its control; empty text when it passes.
    struct Refusal
    {
        CString text;
        UINT control = 0;
    };
    Refusal CheckInput();

    CString m_strCollectionSystem;
    CString m_strInfoText;
    CString m_strNameLabel;
    CString m_strSnapshotName;
    CString m_strName;
    CString m_strCollectionStart;
    CString m_strCollectionEnd;
    CString m_strLinkLibrary;
    CString m_strLinkCollection;
    CString m_strLinkText;
    const std::vector<int>* m_pSelectedRows = nullptr;
    CVirtualDataManager* m_pSourceData = nullptr;
    BOOL m_bRAZOV = FALSE;
    BOOL m_bDeleteExistingData = FALSE;
    int m_iBrowseKind = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnFilterKind(UINT id);
    // Shows the edit and the browse button of the current kind and the link button.
    void UpdateFilterControls();
    // The values the source holds for the current kind, to replace its list.
    void OnBrowse(UINT id);
    void OnLinkVK();
    DECLARE_MESSAGE_MAP()
};
