#pragma once
// The base of the pages of a database file member's sheets: the member's names, its path,
// source type and text description, which the page reads from the host when it is not
// given, and the changed mark of the page's edits.
#include "AppPropertyPage.h"

class CVantrelMbrPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelMbrPage)
public:
    CVantrelMbrPage(const CString& system, const CString& library, const CString& file, const CString& member,
                    const CString& sourceType, const CString& text, UINT templateId, const CString& className);

    // "/QSYS.LIB/" library ".LIB/" file ".FILE/" member ".MBR", upper case; no library part
    // for QSYS.
    static CString MemberPath(const CString& library, const CString& file, const CString& member);
    virtual CEdit* GetEditCtrl() { return nullptr; }
    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL changed = TRUE) { m_bChanged = changed; }

    CString m_strLibraryName;
    CString m_strFileName;
    CString m_strMemberName;
    CString m_strPath;
    CString m_strSourceType;
    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    // Marked by the pages when what the user typed differs from what they showed.
    BOOL m_bChanged = FALSE;
    // Set while the page moves its members into the controls.
    BOOL m_bFilling = FALSE;
    void ShowMembers();
};
