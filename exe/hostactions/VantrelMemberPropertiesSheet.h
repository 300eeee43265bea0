#pragma once
// "Member Properties" of a report's file member: its General page alone, the member's
// attributes, text and source type.
#include "AppPropertySheet.h"
#include "VantrelMemberPageGen.h"

class CVantrelMemberPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelMemberPropertiesSheet)
public:
    CVantrelMemberPropertiesSheet(const CString& system, const CString& library, const CString& file,
                                  const CString& member, CWnd* parent, CODBCDataManager* manager, int startPage);
    ~CVantrelMemberPropertiesSheet() override;

    // The report folders open their member's properties through this sheet.
    static void Install();
    void AddPages() override;
    // OK: the General page saves its changes first; a refusal keeps the sheet open.
    void ApplyAndClose() override;
    BOOL OnInitDialog() override;
    CString DumpViewInfo();
    // library "/" file "/" member ".MBR Properties", after the system and ": " unless
    // system names are left out.
    static CString WindowText(const CString& system, const CString& library, const CString& file,
                              const CString& member, BOOL excludeSystemNames);

    CString m_strLibraryName;
    CString m_strObjectName;
    CString m_strMemberName;
    CVantrelMemberPageGen m_pageGeneral;
};
