#pragma once
// Links a plan-cache snapshot to one job-wait collection taken on the same system in the
// same period: lists the collections that overlap the snapshot, fills the QRO hashes both
// hold (or lets the analyst pick them), and on OK writes the snapshot's "VK: " comment and
// the collection's one-row link table. The caller then reads the hashes and the collection.
#include "ListBrowseDlg.h"

class CLinkVorskerCollectionDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CLinkVorskerCollectionDlg)
public:
    CLinkVorskerCollectionDlg(const CString& system, const CString& collectedOnSystem, const CString& snapshotName,
                              const CString& snapshotLibrary, const CString& snapshotTable, const CString& start,
                              const CString& end, CWnd* parent);

    // The QRO hash column of the dialog's system's release.
    CString HashColumn();

    CString m_strDescription = "Use this to associate a Vorsker collection with a Plan Cache snapshot.  NOTE: Only "
                               "collections in the Collections Database will appear below.";
    CString m_strCollectedOnSystem;
    CString m_strSnapshotName;
    CString m_strSnapshotLibrary;
    CString m_strSnapshotTable;
    CString m_strStartTime;
    CString m_strEndTime;
    CString m_strQROHashes;
    CString m_strVKLibrary;
    CString m_strVKCollection;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    BOOL RebuildList();
    void OnMatchQROHash();
    void OnBrowseQROHash();
    void OnOK() override;
    void UpdateControls();
    void OnListClick(NMHDR* header, LRESULT* result);
    void OnListChanged(NMHDR* header, LRESULT* result);
    void OnListDoubleClicked() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    DECLARE_MESSAGE_MAP()

private:
    // Exactly one row, and the collection taken from it; else the message.
    bool HasOneCollection();
};
