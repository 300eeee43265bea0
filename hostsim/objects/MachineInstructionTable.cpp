#include "MachineInstructionTable.h"

#include "DemoData.h"
#include "HostMembers.h"
#include "HostSql.h"

namespace
{
struct Instruction
{
    int index;
    const char* shortName;
    const char* longName;
};

// As the library ships them; index 0 and the reserved slots are no instructions a trace
// can name.
const Instruction kInstructions[] = {
    {1, "*ACTBPGM", "Activate bound program"},
    {2, "*ACTPG", "Activate program"},
    {3, "*CALLX", "Call external"},
    {4, "*CRTS", "Create space"},
    {5, "*DESS", "Destroy space"},
    {6, "*MATPG", "Materialize program"},
    {7, "*RSLVSP", "Resolve system pointer"},
    {8, "*CRTMTX", "Create pointer-based mutex"},
    {9, "*DESMTX", "Destroy pointer-based mutex"},
    {10, "*LOCKMTX", "Lock pointer-based mutex"},
    {0, "*ZERO0", "Unused slot"},
    {11, "*UNLKMTX", "Unlock pointer-based mutex"},
    {12, "*MATMTX", "Materialize mutex"},
    {13, "*CRTINX", "Create independent index"},
    {14, "*DESINX", "Destroy independent index"},
    {15, "*FNDINXEN", "Find independent index entry"},
    {16, "*INSINXEN", "Insert independent index entry"},
    {17, "*RMVINXEN", "Remove independent index entry"},
    {18, "*MATINXAT", "Materialize independent index attributes"},
    {19, "*MODINX", "Modify independent index"},
    {20, "*CRTQ", "Create queue"},
    {21, "*DESQ", "Destroy queue"},
    {22, "*ENQ", "Enqueue"},
    {23, "*DEQ", "Dequeue"},
    {24, "*MATQAT", "Materialize queue attributes"},
    {25, "*MATQMSG", "Materialize queue messages"},
    {26, "*CRTPG", "Create program"},
    {27, "*DESPG", "Destroy program"},
    {28, "*DEACTPG", "Deactivate program"},
    {29, "*MATBPGM", "Materialize bound program"},
    {30, "*MATPGMNM", "Materialize program name"},
    {31, "*MATACTAT", "Materialize activation attributes"},
    {32, "*MATACTEX", "Materialize activation export"},
    {33, "*MATAGPAT", "Materialize activation group attributes"},
    {34, "*DESACTGP", "Destroy activation group"},
    {35, "*LOCK", "Lock object"},
    {36, "*UNLOCK", "Unlock object"},
    {37, "*LOCKSL", "Lock space location"},
    {38, "*UNLOCKSL", "Unlock space location"},
    {39, "*LOCKTSL", "Lock teraspace storage location"},
    {40, "*UNLCKTSL", "Unlock teraspace storage location"},
    {41, "*RESERVED", "Reserved for the machine"},
    {42, "*MATAL", "Materialize allocated object locks"},
    {43, "*MATOBJLK", "Materialize object locks"},
    {44, "*MATSELLK", "Materialize selected locks"},
    {45, "*MATPRLK", "Materialize process locks"},
    {46, "*MATPRMTX", "Materialize process mutexes"},
    {47, "*XFRLOCK", "Transfer object lock"},
    {48, "*SETACST", "Set access state"},
    {49, "*MATAU", "Materialize authority"},
    {50, "*MATAUL", "Materialize authority list"},
    {51, "*MATAUOBJ", "Materialize authorized objects"},
    {52, "*MATAUU", "Materialize authorized users"},
    {53, "*GRTAUT", "Grant authority"},
    {54, "*RVKAUT", "Revoke authority"},
    {55, "*TESTAU", "Test authority"},
    {56, "*TESTEAU", "Test extended authorities"},
    {57, "*CRTAUL", "Create authority list"},
    {58, "*DESAUL", "Destroy authority list"},
    {59, "*CRTUP", "Create user profile"},
    {60, "*DESUP", "Destroy user profile"},
    {61, "*MODUP", "Modify user profile"},
    {62, "*MATUP", "Materialize user profile"},
    {63, "*MATRMD", "Materialize resource management data"},
    {64, "*MATMATR", "Materialize machine attributes"},
    {65, "*MATMDATA", "Materialize machine data"},
    {66, "*MATTODAT", "Materialize time of day attributes"},
    {67, "*MATPRATR", "Materialize process attributes"},
    {68, "*MATPRECL", "Materialize process record locks"},
    {69, "*MATINVS", "Materialize invocation stack"},
    {70, "*MATINVE", "Materialize invocation entry"},
    {71, "*MATINVAT", "Materialize invocation attributes"},
    {72, "*RESERVED2", "Reserved for the machine"},
    {73, "*MODINVAU", "Modify invocation authority attributes"},
    {74, "*SETIEXIT", "Set invocation exit"},
    {75, "*CLRIEXIT", "Clear invocation exit"},
    {76, "*SIGEX", "Signal exception"},
    {77, "*RETEX", "Return from exception"},
    {78, "*MODEXCPD", "Modify exception description"},
    {79, "*MATEXCPD", "Materialize exception description"},
    {80, "*WAITTIME", "Wait on time"},
    {81, "*MODASA", "Modify automatic storage allocation"},
    {82, "*CRTHS", "Create heap space"},
    {83, "*DESHS", "Destroy heap space"},
    {84, "*ALCHSS", "Allocate heap space storage"},
    {85, "*FREHSS", "Free heap space storage"},
    {86, "*REALCHSS", "Reallocate heap space storage"},
    {87, "*MATHSAT", "Materialize heap space attributes"},
    {88, "*SETHSSMK", "Set heap space storage mark"},
    {89, "*FREHSSMK", "Free heap space storage from mark"},
    {90, "*MATPTR", "Materialize pointer"},
    {91, "*MATPTRIF", "Materialize pointer information"},
    {92, "*MATPTRL", "Materialize pointer locations"},
    {93, "*MATSOBJ", "Materialize system object"},
    {94, "*MATS", "Materialize space attributes"},
    {95, "*MODS", "Modify space attributes"},
    {96, "*MATCTX", "Materialize context"},
    {97, "*CRTCTX", "Create context"},
    {0, "*INVALID", "Not an instruction"},
    {98, "*DESCTX", "Destroy context"},
    {99, "*RENAME", "Rename object"},
    {100, "*MODOBJ", "Modify object attributes"},
    {101, "*ENSOBJ", "Ensure object"},
    {102, "*CPRDATA", "Compress data"},
    {103, "*DCPDATA", "Decompress data"},
    {104, "*CIPHER", "Cipher"},
    {105, "*GENUUID", "Generate universal unique identifier"},
    {106, "*RETTHCNT", "Retrieve thread count"},
    {107, "*RINZSTAT", "Reinitialize static storage"},
    {108, "*CRTJP", "Create journal port"},
    {109, "*DESJP", "Destroy journal port"},
    {110, "*MATJPAT", "Materialize journal port attributes"},
    {111, "*MATJSAT", "Materialize journal space attributes"},
    {112, "*APYJCHG", "Apply journaled changes"},
    {113, "*RESERVED3", "Reserved for the machine"},
    {114, "*JRNLD", "Journal data"},
    {115, "*CRTDS", "Create data space"},
    {116, "*DESDS", "Destroy data space"},
    {117, "*MATDRECL", "Materialize data space record locks"},
    {118, "*CRTCRS", "Create cursor"},
};
static_assert(sizeof kInstructions / sizeof kInstructions[0] == MachineInstructionTable::kRows);
} // namespace

namespace MachineInstructionTable
{
bool Create(sqlite3* libraries, std::string& error)
{
    std::string reference;
    if (!DemoData::AddCollectionMember(libraries, kLibrary, kFile, kFile, "Machine interface instructions", reference,
                                       error))
        return false;
    const std::string insert = "INSERT INTO " + reference + "(QCPIDX, QCPSNM, QCPLNM) VALUES(?, ?, ?)";
    for (const Instruction& instruction : kInstructions)
        if (!HostSql(libraries, insert.c_str())
                 .Bind(1, int64_t(instruction.index))
                 .Bind(2, std::string(instruction.shortName))
                 .Bind(3, std::string(instruction.longName))
                 .Run())
        {
            error = "cannot write the machine instruction table";
            return false;
        }
    return true;
}
} // namespace MachineInstructionTable
