#include "CompileCommandText.h"

#include "Quoting.h"

#include <algorithm>
#include <iterator>

namespace
{
struct CreateRow
{
    const char* type;
    const char* command;
};
const CreateRow kCreateCommands[] = {
    {"CLP", "CRTCLPGM"},  {"CLLE", "CRTBNDCL"}, {"RPGLE", "CRTBNDRPG"},   {"SQLRPGLE", "CRTSQLRPGI"}, {"C", "CRTBNDC"},
    {"SQLC", "CRTSQLCI"}, {"CPP", "CRTBNDCPP"}, {"SQLCPP", "CRTSQLCPPI"}, {"PNLGRP", "CRTPNLGRP"},    {"CMD", "CRTCMD"},
};

// The values typed in the dialog go in as CL words: none adds a parameter.
CString Qualified(const CString& library, const CString& name)
{
    return ClWord(library) + "/" + ClWord(name);
}

CString SourceOf(const CString& member, const CompileSettings& s)
{
    return " SRCFILE(" + Qualified(s.sourceLibrary, s.sourceFile) + ") SRCMBR(" + ClWord(member) + ") ";
}

CString ProgramStep(const CString& target, const CompileSettings& s)
{
    CString step = "\r\nQSYS/CRTPGM PGM(" + target + ") MODULE(*PGM) DETAIL(*NONE) ALWUPD(*NO) REPLACE(*YES) ";
    if (!s.activationGroup.IsEmpty())
        step += "ACTGRP(" + ClWord(s.activationGroup) + ") ";
    if (!s.storageModel.IsEmpty())
        step += "STGMDL(" + ClWord(s.storageModel) + ") ";
    if (s.owner)
        step += " USRPRF(*OWNER)";
    return step;
}

CString ServiceProgramStep(const CString& target, const CompileSettings& s, const char* afterExport)
{
    return "\r\nQSYS/CRTSRVPGM SRVPGM(" + target + ") MODULE(*SRVPGM) EXPORT(*ALL)" + afterExport +
           "DETAIL(*NONE) ALWUPD(*NO) REPLACE(*YES) " + (s.owner ? "USRPRF(*OWNER)" : "");
}

CString SqlClauses(const CompileSettings& s)
{
    CString clauses;
    if (s.sql && !s.compileOptions.IsEmpty())
        clauses += "COMPILEOPT(" + ClQuotedValue(s.compileOptions) + ") ";
    if (s.sql && !s.option.IsEmpty())
        clauses += "OPTION(" + ClWord(s.option) + ") ";
    return clauses;
}

CString HelpLibrary(const CString& library)
{
    for (const char* server : {"QZKMGUI", "ROVADEZ", "QZKMGV"})
        if (library.Left(static_cast<int>(strlen(server))) == server)
            return server;
    return ClWord(library);
}
} // namespace

CString CreateCommandOf(const CString& sourceType)
{
    const auto row = std::find_if(std::begin(kCreateCommands), std::end(kCreateCommands),
                                  [&](const CreateRow& r) { return sourceType == r.type; });
    return row == std::end(kCreateCommands) ? CString("CRTCLPGM") : CString(row->command);
}

CString CompileCommandText(const CString& type, const CString& library, const CString& member, const CompileSettings& s)
{
    const CString target = Qualified(library, member);
    const CString create = CreateCommandOf(type);
    if (type == "C" && s.module)
    {
        CString text =
            "QSYS/CRTCMOD MODULE(" + target + ")" + SourceOf(member, s) + "OUTPUT(*NONE) REPLACE(*YES) DBGVIEW(*NONE) ";
        if (s.program)
            text += ProgramStep(target, s);
        if (s.serviceProgram)
            text += ServiceProgramStep(target, s, "  ");
        return text;
    }
    if (type == "C")
        return "QSYS/CRTBNDC PGM(" + target + ")" + SourceOf(member, s) +
               "OUTPUT(*NONE) REPLACE(*YES) DBGVIEW(*NONE) " + SqlClauses(s);
    if (type == "SQLRPGLE" || type == "SQLC" || type == "SQLCPP")
    {
        CString text = "QSYS/" + create + " OBJ(" + target + ")" + SourceOf(member, s) +
                       "COMMIT(*NONE) OUTPUT(*NONE) REPLACE(*YES) DBGVIEW(*NONE) " + SqlClauses(s);
        if (type == "SQLCPP")
            return text;
        if (!s.module)
            return text + "OBJTYPE(*PGM)";
        text += "OBJTYPE(*MODULE)";
        if (s.program)
            text += ProgramStep(target, s);
        if (s.serviceProgram)
            text += ServiceProgramStep(target, s, " ");
        return text;
    }
    if (type == "PNLGRP")
        return "QSYS/CRTPNLGRP PNLGRP(" + target + ")" + SourceOf(member, s) + "REPLACE(*YES) ";
    if (type == "CMD")
    {
        CString text = "QSYS/CRTCMD CMD(" + target + ")" + SourceOf(member, s) + "REPLACE(*YES) ";
        if (!s.commandProgram.IsEmpty())
        {
            const int slash = s.commandProgram.Find('/');
            text += "PGM(" +
                    (slash >= 0 ? Qualified(s.commandProgram.Left(slash), s.commandProgram.Mid(slash + 1))
                                : ClWord(s.commandProgram)) +
                    ") ";
        }
        return text + "HLPPNLGRP(" + HelpLibrary(library) + "/" + ClWord(member) + ") HLPID(*CMD)";
    }
    CString text = "QSYS/" + create + " PGM(" + target + ")" + SourceOf(member, s) + "REPLACE(*YES) ";
    if (s.owner)
        text += " USRPRF(*OWNER)";
    if (type == "CLP" || type == "CLLE")
        text += " ALWRTVSRC(*NO)";
    return text;
}
