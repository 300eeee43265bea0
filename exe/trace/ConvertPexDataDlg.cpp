#include "ConvertPexDataDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNAMIC(CConvertPexDataDlg, CVantrelDlg)

CConvertPexDataDlg::CConvertPexDataDlg(CWnd* parent, const CString& library, const CString& collection,
                                       const CString& system, const CString& description)
    : CVantrelDlg(IDD_PEX_CONVERT_DATA, system, parent), m_strSourceLibrary(library), m_strSourceCollection(collection),
      m_strTargetLibrary(library), m_strTargetMember(collection), m_strDescription(description)
{
}

void CConvertPexDataDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PEX_CONVERT_SOURCE, m_strSourceCollection);
    DDX_Text(pDX, IDC_PEX_CONVERT_LIBRARY, m_strTargetLibrary);
    DDX_Text(pDX, IDC_PEX_CONVERT_MEMBER, m_strTargetMember);
    DDX_Text(pDX, IDC_PEX_CONVERT_TEXT, m_strDescription);
    DDX_Text(pDX, IDC_PEX_CONVERT_THREADS, m_strThreads);
}

BOOL CConvertPexDataDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PEX_COLLECTION_SESSION);
    return CVantrelDlg::OnInitDialog();
}

BOOL CConvertPexDataDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    RestoreWindowPosition();
    const CString library = "The library name to create the database files into.  These files are all named QAYPE*.";
    const CString member = "The collection (member) name to use for the database files to create.";
    const CString threads = "The number of threads to use when processing the data.  Specifying a high value will "
                            "speed up processing time, but may impact other work on the system.";
    constexpr int kLibraryLabel = 3573;
    constexpr int kMemberLabel = 3189;
    constexpr int kThreadsLabel = 3649;
    for (const auto& [id, text] : {std::pair{static_cast<int>(IDC_PEX_CONVERT_LIBRARY), library},
                                   {kLibraryLabel, library},
                                   {static_cast<int>(IDC_PEX_CONVERT_MEMBER), member},
                                   {kMemberLabel, member},
                                   {static_cast<int>(IDC_PEX_CONVERT_THREADS), threads},
                                   {kThreadsLabel, threads}})
        AddToolTip(id, text, 0);
    constexpr int kNameLength = 10;
    constexpr int kTextLength = 50;
    for (const auto& [id, length] : {std::pair{IDC_PEX_CONVERT_LIBRARY, kNameLength},
                                     {IDC_PEX_CONVERT_MEMBER, kNameLength},
                                     {IDC_PEX_CONVERT_TEXT, kTextLength},
                                     {IDC_PEX_CONVERT_THREADS, kNameLength}})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->LimitText(length);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CConvertPexDataDlg::Refuse(const CString& text, int control)
{
    ShowMessageBox(GetSafeHwnd(), text, MB_OK, CString(), 0, 0, FALSE);
    if (CWnd* focus = GetDlgItem(control))
        focus->SetFocus();
}

void CConvertPexDataDlg::OnOK()
{
    ResetMessageBar();
    if (IsBusy())
    {
        SetError("Interface already in use.CConvertPexDataDlg::OnOK", 0, 0, 0, FALSE, TRUE);
        VANTREL_LOG("Interface already in use.CConvertPexDataDlg::OnOK", LOG_ERROR, "convertPexDataDlg");
        return;
    }
    {
        CBusyGuard<CVantrelDlg> busy(this, FALSE);
        if (!UpdateData(TRUE))
            return;
        TrimUpper(m_strTargetMember);
        TrimUpper(m_strTargetLibrary);
        if (!IsValidObjectName(m_strTargetMember, false))
        {
            Refuse("Output collection name is invalid", IDC_PEX_CONVERT_MEMBER);
            return;
        }
        if (!IsValidObjectName(m_strTargetLibrary, false))
        {
            Refuse("Library name is invalid", IDC_PEX_CONVERT_LIBRARY);
            return;
        }
        if (!CreateLibrary_CRTLIB(GetRPCConnection(), m_strTargetLibrary, "1", TRUE, this))
            return;
        m_strThreads.TrimRight();
        constexpr int kMostThreads = 256;
        const int threads = TextToInt(m_strThreads);
        const bool digits = !m_strThreads.IsEmpty() && m_strThreads.SpanIncluding("0123456789") == m_strThreads;
        if (!m_strThreads.IsEmpty() && m_strThreads != "*CALC" && (!digits || threads < 1 || threads > kMostThreads))
        {
            Refuse("The number of threads value must be blank/*CALC or between 1 and 256", IDC_PEX_CONVERT_THREADS);
            return;
        }
        m_strDescription.TrimRight();
        constexpr int kTextLength = 50;
        if (m_strDescription.GetLength() > kTextLength)
        {
            Refuse("Description must be 50 characters or less", IDC_PEX_CONVERT_TEXT);
            return;
        }
        UpdateData(FALSE);
    }
    CVantrelDlg::OnOK();
}

CString CConvertPexDataDlg::GetCommand() const
{
    // NBRTHD() is refused by the host: a blank number takes its default.
    const CString threads = m_strThreads.IsEmpty() ? CString() : "NBRTHD(" + m_strThreads + ") ";
    return "QSYS/CRTPEXDTA FROMMGTCOL(" + m_strSourceLibrary + "/" + m_strSourceCollection + ") TOLIB(" +
           m_strTargetLibrary + ") TOMBR(" + m_strTargetMember + ") " + threads + "RPLDTA(*YES) TEXT('" +
           RemoveApostrophes(m_strDescription) + "')";
}
