#include "SpoolFileEditView.h"

#include "CCreateContext.h"
#include "ControlMessages.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ListCommandIds.h"
#include "ScsTextDecoder.h"
#include "SystemFormats.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelProgressWnd.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <vector>

namespace
{
namespace spla = hostfmt::SPLA0200;
namespace spfr = hostfmt::SPFR0300;

constexpr const char* kCaption = "KVD Vantrel for Halvos";
} // namespace

IMPLEMENT_DYNCREATE(CSpoolFileEditView, CEditView)

BEGIN_MESSAGE_MAP(CSpoolFileEditView, CEditView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_COMMAND(ID_LIST_CHOOSE_FONT, OnChooseFont)
ON_COMMAND(ID_LIST_CHOOSE_FONT_ALT, OnChooseFont)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarText)
END_MESSAGE_MAP()

CSpoolFileEditView::CSpoolFileEditView() = default;

// The spooled-file document lives as long as its views.
CSpoolFileEditView::~CSpoolFileEditView()
{
    if (CDocument* document = m_pDocument)
    {
        document->RemoveView(this);
        if (!document->GetFirstViewPosition())
            delete document;
    }
}

void CSpoolFileEditView::Install()
{
    AfxClassInit(RUNTIME_CLASS(CSpoolFileDefinition));
    AfxClassInit(RUNTIME_CLASS(CSpoolFileEditView));
}

void CSpoolFileEditView::ApplyFixedFont()
{
    if (CVantrelPreferences::GetInt("OverrideFont", 0) == 0 || !GetEditCtrl().GetSafeHwnd())
        return;
    GetEditCtrl().SetFont(CVantrelPreferences::GetFixedFont(), TRUE);
    GetEditCtrl().Invalidate();
}

BOOL CSpoolFileEditView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= ES_READONLY;
    return CEditView::PreCreateWindow(cs);
}

int CSpoolFileEditView::OnCreate(LPCREATESTRUCT create)
{
    if (CEditView::OnCreate(create) == -1 || !OnCreateHelper(nullptr, this))
        return -1;
    ApplyFixedFont();
    GetEditCtrl().SetReadOnly(TRUE);
    // The document joins the view after creation; the creation context already names it.
    auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
    auto* definition = dynamic_cast<CSpoolFileDefinition*>(context ? context->m_pCurrentDoc : m_pDocument);
    if (!definition)
        return -1;
    m_strSystemName = definition->GetSystemName();
    m_strJob = definition->GetJob();
    m_strFileName = definition->GetFileName();
    m_iFileNumber = definition->GetFileNumber();

    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session)
        return -1;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveSpooledFileAttributes_QUSRSPLA(session, m_strJob, m_strFileName, m_iFileNumber, &text, &raw))
    {
        m_bFailed = TRUE;
        return 0;
    }
    m_strDeviceType = ReadText(text, spla::PrinterDeviceType);
    m_iReads = ReadBinary4(raw, static_cast<int>(spla::BufferCount.offset)) / kBuffersPerRead + 1;

    m_pProgress = std::make_unique<CVantrelProgressWnd>(this);
    m_pProgress->SetRange(0, m_iReads);
    m_pProgress->SetText("Retrieving spool file...");
    m_pProgress->ShowWindow(SW_SHOW);
    if (!OpenSpooledFile_QSPOPNSP(session, m_strJob, m_strFileName, m_iFileNumber, kBuffersPerRead, m_iHandle))
        m_iHandle = 0;
    LoadSpooledFileText(session);
    return 0;
}

void CSpoolFileEditView::ShowText(const CString& text)
{
    GetEditCtrl().SetText(text);
    if (m_pProgress && m_pProgress->GetSafeHwnd())
        m_pProgress->ShowWindow(SW_HIDE);
}

void CSpoolFileEditView::LoadSpooledFileText(CVantrelRPC* session)
{
    // Without an open file every read would fail again: the open's failure has been shown.
    if (m_bFailed || !CVantrelRPC::IsValid(session) || m_iHandle == 0)
    {
        ShowText(CString());
        return;
    }
    CWaitCursorOnUIThread wait(this);
    const HWND self = GetSafeHwnd();
    bool cancelled = false;
    const CScsTextDecoder::KeepGoing keepGoing = [&]
    {
        if (m_pProgress)
            m_pProgress->PumpMessages();
        cancelled = !IsWindow(self) || (m_pProgress && m_pProgress->IsCancelled());
        return !cancelled;
    };
    CScsTextDecoder decoder;
    UserSpaceList space;
    for (int read = 0; read < m_iReads && !cancelled; ++read)
    {
        if (m_pProgress)
            m_pProgress->StepIt();
        if (!keepGoing())
            break;
        if (!GetSpooledFileData_QSPGETSP(session, space, m_iHandle, -1))
            break;
        BYTE* header = nullptr;
        if (!RetrieveUserSpace_QUSRTVUS(session, space.m_strSpace, 1, static_cast<int>(spfr::kHeaderSize), nullptr,
                                        &header))
            break;
        const int offset = ReadBinary4(header, static_cast<int>(spfr::PrintDataOffset.offset));
        const int length = ReadBinary4(header, static_cast<int>(spfr::PrintDataSize.offset));
        if (m_strDeviceType != "*SCS")
        {
            MsgBox(this, "Print device type " + m_strDeviceType + " not yet supported.", MB_OK | MB_ICONINFORMATION,
                   kCaption);
            if (m_pProgress && m_pProgress->GetSafeHwnd())
                m_pProgress->ShowWindow(SW_HIDE);
            return;
        }
        if (length < 1)
            continue;
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveUserSpace_QUSRTVUS(session, space.m_strSpace, offset + 1, length, &text, &raw) || !text || !raw)
            break;
        // The views belong to the session's next call: the decoder copies them before it
        // lets messages through.
        decoder.Feed(raw, text, length, keepGoing);
    }
    if (!IsWindow(self))
        return;
    if (cancelled)
    {
        ShowText(decoder.GetText());
        MsgBox(this, "Retrieve of spool file canceled.  The entire spool file was not retrieved.",
               MB_OK | MB_ICONINFORMATION, kCaption);
        return;
    }
    decoder.Finish();
    ShowText(decoder.TakeText());
}

void CSpoolFileEditView::OnDestroy()
{
    if (m_iHandle != 0)
    {
        CString error;
        if (CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0))
            CloseSpooledFile_QSPCLOSP(session, m_iHandle);
        m_iHandle = 0;
    }
    m_pProgress.reset();
    CEditView::OnDestroy();
}

void CSpoolFileEditView::OnChooseFont()
{
    CVantrelPreferences::ChooseFixedFont(this);
    ApplyFixedFont();
}
