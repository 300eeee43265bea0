#pragma once
// "Member Properties": the sheet of one source member, its Edit page (for a member with a
// source type) and its General page. Opened modal in save-at-once mode, it saves its
// pages as soon as it is up and closes unless a page refused.
#include "AppPropertySheet.h"
#include "VantrelMbrPageEdit.h"
#include "VantrelMemberPageGen.h"

class CFolderBaseMember;

class CVantrelMbrPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelMbrPropertiesSheet)
public:
    CVantrelMbrPropertiesSheet(const CString& system, const CString& library, const CString& file,
                               const CString& member, const CString& sourceType, int saveAtOnce, CWnd* owner,
                               CODBCDataManager* manager);
    ~CVantrelMbrPropertiesSheet() override;

    // The member folders open their sheets through this class.
    static void Install();
    void AddPages() override;
    // OK: every page saves; a page that refuses keeps the sheet open with its error.
    void ApplyAndClose() override;
    BOOL OnInitDialog() override;

    int m_iSaveAtOnce;
    CVantrelMbrPageEdit m_pageEdit;
    CVantrelMemberPageGen m_pageGeneral;
    CString m_strTitle;
    CString m_strLibraryName;
    CString m_strFileName;
    CString m_strMemberName;
    CString m_strSourceType;
};
