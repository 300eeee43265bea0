#include "VantrelObjectPageIle.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "LogLevels.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelObjectPageIle, CVantrelObjectPage)
IMPLEMENT_DYNAMIC(CVantrelObjectPageModule, CVantrelObjectPageIle)
IMPLEMENT_DYNAMIC(CVantrelObjectPageProgram, CVantrelObjectPageIle)
IMPLEMENT_DYNAMIC(CVantrelObjectPageServiceProgram, CVantrelObjectPageIle)

BEGIN_MESSAGE_MAP(CVantrelObjectPageIle, CVantrelObjectPage)
ON_CBN_SELCHANGE(IDC_ILE_KIND, OnSelectionChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kReceiverSize = 5000;
} // namespace

CVantrelObjectPageIle::CVantrelObjectPageIle(const CString& system, const CString& library, const CString& object,
                                             const CString& type, UINT templateId, const char* className,
                                             const char* sourceFile, std::vector<Kind> kinds, RetrieveCall retrieve,
                                             ListCall list, bool checkConnection)
    : CVantrelObjectPage(system, library, object, type), m_pszClassName(className), m_pszSourceFile(sourceFile),
      m_kinds(std::move(kinds)), m_retrieve(retrieve), m_listCall(list), m_bCheckConnection(checkConnection)
{
    m_nTemplateID = templateId;
}

BOOL CVantrelObjectPageIle::OnInitDialog()
{
    // The box first too, so that the page's layout places it.
    if (GetDlgItem(IDC_ILE_KIND) && !m_comboKinds.GetSafeHwnd())
        m_comboKinds.SubclassDlgItem(IDC_ILE_KIND, this);
    if (!InitWithList())
        return TRUE;
    m_list.Init(this);
    for (const Kind& kind : m_kinds)
        m_comboKinds.AddString(kind.label);
    m_list.EndFill(TRUE);
    return TRUE;
}

void CVantrelObjectPageIle::DoDataExchange(CDataExchange* pDX)
{
    CVantrelObjectPage::DoDataExchange(pDX);
}

void CVantrelObjectPageIle::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelObjectPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlacePathRow(1, bFirstPass);
    if (GetDlgItem(IDC_ILE_KIND))
        PlaceInRows(IDC_ILE_KIND, 0, Break(6), row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_OBJECT_ATTRIBUTES, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVantrelObjectPageIle::DoInit()
{
    if (!CVantrelObjectPage::DoInit())
        return FALSE;
    m_strExtra1 = PadOrTruncate(m_strObjectName, 10) + m_strLibraryName;
    {
        CBusyGuard<CVirtualListCtrl> busy(&m_list, FALSE);
        m_comboKinds.SetCurSel(0);
        Refresh();
        UpdateData(FALSE);
    }
    return TRUE;
}

void CVantrelObjectPageIle::OnSelectionChanged()
{
    if (!IsValid())
        return;
    const CString handler = CString(m_pszClassName) + "::OnSelectionChanged";
    if (IsBusy() || m_list.IsBusy())
    {
        const CString text = "Interface already in use." + handler;
        SetError(text, 0, 0, 0, FALSE, TRUE);
        CVantrelLog::AddToLog(text, LOG_ERROR, m_pszSourceFile, 0, handler.GetString());
        return;
    }
    CBusyGuard<CVantrelObjectPageIle> busy(this, FALSE);
    Refresh();
}

BOOL CVantrelObjectPageIle::Refresh()
{
    if (m_bCheckConnection && !CVantrelRPC::IsValid(GetRPCConnection(m_strSystemName)))
    {
        SetError("No connection", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    m_list.DeleteAllColumns();
    m_list.DeleteAllItems();
    FillKind(m_comboKinds.GetCurSel());
    m_list.EndFill(TRUE);
    return TRUE;
}

void CVantrelObjectPageIle::FillKind(int index)
{
    if (index < 0 || index >= static_cast<int>(m_kinds.size()))
        return;
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!CVantrelRPC::IsValid(session))
        return;
    const CString format = m_kinds[static_cast<size_t>(index)].format;
    if (const ileinfo::InfoFormat* info = ileinfo::FindInfoFormat(format))
        FillRows(session, *info);
    else if (const ileinfo::ListFormat* list = ileinfo::FindListFormat(format))
        FillEntries(session, *list);
}

void CVantrelObjectPageIle::FillRows(CVantrelRPC* session, const ileinfo::InfoFormat& format)
{
    m_list.AddColumn("Description", LVCFMT_LEFT);
    m_list.AddColumn("Value", LVCFMT_LEFT);
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!m_retrieve(session, m_strExtra1, format.name, &text, &raw) || !raw)
        return;
    // Only the bytes the host returned.
    const ileinfo::View receiver{text, raw, std::clamp(ReadBinary4(raw, 0), 0, kReceiverSize)};
    for (const ileinfo::ValueRow& row : ileinfo::ReadRows(format, receiver))
        AddPropertyRow(row.label, row.value, !row.always, FALSE);
    // An OPM program has its general information only, as long as the page lasts.
    if (format.programTypeOffset >= 0 && !ileinfo::IsIleProgram(format, receiver))
        while (m_comboKinds.GetCount() > 1)
            m_comboKinds.DeleteString(1);
}

void CVantrelObjectPageIle::AddEntry(const std::vector<CString>& texts)
{
    if (texts.empty())
        return;
    const int row = m_list.InsertItem(m_list.GetItemCount(), texts[0].GetString());
    for (size_t column = 1; column < texts.size(); ++column)
        m_list.SetItemText(row, static_cast<int>(column), texts[column].GetString());
}

void CVantrelObjectPageIle::FillEntries(CVantrelRPC* session, const ileinfo::ListFormat& format)
{
    for (const ileinfo::Column& column : format.columns)
        m_list.AddColumn(column.heading, LVCFMT_LEFT);
    // One user space a page: made up by the first list call, replaced by every later one.
    if (!m_strExtra2.IsEmpty() && !CreateUserSpace_QUSCRTUS(session, m_strExtra2, "QTEMP"))
        return;
    UserSpaceList list;
    list.m_strSpace = m_strExtra2;
    const BOOL listed = m_listCall(session, list, format.name, m_strExtra1, FALSE);
    if (m_strExtra2.IsEmpty())
        m_strExtra2 = list.m_strSpace;
    if (!listed || list.m_iCount < 1)
        return;
    if (format.varying)
    {
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, list.m_iStart, kModulePiece, &text, &raw))
            return;
        const ileinfo::View piece{text, raw, kModulePiece};
        ileinfo::WalkVaryingEntries(piece, list.m_iCount,
                                    [&](int position, int size) {
                                        AddEntry(ileinfo::ReadEntry(format, piece, position, size, list.m_iStart - 1));
                                    });
    }
    else
    {
        const int size = list.m_iSize;
        const bool read = ileinfo::ReadFixedEntries(
            list.m_iStart, list.m_iCount, size,
            [&](int start, int length, ileinfo::View& chunk)
            {
                BYTE* text = nullptr;
                BYTE* raw = nullptr;
                if (!RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, start, length, &text, &raw))
                    return false;
                chunk = {text, raw, length};
                return true;
            },
            [&](const ileinfo::View& chunk, int base)
            {
                const std::vector<CString> texts = ileinfo::ReadEntry(format, chunk, base, size, 0);
                if (format.emptyFirstEndsChunk && (texts.empty() || texts[0].IsEmpty()))
                    return false;
                AddEntry(texts);
                return true;
            });
        if (!read)
            return;
    }
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
}

