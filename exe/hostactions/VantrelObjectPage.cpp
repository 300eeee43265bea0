#include "VantrelObjectPage.h"

#include "CDataExchange.h"
#include "HostReceivers.h"

IMPLEMENT_DYNAMIC(CVantrelObjectPage, CAppPropertyPage)

CVantrelObjectPage::CVantrelObjectPage(const CString& system, const CString& library, const CString& object,
                                       const CString& type)
    : CAppPropertyPage(nullptr, 1, system, "CVantrelObjectPage", "Halvos"), m_strLibraryName(library),
      m_strObjectName(object), m_strObjectType(type), m_strPath(PathText(library, object, type))
{
}

CVantrelObjectPage::~CVantrelObjectPage() = default;

CString CVantrelObjectPage::PathText(const CString& library, const CString& object, const CString& type)
{
    CString path = "/QSYS.LIB/";
    if (library != "QSYS")
        path += library + ".LIB/";
    path += object + "." + type;
    path.Remove('*');
    return path;
}

void CVantrelObjectPage::SetYesCell(int row, int column, const CString& value)
{
    m_list.SetItemText(row, column, value == "Y" ? "Yes" : "");
}

CString CVantrelObjectPage::FieldText(const BYTE* text, int length, const hostfmt::Field& field)
{
    return text && static_cast<int>(field.End()) <= length ? ReadText(text, field) : CString();
}

CString CVantrelObjectPage::FieldNumber(const BYTE* raw, int length, const hostfmt::Field& field)
{
    return raw && static_cast<int>(field.End()) <= length ? ReadBinary4AsText(raw, static_cast<int>(field.offset))
                                                          : CString();
}

BOOL CVantrelObjectPage::InitWithList()
{
    const BOOL attached = AttachList();
    CAppPropertyPage::OnInitDialog();
    if (!attached)
        SetError("Dialog resource error.", 0, 0, 0, FALSE, TRUE);
    return attached;
}

void CVantrelObjectPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OBJECT_PATH, m_strPath);
}

BOOL CVantrelObjectPage::AttachList()
{
    if (m_list.GetSafeHwnd())
        return TRUE;
    return GetDlgItem(IDC_OBJECT_ATTRIBUTES) && m_list.SubclassDlgItem(IDC_OBJECT_ATTRIBUTES, this);
}

void CVantrelObjectPage::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dColumns = 19;
    CAppPropertyPage::InitResizeLayout(bFirstPass);
}

void CVantrelObjectPage::PlacePathRow(double right, BOOL bFirstPass)
{
    const double row = m_dCurrentRow;
    if (GetDlgItem(IDC_OBJECT_PATH_LABEL))
        PlaceInRows(IDC_OBJECT_PATH_LABEL, 0, Break(3), row, row + 1, bFirstPass);
    if (GetDlgItem(IDC_OBJECT_PATH))
        PlaceInRows(IDC_OBJECT_PATH, Break(3), right, row, row + 1, bFirstPass);
}

void CVantrelObjectPage::PlacePathAndList(BOOL bFirstPass)
{
    const double row = m_dCurrentRow;
    PlacePathRow(1, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_OBJECT_ATTRIBUTES, 0, (row + 1) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 1, &m_list);
}
