#include "VantrelMbrPage.h"

#include "HostApiWrappers.h"

IMPLEMENT_DYNAMIC(CVantrelMbrPage, CAppPropertyPage)

CVantrelMbrPage::CVantrelMbrPage(const CString& system, const CString& library, const CString& file,
                                 const CString& member, const CString& sourceType, const CString& text,
                                 UINT templateId, const CString& className)
    : CAppPropertyPage(nullptr, templateId, system, className, "Halvos"), m_strLibraryName(library),
      m_strFileName(file), m_strMemberName(member), m_strPath(MemberPath(library, file, member)),
      m_strSourceType(sourceType), m_strText(text)
{
    m_bCreateCancel = TRUE;
}

CString CVantrelMbrPage::MemberPath(const CString& library, const CString& file, const CString& member)
{
    CString path = "/QSYS.LIB/";
    if (library.CompareNoCase("QSYS") != 0)
        path += library + ".LIB/";
    path += file + ".FILE/" + member + ".MBR";
    return path.MakeUpper();
}

BOOL CVantrelMbrPage::OnInitDialog()
{
    CAppPropertyPage::OnInitDialog();
    if (m_strText.IsEmpty())
    {
        MemberInfo info;
        if (CVantrelRPC* session = GetRPCConnection(m_strSystemName);
            session && RetrieveMemberInfo_QZKMGETMD(session, m_strLibraryName, m_strFileName, m_strMemberName, info))
            m_strText = info.m_strText;
    }
    ShowMembers();
    return TRUE;
}

void CVantrelMbrPage::ShowMembers()
{
    m_bFilling = TRUE;
    UpdateData(FALSE);
    m_bFilling = FALSE;
}
