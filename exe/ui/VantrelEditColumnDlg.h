#pragma once
// The column options dialog: the analyst's override of how one result column is
// described and drawn everywhere (caption, colours, border, line, pattern, palette,
// widget), saved into the user-defined reports database. Modeless for a report list,
// which loads it with the clicked column and is told when the caption changed; modal
// for one override record, whose Apply reads "OK".
#include "GraphField.h"
#include "VantrelDlg.h"

class CVantrelEditColumnDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelEditColumnDlg)
public:
    static constexpr const char* kBlankDescription = "The description cannot be set to blank.";
    static constexpr const char* kNoUserDatabase = "User-defined reports database not available";

    CVantrelEditColumnDlg(CWnd* pParent, CGraphField* pRecord);
    ~CVantrelEditColumnDlg() override;

    // The window from its template, moved up by 47 % of its full height.
    BOOL CreateModeless();
    // The record's values into the members and controls, for the list's column.
    void LoadRecord(const CGraphField& record, int nColumn);
    // The edited record as Apply saves it, starting from the stored one.
    CGraphField MakeRecord(CGraphField stored) const;
    // The border colour names by code.
    static CString BorderColorName(int code);

    CString m_strName;
    CString m_strDescription;
    int m_iColumn = -1;
    int m_bUseHatchings;
    CWnd* m_pParent;
    CRect m_rcFull;
    CString m_strColor;
    CString m_strBorderColor;
    CString m_strBorderWidth;
    CString m_strLineWidth;
    int m_iLineStyle = 0;
    int m_iAdvanced;
    int m_iBorderColor = 0;
    int m_iPattern = 0;
    CString m_strWidget;
    CString m_strWidgetColor;
    CString m_strPalette;
    int m_iClearCache;
    CGraphField* m_pRecord;
    // The component whose descriptions the record starts from.
    CString m_strComponentCode;

protected:
    DECLARE_MESSAGE_MAP()
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnApply();
    void OnAdvanced();
    void OnPatternChange();
    // The system colour dialog over the column colour and over the widget colour.
    void OnColorChange() { ChooseColorText(m_strColor, 290, "CVantrelEditColumnDlg::OnColorChange"); }
    void OnColorChange3() { ChooseColorText(m_strWidgetColor, 378, "CVantrelEditColumnDlg::OnColorChange3"); }
    void ChooseColorText(CString& strColor, int nLogLine, const char* pszFunction);

private:
    void ApplyDefaults();
    void FillCombos();
    void SizeForAdvanced();
};
