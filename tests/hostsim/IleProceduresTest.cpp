// The procedures a bound compiler finds in a source, without a daemon.
#include "HostIlePrograms.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string> ProcedureTexts(const std::vector<HostIlePrograms::Procedure>& procedures)
{
    std::vector<std::string> texts;
    for (const HostIlePrograms::Procedure& procedure : procedures)
        texts.push_back(procedure.name + (procedure.entryPoint ? " entry" : ""));
    return texts;
}

// A CL module is its one entry procedure; an RPG module adds each exported free-form
// procedure, named as written, and leaves the others and the prototypes out.
TEST(IleProcedures, ABoundCompilerFindsTheEntryAndTheExportedProcedures)
{
    const std::vector<std::string> rpg = {"**free",
                                          "dcl-proc PriceOf export;",
                                          "end-proc;",
                                          "  DCL-PROC Helper;",
                                          "dcl-pr Outside extproc('X');",
                                          "   dcl-proc TaxOf  export ;",
                                          "dcl-proc;"};
    EXPECT_EQ(ProcedureTexts(HostIlePrograms::ProceduresInSource("PRICING", "RPGLE", rpg)),
              (std::vector<std::string>{"PRICING entry", "PriceOf", "TaxOf"}));
    EXPECT_EQ(ProcedureTexts(HostIlePrograms::ProceduresInSource("PRICING", "SQLRPGLE", rpg)).size(), 3u);
    EXPECT_EQ(ProcedureTexts(HostIlePrograms::ProceduresInSource("STARTAPP", "CLLE", {"PGM", "DCL-PROC X EXPORT"})),
              (std::vector<std::string>{"STARTAPP entry"}));
}
} // namespace
