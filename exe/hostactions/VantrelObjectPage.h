#pragma once
// The base of the object properties sheet's pages: the object's system, library, name and
// type, its path in the integrated file system at the top and the page's list.
#include "AppPropertyPage.h"
#include "HostField.h"
#include "ObjectPropertiesIds.h"
#include "VirtualListCtrl.h"

class CVantrelObjectPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelObjectPage)
public:
    CVantrelObjectPage(const CString& system, const CString& library, const CString& object, const CString& type);
    ~CVantrelObjectPage() override;

    // "/QSYS.LIB/" + library + ".LIB/" (none for QSYS) + object + "." + type, every "*"
    // removed; the letters as given.
    static CString PathText(const CString& library, const CString& object, const CString& type);
    // "Yes" for "Y", else empty.
    void SetYesCell(int row, int column, const CString& value);
    // A field of a receiver or list entry of the given length: its text (trailing blanks
    // removed) or its 4-byte number as decimal text; empty when it lies outside.
    static CString FieldText(const BYTE* text, int length, const hostfmt::Field& field);
    static CString FieldNumber(const BYTE* raw, int length, const hostfmt::Field& field);

    void InitResizeLayout(BOOL bFirstPass) override;

    CVirtualListCtrl m_list;
    CString m_strLibraryName;
    CString m_strObjectName;
    CString m_strObjectType;
    CString m_strPath;
    CString m_strExtra1;
    CString m_strExtra2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The list control 2348 bound to m_list once; whether the page has it.
    BOOL AttachList();
    // The list bound first, so that the page's layout places it, then the page's
    // initialisation; FALSE, with the resource error shown, when the template has no list.
    BOOL InitWithList();
    // The path row: label and edit from the left to the given column break (1: the row's end).
    void PlacePathRow(double right, BOOL bFirstPass);
    // The path row across the page and the list from the next row to the bottom.
    void PlacePathAndList(BOOL bFirstPass);
};
