#include "FZCreateCollectionDlg.h"

#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "FolderLib.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MinorIds.h"
#include "NumberText.h"
#include "ModuleTexts.h"
#include "PathTemplates.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFZCreateCollectionDlg, CVantrelDlg)

namespace
{
constexpr const char* kIntro = "Use this interface to create a collection of memory page information for the current "
                               "system.  This will issue a SMBJOB of the WCHMEM command using the parameters "
                               "specified below.";
} // namespace

CFZCreateCollectionDlg::CFZCreateCollectionDlg(const CString& system, const CString& library, CWnd* parent)
    : CVantrelDlg(kTemplate, system, parent, FALSE), m_strLibrary(library)
{
}

BOOL CFZCreateCollectionDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetDlgItemText(IDC_FZ_INTRO, kIntro);
    return result;
}

void CFZCreateCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FZ_NAME, m_strName);
    DDX_Text(pDX, IDC_FZ_LIBRARY, m_strLibrary);
    DDX_Text(pDX, IDC_FZ_DURATION, m_strDuration);
    DDX_Text(pDX, IDC_FZ_INTERVALS, m_strIntervals);
    DDX_Text(pDX, IDC_FZ_PAGES, m_strPages);
    DDX_Text(pDX, IDC_FZ_DESCRIPTION, m_strDescription);
}

void CFZCreateCollectionDlg::Request::Clean()
{
    name.Trim();
    name.MakeUpper();
    library.Trim();
    library.MakeUpper();
    description.TrimRight();
    description.Remove('\'');
}

CFZCreateCollectionDlg::Refusal CFZCreateCollectionDlg::CheckNames(const Request& request)
{
    if (request.description.GetLength() >= 51)
        return {0, "The description is too long.  50 characters or less required."};
    if (!IsValidObjectName(request.name, false))
        return {IDC_FZ_NAME, "Provide a valid collection name before continuing."};
    if (!IsValidObjectName(request.library, false) || IsSystemLibrary(request.library) ||
        IsProductLibrary(request.library))
        return {IDC_FZ_LIBRARY, "Provide a valid name for the collection library before continuing."};
    return {};
}

int CFZCreateCollectionDlg::ReadNumber(const CString& text)
{
    CString digits = text;
    digits.Remove(',');
    digits.Trim();
    return TextToInt(digits);
}

CFZCreateCollectionDlg::Refusal CFZCreateCollectionDlg::CheckNumbers(const Request& request)
{
    const auto outside = [](const CString& text, int most)
    {
        const int value = ReadNumber(text);
        return value < 1 || value > most;
    };
    if (outside(request.intervals, 100000))
        return {IDC_FZ_INTERVALS, "The maximum number of intervals specified is invalid."};
    if (outside(request.duration, 100000))
        return {IDC_FZ_DURATION, "The interval duration specified is invalid."};
    if (outside(request.pages, 1000000))
        return {IDC_FZ_PAGES, "The number of pages specified is invalid."};
    return {};
}

CString CFZCreateCollectionDlg::SubmitCommand(const Request& request)
{
    // The numbers go in as read: a thousands comma would make the host refuse the command.
    return CString("QSYS/SBMJOB CMD(") + g_strServerLib + "/WCHMEM MBR(" + request.name + ") LIB(" + request.library +
           ") INTERVALS(" + IntToString(ReadNumber(request.intervals)) + ") INTDUR(" +
           IntToString(ReadNumber(request.duration)) + ") MAXPAGES(" + IntToString(ReadNumber(request.pages)) +
           ") DESC('" + request.description + "')) JOB(QWCHMEM) ";
}

void CFZCreateCollectionDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    Request request{m_strName, m_strLibrary, m_strDuration, m_strIntervals, m_strPages, m_strDescription};
    request.Clean();
    if (const Refusal refusal = CheckNames(request); refusal.IsRefused())
    {
        ShowRefusal(*this, refusal);
        return;
    }
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return;
    if (!CreateLibrary_CRTLIB(session, request.library, "1", FALSE, this))
        return;
    if (MemberExists(session, request.library, MinorIds::kFzDataFile, request.name))
    {
        const CString question = "Collection " + request.name +
                                 " already exists.  If you create a new collection with the same name the existing "
                                 "one will be overwritten.  Are you sure you wish to overwrite collection " +
                                 request.name + "?";
        const int answer = MsgBox(this, question, MB_YESNO, g_strProductTitle);
        if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
            return;
    }
    if (const Refusal refusal = CheckNumbers(request); refusal.IsRefused())
    {
        ShowRefusal(*this, refusal);
        return;
    }
    if (session->RunCommand(GetSystemName(), SubmitCommand(request)) != 0)
    {
        session->DisplayHostError("Unable to submit request to create the " +
                                      GetComponentName(MinorIds::kFzComponentType) + " collection.",
                                  FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}

void CreateFenzorCollection(CFolder* folder, const CString& system, CWnd* parent)
{
    if (!CFolder::IsValidFolder(folder))
        return;
    // Asking for the release opens the system's connection first.
    GetServerVRMBySystem(system);
    const auto* library = dynamic_cast<CFolderLib*>(folder);
    const CString name =
        library && folder->GetFolderType() == MinorIds::kFzLibraryFolderType ? library->GetLibraryName() : CString();
    CFZCreateCollectionDlg dialog(system, name, parent);
    dialog.DoModal();
}
