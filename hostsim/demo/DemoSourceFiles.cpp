#include "DemoSourceFiles.h"

#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"

#include <QtCore/QDateTime>

#include <vector>

namespace
{
struct SourceFileMember
{
    const char* file;
    const char* name;
    const char* type;
    const char* text;
    std::vector<const char*> lines;
};

const std::vector<SourceFileMember>& Members()
{
    static const std::vector<SourceFileMember> members = {
        {"QCLSRC",
         "STARTAPP",
         "CLLE",
         "Start the order application",
         {"             PGM", "             DCL        VAR(&USER) TYPE(*CHAR) LEN(10)",
          "             RTVJOBA    USER(&USER)", "             ADDLIBLE   LIB(USERLIB)",
          "             MONMSG     MSGID(CPF2103)", "             CALL       PGM(USERLIB/ORDERS) PARM(&USER)",
          "             ENDPGM"}},
        {"QRPGLESRC",
         "ORDERS",
         "RPGLE",
         "Order entry",
         {"**free", "ctl-opt dftactgrp(*no) actgrp(*new);", "dcl-f ORDERSD workstn;", "dcl-pi *n;", "  user char(10);",
          "end-pi;", "dow not *in03;", "  exfmt ORDERPNL;", "enddo;", "*inlr = *on;"}},
        {"QRPGLESRC",
         "ORDERSD",
         "DSPF",
         "Order entry display",
         {"     A                                      DSPSIZ(24 80 *DS3)",
          "     A                                      CA03(03 'Exit')", "     A          R ORDERPNL",
          "     A                                  1 30'Order entry'",
          "     A                                 23  2'F3=Exit'"}},
    };
    return members;
}

bool EnsureSourceFile(sqlite3* db, const std::string& library, const std::string& file, std::string& error)
{
    if (HostCatalog::Find(db, library, file, ""))
        return true;
    const std::string table = HostCatalog::TableNameFor(library, file);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!RunDemoStatement(db, "CREATE TABLE " + reference + "(" + HostMembers::SourceFileColumns(92) + ")", {}, error) ||
        !HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, table}, error))
        return false;
    HostCatalog::SetText(db, library, file, "", file == "QCLSRC" ? "CL source" : "RPG source");
    HostMembers::SetMaxMembers(db, library, file, 0);
    // A source file starts without members.
    const auto first = HostMembers::Find(db, library, file, "*FIRST");
    return !first || HostMembers::Remove(db, *first, error);
}
} // namespace

namespace DemoSourceFiles
{
bool Add(sqlite3* db, const std::string& library, int64_t now, std::string& error)
{
    const std::string date = QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyMMdd")).toStdString();
    for (const SourceFileMember& source : Members())
    {
        if (!EnsureSourceFile(db, library, source.file, error))
            return false;
        const auto file = HostCatalog::Find(db, library, source.file, "");
        if (!file || !HostMembers::Add(db, *file, source.name, source.text, error))
            return false;
        const auto member = HostMembers::Find(db, library, source.file, source.name);
        if (!member)
            return false;
        HostMembers::SetSourceType(db, *member, source.type);
        int sequence = 0;
        for (const char* line : source.lines)
        {
            ++sequence;
            if (!RunDemoStatement(db,
                                  "INSERT INTO " + member->SqliteName() + "(SRCSEQ, SRCDAT, SRCDTA) VALUES(" +
                                      std::to_string(sequence) + ".00, " + date + ", ?)",
                                  {line}, error))
                return false;
        }
    }
    return true;
}
} // namespace DemoSourceFiles
