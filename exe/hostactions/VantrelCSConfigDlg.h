#pragma once
// The host collector's system-wide settings: where its data goes, what it collects and how
// often, when a new cycle starts and how long its objects and files are kept. Read from
// the host on opening; OK writes them back in two change calls, one per settings group.
#include "VantrelDlg.h"

#include <ctime>
#include <vector>

class CVantrelCSConfigDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCSConfigDlg)
public:
    CVantrelCSConfigDlg(const CString& system, CWnd* parent);

    // The tree's configure command opens this dialog.
    static void Install();

    // The settings buffers OK sends: SCAI0100 (100 bytes) and SCAI0200 (16 bytes). The
    // release is the host's, three digits.
    std::vector<BYTE> CollectionBuffer(CVantrelRPC* session, int release) const;
    std::vector<BYTE> FileBuffer() const;

    CString m_strStatus = "Status: Collection Services is not running";
    CString m_strCurrentLibrary;
    CString m_strNextLibrary;
    int m_iProfile = 0;
    CString m_strProfileText;
    int m_iInterval = 4;
    int m_bCreateFiles = TRUE;
    int m_bMoreOften = FALSE;
    int m_bGraphHistory = TRUE;
    int m_bSummaryFiles = FALSE;
    std::time_t m_tmCycleTime = 0;
    int m_iCycleTimeRead = -1; // minutes after midnight as read; -1 when nothing was read
    CString m_strCycleEvery;
    int m_bKeepObjects = FALSE;
    CString m_strObjectHours;
    int m_bKeepFiles = FALSE;
    CString m_strFileDays;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void UpdateControls();
    void OnConfigureSysMon();
    DECLARE_MESSAGE_MAP()

private:
    void ReadSettings();
    // The text on the message line and the focus on the field; FALSE.
    BOOL Refuse(const CString& text, UINT control);
    BOOL Validate(CVantrelRPC* session);
    int CycleMinutes() const;
};
