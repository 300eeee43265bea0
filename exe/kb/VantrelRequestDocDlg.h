#pragma once
// One change request of the requests host: its file in
// /QKVD/UserData/Vantrel/notes/v_dir/kelvreqs/ and its row in QUSRSYS/QAZKMREQS, with status,
// priority, assignee, build, components, GUI change, new fix, scope and server releases.
#include "VantrelKBDocDlg.h"

class CVantrelRequestDocDlg : public CVantrelKBDocDlg
{
    DECLARE_DYNAMIC(CVantrelRequestDocDlg)
public:
    static constexpr UINT kTemplate = 4690;
    static constexpr UINT kBuildEdit = 1780;
    static constexpr UINT kStatusCombo = 1296;
    static constexpr UINT kPriorityCombo = 1320;
    static constexpr UINT kAssignedEdit = 1781;
    static constexpr UINT kChooseAssigned = 8;
    static constexpr UINT kBuildUp = 4;
    static constexpr UINT kBuildDown = 5;
    static constexpr UINT kServerChange = 6;
    static constexpr UINT kClearServer = 7;
    static constexpr UINT kSendMail = 4857;
    static constexpr UINT kSmallIcon = 4603;
    static constexpr const char* kHostDirectory = "/QKVD/UserData/Vantrel/notes/v_dir/kelvreqs/";
    static constexpr const char* kBlankRequestor = "The requestor field cannot be blank";
    // Components in the order the COMPONENT text names them, then General.
    enum Component { kVorsker, kCollectionServices, kQuexil, kGavrex, kPlanCache, kGeneral };

    CVantrelRequestDocDlg(const CKBDocInfo* info, int mode, CWnd* parent, const CString& defaultStatus = "New");

    CString RowStatement(const CString& detail) const override;
    // The COMPONENT text of the ticked components, "General" when none is.
    CString ComponentText() const;
    // The release cell: "ALL" when all seven are ticked, else the ticked ones joined by ", ".
    CString ReleaseText() const;

    BOOL m_bGuiChange = FALSE;
    BOOL m_bNewFix = FALSE;
    BOOL m_bClientScope = TRUE;
    BOOL m_bServerScope = FALSE;
    // Releases 7.1 to 7.7.
    BOOL m_bReleases[7] = {};
    CString m_strBuild;
    CString m_strStatus;
    CString m_strPriority;
    CString m_strAssigned;

protected:
    BOOL ParseDocumentFields() override;
    CString GetFolderLabel() override { return "Request Type"; }
    CString GetOwnerLabel() override { return "Requestor's Name"; }
    CString GetIFSDirectory() override { return kHostDirectory; }
    CString GetTemplateFileName() override { return "requestDBNewDoc.html"; }
    CString GetLocalSubDirectory() override { return "\\notes\\v_dir\\kelvreqs"; }
    CString TableName() const override { return "QUSRSYS/QAZKMREQS"; }
    CString TitlePrefix() const override { return "Request document "; }
    CString DetailMarker() const override { return "Detail Description</font><br />\n</td><td width=\"528\"><br />"; }
    bool RefusesBlankFields() override;
    void WriteOwnCells() override;
    CString MailText(const KBDocumentText::MailParts& parts) const override;
    bool StaysOpenAfterFailedMail() const override { return false; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChooseAssigned();
    void OnBuildUp() { StepBuild(1); }
    void OnBuildDown() { StepBuild(-1); }
    void OnServerChange();
    void OnClearServer();
    DECLARE_MESSAGE_MAP()

private:
    void StepBuild(int step);
};
