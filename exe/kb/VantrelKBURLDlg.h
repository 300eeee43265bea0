#pragma once
// A link of the knowledge base: a row of QUSRSYS/QAZKMKB1 with a URL and no document id.
// Its folder, owner, URL and description are changed at once on OK.
#include "KBDocumentLink.h"
#include "VantrelDlg.h"

class CVantrelKBURLDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelKBURLDlg)
public:
    static constexpr UINT kTemplate = 4694;
    static constexpr UINT kFolderCombo = 1318;
    static constexpr UINT kOwnerEdit = 1778;
    static constexpr UINT kUrlEdit = 4074;
    static constexpr UINT kDescriptionEdit = 4073;
    static constexpr const char* kBlankUrl = "The URL cannot be blank";
    static constexpr const char* kBlankDescription = "The description field cannot be blank";
    static constexpr const char* kUpdateFailed = "Unable to update QUSRSYS/QAZKMKB1 table. ";

    // The record's field 10 is the row's description, decoded.
    CVantrelKBURLDlg(const CKBDocInfo& info, int mode, CWnd* parent);

    // The update a save runs; the owner's commas become semicolons.
    CString UpdateStatement() const;

    CString m_strFolder;
    CString m_strOwner;
    CString m_strURL;
    CString m_strDescription;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CKBDocInfo m_info;
    CString m_strURLAtOpening;
    int m_iMode;
};
