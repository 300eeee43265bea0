#include "VantrelObjectPageGen.h"

#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "NumberText.h"
#include "ObjectDescriptionTexts.h"
#include "ObjectPropertiesIds.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CVantrelObjectPageGen, CAppPropertyPage)

CVantrelObjectPageGen::CVantrelObjectPageGen(const CString& system, const CString& library, const CString& object,
                                             const CString& type, const CString& description)
    : CAppPropertyPage(nullptr, IDD_OBJECT_PAGE_GENERAL, system, "CVantrelObjectPageGen", "Halvos"),
      m_strLibraryName(library), m_strObjectName(object), m_strObjectType(type),
      m_strPath(PathText(library, object, type)), m_strDescription(description), m_strInitialDescription(description)
{
}

CString CVantrelObjectPageGen::PathText(const CString& library, const CString& object, const CString& type)
{
    CString path = "/QSYS.LIB/";
    if (library != "QSYS")
        path += library + ".LIB/";
    CString kind = type;
    kind.Remove('*');
    return path + object + "." + kind;
}

std::vector<std::pair<CString, CString>> CVantrelObjectPageGen::BuildRows(const ObjectAttributes& a)
{
    std::vector<std::pair<CString, CString>> rows;
    const auto add = [&rows](const char* label, CString value)
    {
        value.TrimRight();
        if (value.IsEmpty())
            return;
        rows.emplace_back(label, value == "-1" ? CString("*NOMAX") : value);
    };
    add("Object", a.name);
    add("Library", a.library);
    add("Type", a.type);
    add("Atrribute", a.attribute);
    add("Owner", a.owner);
    add("------Creation information:------", kSeparator);
    add("Created on", a.created);
    add("Created by", a.creator + " on system " + a.createdOnSystem + " (" + a.creatingRelease + ")");
    add("Object domain", a.domain);
    add("------Change/Usage information:------", kSeparator);
    add("Changed on", a.changed);
    add("------Storage Information------", kSeparator);
    add("Object ASP number", a.asp == "0" ? CString("*SYSBAS") : a.asp);
    add("  Overflowed", a.overflowed);
    if (!a.sourceFile.IsEmpty())
    {
        add("------Service ------", kSeparator);
        add("Source file", a.sourceFile);
        add("Source library", a.sourceLibrary);
        add("Source member", a.sourceMember);
        add("Source file date/time", a.sourceChanged);
    }
    if (!a.lastSaveSize.IsEmpty())
    {
        add("------Save/Restore------", kSeparator);
        add("Saved on", a.saved);
        add("Restored on", a.restored);
        add("Device type", a.device);
        add("Save command", a.command);
        add("Save file", a.saveFile);
        add("Save file library", a.saveFileLibrary);
        add("Save volume", a.volume);
        add("Save label", a.label);
        add("Save sequence number", a.sequence);
        add("Last save size", FormatByteSize(TextToInt64(a.lastSaveSize), true, false, true));
    }
    return rows;
}

CString CVantrelObjectPageGen::ChangeDescriptionCommand(const CString& library, const CString& object,
                                                        const CString& type, const CString& description)
{
    CString text = description;
    text.Replace("'", "''");
    return "QSYS/CHGOBJD OBJ(" + library + "/" + object + ") OBJTYPE(" + type + ") TEXT('" + text +
           "') USECOUNT(*NORESET)";
}

BOOL CVantrelObjectPageGen::OnInitDialog()
{
    const BOOL result = CAppPropertyPage::OnInitDialog();
    if (!GetDlgItem(IDC_OBJECT_DESCRIPTION) || !GetDlgItem(IDC_OBJECT_ATTRIBUTES))
    {
        SetError("Dialog resource error.", 0, 0, 0, FALSE, TRUE);
        return TRUE;
    }
    GetDlgItem(IDC_OBJECT_DESCRIPTION)->SendMessage(EM_LIMITTEXT, kDescriptionLimit, 0);
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_OBJECT_ATTRIBUTES, this))
    {
        m_list.Init(this);
        m_list.AddColumn("Description", LVCFMT_LEFT);
        m_list.AddColumn("Value", LVCFMT_LEFT);
        m_list.EndFill(FALSE);
    }
    return result;
}

void CVantrelObjectPageGen::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OBJECT_PATH, m_strPath);
    DDX_Text(pDX, IDC_OBJECT_DESCRIPTION, m_strDescription);
}

void CVantrelObjectPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_OBJECT_PATH_LABEL, 0, Break(2), row, row + 1, bFirstPass);
    PlaceInRows(IDC_OBJECT_PATH, Break(2), 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_OBJECT_DESCRIPTION_LABEL, 0, Break(2), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_OBJECT_DESCRIPTION, Break(2), 1, row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_OBJECT_ATTRIBUTES, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVantrelObjectPageGen::DoInit()
{
    FillAttributes();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVantrelObjectPageGen::DoInitEnd()
{
    CAppPropertyPage::DoInitEnd();
    // Until the initialisation ends the page's own line shows only wait texts.
    if (!m_strFailure.IsEmpty())
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
    return TRUE;
}

BOOL CVantrelObjectPageGen::Refresh()
{
    return FillAttributes() && CAppPropertyPage::Refresh();
}

BOOL CVantrelObjectPageGen::FillAttributes()
{
    m_strFailure.Empty();
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
    {
        m_strFailure = "No connection";
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    m_list.DeleteAllItems();
    CString qualified = PadOrTruncate(m_strObjectName, 10) + m_strLibraryName;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveObjectDescriptionWithReason(session, qualified.MakeUpper(), m_strObjectType, &text, &raw, m_strFailure))
    {
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
        m_list.EndFill(FALSE);
        UpdateData(FALSE);
        return FALSE;
    }
    m_attributes = ReadObjectAttributes(text, raw);
    m_attributes.name = m_strObjectName;
    m_attributes.library = m_strLibraryName;
    m_attributes.type = m_strObjectType;
    m_strDescription = m_attributes.text;
    for (const auto& [label, value] : BuildRows(m_attributes))
    {
        const int row = m_list.InsertItem(m_list.GetItemCount(), label.GetString());
        m_list.SetItemText(row, 1, value.GetString());
    }
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVantrelObjectPageGen::SaveChanges()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
    m_strDescription.TrimRight();
    if (m_strDescription == m_strInitialDescription)
        return TRUE;
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystemName,
                            ChangeDescriptionCommand(m_strLibraryName, m_strObjectName, m_strObjectType,
                                                     m_strDescription)) == 0)
        return TRUE;
    session->DisplayHostError("Save changes failed", FALSE);
    return FALSE;
}
