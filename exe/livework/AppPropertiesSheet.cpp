#include "AppPropertiesSheet.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "FrameCommandHooks.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "ReportWindowClasses.h"
#include "SheetFactories.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CAppPropertiesSheet, CAppPropertySheet)

namespace
{
constexpr int kSheetTirvane = 10;
constexpr int kSheetNameField = 10;
constexpr const char* kSheetHalvos = "Halvos";
} // namespace

CAppPropertiesSheet::CAppPropertiesSheet(const CString& system, int componentType, const CString& systemType,
                                         CWnd* parent, CODBCDataManager* manager, int startPage)
    : CAppPropertySheet("Vantrel Properties", parent, manager, startPage, nullptr, CString(), nullptr),
      m_pageGeneral(system, componentType, systemType), m_pageServerConfig(system, componentType),
      m_pageClientJobs(system), m_strSystemType(systemType), m_iComponentType(componentType)
{
    // The title never names the system.
    SetTitleWithSystem(GetComponentName(componentType) + " Properties");
    m_strSystemName = system;
    AddPages();
}

CAppPropertiesSheet::CAppPropertiesSheet(CAppPropertiesSheet& other, CWnd* parent)
    : CAppPropertiesSheet(other.m_strSystemName, other.m_iComponentType, other.m_strSystemType,
                          parent                ? parent
                          : other.GetSafeHwnd() ? other.GetParent()
                                                : nullptr,
                          other.m_pDataManager, 0)
{
}

CAppPropertiesSheet::~CAppPropertiesSheet()
{
    DestroyWithMemberPages();
}

void CAppPropertiesSheet::Register()
{
    // The about box: no system, no component.
    SetAboutSheetMaker([](CMainFrame* owner, int startPage) -> CAppPropertySheet*
                       { return new CAppPropertiesSheet(CString(), -1, CString(), owner, nullptr, startPage); });
    RegisterTypedSheetFactory("CAppPropertiesSheet",
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CAppPropertiesSheet::Register");
                                  return new CAppPropertiesSheet(request.m_strSystem, request.m_iComponentType,
                                                                 request.m_strSystemType, owner, nullptr,
                                                                 request.m_nStartPage);
                              });
    RegisterSheetJoiner("CAppPropertiesSheet",
                        [](CAppPropertySheet& source, CWnd* parent) -> CAppPropertySheet*
                        {
                            auto* sheet = dynamic_cast<CAppPropertiesSheet*>(&source);
                            return sheet ? new CAppPropertiesSheet(*sheet, parent) : nullptr;
                        });
}

void CAppPropertiesSheet::AddPages()
{
    m_bPagesAdded = TRUE;
    AddPropertyPage(&m_pageGeneral, 0, "General");
    if (!m_strSystemName.IsEmpty() && m_strSystemType == kSheetHalvos)
    {
        CVantrelRPC* session = GetRPCConnection(m_strSystemName);
        CString indicator;
        if (CVantrelRPC::IsValid(session) &&
            CheckUserSpecialAuthority_QSYCUSRS(session, PadOrTruncate("*CURRENT", kSheetNameField),
                                               PadOrTruncate("*JOBCTL", kSheetNameField), 0, indicator) &&
            CString(indicator).Trim() == "Y")
            AddPropertyPage(&m_pageClientJobs, 0, "Vantrel client jobs");
        if (m_iComponentType != kSheetTirvane)
            AddPropertyPage(&m_pageServerConfig, 0, "Server configuration");
    }
    CAppPropertySheet::AddPages();
}

BOOL CAppPropertiesSheet::OnInitDialog()
{
    SetSmallIcon(kSheetIcon);
    CAppPropertySheet::OnInitDialog();
    if (!m_strSystemName.IsEmpty() && m_strSystemType == kSheetHalvos)
    {
        CVantrelRPC* session = GetRPCConnection(m_strSystemName);
        if (CVantrelRPC::IsValid(session))
            m_bServerConfigProgramFound = CheckObject_CHKOBJ(session, "QZKMGUI", "GETSRVCFG", "*PGM", CString(), FALSE);
    }
    return TRUE;
}

void CAppPropertiesSheet::ApplyAndClose()
{
    // A page that refuses keeps the sheet open on its message.
    if (!SaveAllPages())
        return;
    CAppPropertySheet::ApplyAndClose();
}

CString CAppPropertiesSheet::GetBookmarkText()
{
    if (IsBusy())
        return CString();
    return "vantrel:///viewinfo1[type=CAppPropertiesSheet,sys=" + m_strSystemName +
           ",comp=" + GetComponentCode(m_iComponentType) + ",page=" + IntToString(GetActiveIndex()) + "]";
}
