#include "CompileCommandText.h"

#include "HostNames.h"
#include "Quoting.h"

#include <algorithm>
#include <initializer_list>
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

namespace
{
bool IsCompileName(const CString& name)
{
    return name.GetLength() <= 10 && IsValidObjectName(name, true);
}

bool IsOneOf(const CString& value, std::initializer_list<const char*> values)
{
    CString upper = value;
    upper.MakeUpper();
    return std::any_of(values.begin(), values.end(), [&](const char* v) { return upper == v; });
}

// "*" followed by letters and digits.
bool IsStarWord(const CString& word)
{
    if (word.GetLength() < 2 || word[0] != '*')
        return false;
    for (int i = 1; i < word.GetLength(); ++i)
        if (!word[i].isLetterOrNumber() || word[i].unicode() > 127)
            return false;
    return true;
}
} // namespace

CString CompileInputError(const CompileInput& input)
{
    if (input.members.size() != input.sourceTypes.size())
        return "The members and their source types differ in number: nothing was compiled.";
    for (const CString& member : input.members)
        if (!IsCompileName(member))
            return "Members: \"" + member + "\" is not a valid name.";
    for (const CString& library : input.libraries)
        if (!IsCompileName(library))
            return "Target libraries: \"" + library + "\" is not a valid name.";
    if (input.commandProgramUsed)
    {
        const int slash = input.commandProgram.Find('/');
        if (slash < 0 || !IsCompileName(input.commandProgram.Left(slash)) ||
            !IsCompileName(input.commandProgram.Mid(slash + 1)))
            return "Command processing program: \"" + input.commandProgram + "\" is not LIBRARY/PROGRAM.";
    }
    if (!input.activationGroup.IsEmpty() && !IsCompileName(input.activationGroup) &&
        !IsOneOf(input.activationGroup, {"*ENTMOD", "*NEW", "*CALLER"}))
        return "Activation group: \"" + input.activationGroup + "\" is not a valid name, *ENTMOD, *NEW or *CALLER.";
    if (!input.storageModel.IsEmpty() && !IsOneOf(input.storageModel, {"*SNGLVL", "*TERASPACE", "*INHERIT"}))
        return "Storage model: \"" + input.storageModel + "\" is not *SNGLVL, *TERASPACE or *INHERIT.";
    for (const QString& word : input.option.Q().split(' ', Qt::SkipEmptyParts))
        if (!IsStarWord(CString(word)))
            return "Option: \"" + CString(word) + "\" is not a *value.";
    return CString();
}
