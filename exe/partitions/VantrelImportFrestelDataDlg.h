#pragma once
// Nmon files made into collections of the analysis host: files picked on the PC here, or
// handed in as paths on a partition or in the host's integrated file system. On OK each
// file's transfers into the analysis host's /tmp/ and one call of the host's import
// routine are queued in the remote-command queue, which is started; the queue's status
// view shows the outcome.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CVantrelImportFrestelDataDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelImportFrestelDataDlg)
public:
    CVantrelImportFrestelDataDlg(const CString& system, const CString& sourceKind, const std::vector<CString>* files,
                                 const CString& sourceSystem, CWnd* ownerPane, CWnd* parent, const CString& library);

    // Registers the dialog's typed factory under its class name.
    static void Register();

    CString m_strLibName;
    CString m_strColNamePrefix;
    CString m_strStartIndex = "1";
    CString m_strDescription;
    int m_iOverwrite = 1;
    CString m_strDataFrom;
    CString m_strSourceKind;
    CString m_strSourceSystem;
    bool m_bSourceIsPartition = false;
    CString m_strTargetSystem;
    bool m_bHostAnalysis = false;
    std::vector<CString> m_vecFiles;
    bool m_bFilesGiven = false;
    CString m_strDefaultMapLib;
    CString m_strDefaultMapFile;
    CVirtualListCtrl m_fileList;
    CVirtualListCtrl m_mappingList;

    int GetImportMode() const { return m_nRadioSel[0]; }
    BOOL FillDiskMappingList();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void SyncRadioGroups() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    void OnAddFiles();
    void OnRemoveFiles();
    void OnModeNormal() { SelectMode(0); }
    void OnModeUpdate() { SelectMode(1); }
    void OnModeCombine() { SelectMode(2); }
    void OnListChanged(NMHDR*, LRESULT* result);
    void OnSync() { SyncRadioGroups(); }
    DECLARE_MESSAGE_MAP()

private:
    void SelectMode(int mode);
    // The refusal in the message line, the focus on the control, OK enabled again.
    void Refuse(const CString& text, unsigned control);
    bool IsListed(const CString& path) const;
    CWnd* m_pOwnerPane;
};
