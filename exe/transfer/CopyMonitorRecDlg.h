#pragma once
// Copies a collection monitor's record, without its collected data, to a new monitor name in
// the same or another library: one INSERT into the collector's monitor file QUSRSYS/QAZKM<code>M2.
#include "VantrelDlg.h"

class CCopyMonitorRecDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CCopyMonitorRecDlg)
public:
    CCopyMonitorRecDlg(CWnd* parent, const CString& system, const CString& library, const CString& monitor,
                       const CString& code);

    // The monitor folders' copy opens this dialog.
    static void Install();

    // The collector's monitor file in QUSRSYS: "QAZKM" + code + "M2".
    CString MonitorTable() const { return "QAZKM" + m_strMonitorType + "M2"; }
    // The kinds whose monitors have a table: VK, QX and GV; the code is part of its name.
    bool IsCopyableType() const;
    // The copy of the record under the new name and library.
    CString CopyStatement() const;
    // TRUE when the collector's file holds a monitor of the new name in the new library.
    BOOL MonitorExists();

    CString m_strHeading;
    CString m_strLibrary;
    CString m_strMonitor;
    CString m_strMonitorType;
    CString m_strNewLibrary;
    CString m_strNewMonitor;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;

private:
    void Refuse(const CString& text, int control);
};
