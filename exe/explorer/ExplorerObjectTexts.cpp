#include "ExplorerObjectTexts.h"

#include "Quoting.h"

#include <algorithm>
#include <iterator>

namespace
{
struct DeleteCommandRow
{
    const char* type;
    const char* command;
    const char* keyword;
};

const DeleteCommandRow kDeleteCommands[] = {
    {"*PGM", "QSYS/DLTPGM", "PGM"},          {"*SRVPGM", "QSYS/DLTSRVPGM", "SRVPGM"}, {"*MODULE", "QSYS/DLTMOD", "MODULE"},
    {"*PNLGRP", "QSYS/DLTPNLGRP", "PNLGRP"}, {"*CMD", "QSYS/DLTCMD", "CMD"},
};

constexpr size_t kQuestionLines = 10;
} // namespace

namespace ExplorerObjectTexts
{
CString CompiledObjectQuery(const CString& name, const CString& type)
{
    return "SELECT LIB, OBJTYPE FROM TABLE(VAVEROVEVI(" + SqlLiteral(name) + ", " + SqlLiteral(type) +
           ", '*ALL', '')) X ORDER BY LIB";
}

CString DeleteCompiledObjectCommand(const CString& type, const CString& library, const CString& name)
{
    const auto row = std::find_if(std::begin(kDeleteCommands), std::end(kDeleteCommands),
                                  [&](const DeleteCommandRow& r) { return type == r.type; });
    if (row == std::end(kDeleteCommands))
        return CString();
    return CString(row->command) + " " + row->keyword + "(" + ClWord(library) + "/" + ClWord(name) + ")";
}

bool IsSystemLibrary(const CString& library)
{
    return library.Find("QSYS") >= 0;
}

CString DeleteObjectsQuestion(const std::vector<CString>& lines)
{
    CString text;
    text.Format("Delete the following %d objects?\n", static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size() && i < kQuestionLines; ++i)
        text += "\n" + lines[i];
    if (lines.size() > kQuestionLines)
        text += "\n...";
    return text;
}

CString ClearNoun(bool library, int selected)
{
    if (library)
        return selected == 1 ? "library" : "libraries";
    return selected == 1 ? "object" : "objects";
}

CString SaveLibraryCommand(const CString& library, const CString& target)
{
    return "QSYS/SAVLIB LIB(" + ClWord(library) + ") DEV(*SAVF) SAVF(" + ClWord(target) + "/" + ClWord(library) +
           ") TGTRLS(*CURRENT) DTACPR(*LOW) CLEAR(*ALL)";
}
} // namespace ExplorerObjectTexts
