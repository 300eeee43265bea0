#include "PTFSearch.h"

#include "AppWndLink.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "VantrelInputDlg.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"

#include <cstdlib>

namespace
{
constexpr const char* kPTFSearchSelect =
    "SELECT PTF_IDENTIFIER, PTF_RELEASE_LEVEL, PTF_LOADED_STATUS FROM QSYS2/PTF_INFO WHERE PTF_IDENTIFIER ";

void PTFSearchError(IVantrelWindow* window, const CString& text)
{
    if (IErrorLine* line = window ? window->GetErrorLine() : nullptr)
        line->SetError(text, 0, 0, 0, FALSE, TRUE);
    else
        MsgBox(window, text, MB_OK); // a list view shows it in its frame's message bar
}
} // namespace

PTFSearchStatement BuildPTFSearchStatement(const CString& typed)
{
    PTFSearchStatement statement;
    CString answer = typed;
    for (const char* separator : {"\r\n", "\n", "\r", " ", "\t"})
        answer.Replace(separator, ",");
    statement.m_strAnswer = answer;
    CString condition;
    if (answer.Find('*') < 0)
    {
        for (const CString& identifier : SplitDelimitedString(answer, ','))
        {
            condition += condition.IsEmpty() ? "IN(?" : ", ?";
            statement.m_vecValues.push_back(identifier);
        }
        // An answer of commas alone names no PTF and matches none.
        condition = condition.IsEmpty() ? CString("IN(NULL)") : condition + ")";
    }
    else
    {
        CString pattern = answer;
        pattern.Replace("*", "%");
        condition = "LIKE ?";
        statement.m_vecValues.push_back(pattern);
    }
    statement.m_strSQL = CString(kPTFSearchSelect) + condition + " ORDER BY PTF_IDENTIFIER";
    return statement;
}

void RunPTFSearch(IVantrelWindow* window, const std::vector<CString>& systems, const PTFReleaseLookup& releaseOf)
{
    if (systems.empty())
    {
        PTFSearchError(window, "Nothing selected");
        return;
    }
    const auto release = [&releaseOf](const CString& system)
    { return releaseOf ? releaseOf(system) : GetServerVRMBySystem(system); };
    const CString first = release(systems.front());
    if (systems.size() == 1 && std::atoi(first.GetString()) < 710)
    {
        PTFSearchError(window, "This option is not supported for OS VRM " + first);
        return;
    }
    const CString title = systems.size() == 1
                              ? "PTF Search on " + systems.front()
                              : CString::Formatted("PTF Search on %d systems", static_cast<int>(systems.size()));
    CVantrelInputDlg input(title,
                           "Please specify the PTFs you wish to look for.  Add a single space or new line between each "
                           "PTF (if searching for more than 1).  A PTF name ending in \"*\" searches generically, for "
                           "example SI7*.\r\nNote: This only works on systems running Halvos 7.2 or higher.",
                           "PTFs:", "", nullptr, 0, FALSE, FALSE, 0);
    if (input.DoModal() != IDOK)
        return;
    const PTFSearchStatement statement = BuildPTFSearchStatement(input.m_strValue);
    CWaitCursorOnUIThread wait(window);
    for (const CString& system : systems)
    {
        CVantrelAppWndLink* app = GetAppWnd();
        if (!app)
        {
            PTFSearchError(window, "Unable to create report because a Data Viewer window could not be created");
            return;
        }
        CString user;
        CString password;
        if (!app->CheckConnectionForWindow(window, system, user, password, FALSE, FALSE, -1))
        {
            PTFSearchError(window, system + ": No connection");
            return;
        }
        if (std::atoi(release(system).GetString()) <= 709)
            continue;
        auto* definition = new CVantrelQueryDefinition(system, "", "", "");
        definition->SetSQL(statement.m_strSQL);
        definition->m_vecSQLMarkerValues = statement.m_vecValues;
        definition->SetReportDesc("PTF search on " + statement.m_strAnswer);
        app->CreateReportWindow(definition);
    }
}