CVantrelObjectPageModule::CVantrelObjectPageModule(const CString& system, const CString& library, const CString& object)
    : CVantrelObjectPageIle(system, library, object, "*MODULE", IDD_OBJECT_PAGE_MODULE, "CVantrelObjectPageModule",
                            "VantrelObjectPageModule",
                            {{"General information", "MODI0100"},
                             {"Size information", "MODI0200"},
                             {"Exports", "MODL0100"},
                             {"Imports", "MODL0200"},
                             {"Procedures", "MODL0300"},
                             {"Referenced system objects", "MODL0400"},
                             {"Copyright information", "MODL0500"}},
                            &RetrieveModuleInformation_QBNRMODI, &ListModules_QBNLMODI, true)
{
}

CVantrelObjectPageProgram::CVantrelObjectPageProgram(const CString& system, const CString& library,
                                                     const CString& object)
    : CVantrelObjectPageIle(system, library, object, "*PGM", IDD_OBJECT_PAGE_PROGRAM, "CVantrelObjectPageProgram",
                            "VantrelObjectPageProgram",
                            {{"General information", "PGMI0200"},
                             {"Size information", "PGMI0300"},
                             {"Modules", "PGML0100"},
                             {"Service programs", "PGML0200"},
                             {"Activation group exports", "PGML0300"},
                             {"Activation group imports", "PGML0400"},
                             {"Copyright information", "PGML0500"}},
                            &RetrieveProgramInformation_QCLRPGMI, &ListProgramInformation_QBNLPGMI, true)
{
}

CVantrelObjectPageServiceProgram::CVantrelObjectPageServiceProgram(const CString& system, const CString& library,
                                                                   const CString& object)
    : CVantrelObjectPageIle(system, library, object, "*SRVPGM", IDD_OBJECT_PAGE_SERVICE_PROGRAM,
                            "CVantrelObjectPageServiceProgram", "VantrelObjectPageServiceProgram",
                            {{"General information", "SPGI0100"},
                             {"Size information", "SPGI0200"},
                             {"Modules", "SPGL0100"},
                             {"Service programs", "SPGL0200"},
                             {"Procedure exports", "SPGL0600"},
                             {"Data exports", "SPGL0700"},
                             {"Activation group exports", "SPGL0300"},
                             {"Activation group imports", "SPGL0400"},
                             {"Signatures", "SPGL0800"},
                             {"Copyright information", "SPGL0500"}},
                            &RetrieveServiceProgramInformation_QBNRSPGM, &ListServiceProgramInformation_QBNLSPGM, false)
{
}
