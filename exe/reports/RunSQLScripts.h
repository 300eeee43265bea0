#pragma once
// Opens SQL in the client-access product's Run SQL Scripts tool, connected to the same host:
// the statements go into a script file in the temporary folder and the tool is started for
// it, through the newer client package's launcher when it is registered, else through the
// older package's program.
#include "CString.h"

#include <vector>

class IVantrelWindow;

class CRunSQLScripts
{
public:
    CRunSQLScripts(IVantrelWindow* owner, const CString& systemName, const CString& sql);

    // TRUE when the tool started, and after the older package's program failed to start
    // (its message is shown); FALSE otherwise, with the reason shown.
    bool Launch();

    // The script file every launch writes.
    static CString ScriptPath();
    // The launcher's program and arguments from its registered open command, the quoted
    // placeholder replaced by the Run SQL Scripts selector; the program is empty when the
    // command names none.
    static std::vector<CString> LauncherArguments(const CString& openCommand, const CString& system,
                                                  const CString& script);

private:
    bool WriteScript(const CString& path);
    void Inform(const CString& text);

    IVantrelWindow* m_pOwner;
    CString m_strSystemName;
    CString m_strSQL;
};
