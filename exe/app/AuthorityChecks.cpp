// The main window's checks that the signed-on user may run a host collector: the
// *SERVICE special authority or the function usage the collector's server code accepts.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "HostApiWrappers.h"
#include "HostCheckIds.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "VantrelErrorDlg.h"
#include "VantrelRPC.h"

namespace
{
struct AuthorityCheck
{
    CString component;
    const char* function;
    bool adminHint;
    int iconId;
    const char* caller;
};
} // namespace

BOOL CVantrelAppWnd::CheckCollectorAuthorities(CVantrelRPC* session, int collector)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    const AuthorityCheck checks[] = {
        {GetComponentName(7), "QKVD_SERVICE_QUEXIL", false, IDI_QUEXIL_CHECK, "CVantrelAppWnd::CheckQXAuthorities"},
        {"Vorsker", "QKVD_SERVICE_VORSKER", true, IDI_VORSKER_CHECK, "CVantrelAppWnd::CheckVKAuthorities"},
        {"Gavrex", "QKVD_SERVICE_TRACE", true, IDI_GAVREX_CHECK, "CVantrelAppWnd::CheckGVAuthorities"},
    };
    const AuthorityCheck& check = checks[collector];
    CString user = session->m_strUserID;
    if (user.IsEmpty())
    {
        // A session made over the record's signed-on system keeps the record's user.
        CString password;
        ReadSignon(*GetConnectionInfo(session->m_strSystem), user, password);
    }
    user.MakeUpper();
    m_strCurrentUser = user;
    CString special;
    if (CheckUserSpecialAuthority_QSYCUSRS(session, user, PadOrTruncate("*SERVICE", 10), 1, special))
    {
        if (special == "Y" || CheckUserFunctionUsage_QSYCKUFU(session, user, check.function))
            return TRUE;
    }
    const CString message =
        "The user " + user + " lacks the required authorities needed to run " + check.component + ".  \r\n";
    CString details = "*SERVICE special authority or " + CString(check.function) + " function usage for profile " +
                      user + " is required.";
    if (check.adminHint)
        details +=
            "  An administrator may use command ADDZKMUSR in library " + g_strServerLib + " to provide this authority.";
    details += "\r\n\r\n";
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, check.caller);
    CVantrelErrorDlg dialog(message, details, check.iconId, this, session->m_strSystem, CString());
    dialog.DoModal();
    return FALSE;
}

BOOL CVantrelAppWnd::CheckQXAuthorities(CVantrelRPC* session)
{
    return CheckCollectorAuthorities(session, 0);
}

BOOL CVantrelAppWnd::CheckVKAuthorities(CVantrelRPC* session)
{
    return CheckCollectorAuthorities(session, 1);
}

BOOL CVantrelAppWnd::CheckGVAuthorities(CVantrelRPC* session)
{
    return CheckCollectorAuthorities(session, 2);
}
