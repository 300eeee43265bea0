#pragma once
// A new name for a host library, collection, member or object. The name must be a host
// name that nothing of its kind bears yet; the opener renames with GetNewName after IDOK.
#include "VantrelDlg.h"

class CVantrelRenameDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelRenameDlg)
public:
    // Type "*LIB", "*COL", "*MBR" or a host object type; an object is looked for in the library.
    CVantrelRenameDlg(const CString& system, const CString& name, const CString& objectType, const CString& library,
                      CWnd* parent);

    // The library and collection folders' rename commands open this dialog over the main window.
    static void Install();

    // The new name trimmed and in upper case.
    CString GetNewName() const;
    // The title for the object type.
    static CString TitleFor(const CString& objectType);

    CString m_strOldName;
    CString m_strNewName;
    CString m_strObjectType;
    CString m_strLibrary;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    // False when no host could be asked; else the refusal of the new name, empty when it may be taken.
    bool Refusal(CString& refusal);
};
