// The retrieve wrappers: one receiver of a fixed length per API.
#include "HostApiWrappers.h"

#include "ApiFormats.h"
#include "HostApiInputs.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "OpenListFormats.h"
#include "SystemFormats.h"
#include "VantrelRPC.h"

namespace
{
using In = HostApiInput;

// The thread indicators of the job identification.
constexpr int kGivenThread = 0;
constexpr int kInitialThread = 2;
constexpr int kAllThreads = 3;
} // namespace

void AddInputs(CHostApiCall& call, std::initializer_list<HostApiInput> inputs)
{
    for (const HostApiInput& input : inputs)
    {
        if (input.kind == HostApiInput::Kind::Text)
            call.Text(input.text, input.length);
        else if (input.kind == HostApiInput::Kind::Binary)
            call.Binary(input.value);
        else
            call.Bytes(input.bytes);
    }
}

void HandOut(const CHostApiCall& call, int receiver, BYTE** text, BYTE** raw)
{
    if (text)
        *text = call.TextView(receiver);
    if (raw)
        *raw = call.RawView(receiver);
}

BOOL RetrieveInto(CVantrelRPC* session, const CString& program, int receiverLength,
                  std::initializer_list<HostApiInput> inputs, const CString& failureText, BOOL quiet, BYTE** text,
                  BYTE** raw)
{
    if (!CVantrelRPC::IsValid(session) || receiverLength < 1)
        return FALSE;
    CHostApiCall call(session, program);
    const int receiver = call.Receiver(static_cast<ULONG>(receiverLength));
    call.Binary(receiverLength);
    AddInputs(call, inputs);
    call.ErrorCode();
    if (!call.Run(failureText, quiet))
        return FALSE;
    HandOut(call, receiver, text, raw);
    return TRUE;
}

std::vector<BYTE> MakeJobIdentification(CVantrelRPC* session, const CString& qualifiedJob,
                                        const std::vector<BYTE>& threadId, int indicatorWithoutThread)
{
    namespace jidf = hostfmt::JIDF0100;
    std::vector<BYTE> identification(jidf::kSize, 0);
    CString job = PadOrTruncate(qualifiedJob, static_cast<int>(jidf::QualifiedJob.length));
    job.MakeUpper();
    WriteHostText(session, identification.data() + jidf::QualifiedJob.offset, job,
                  static_cast<int>(jidf::QualifiedJob.length));
    WriteHostText(session, identification.data() + jidf::InternalId.offset, CString(),
                  static_cast<int>(jidf::InternalId.length));
    const bool thread = !threadId.empty();
    WriteBinary4(identification.data() + jidf::ThreadIndicator.offset, thread ? kGivenThread : indicatorWithoutThread);
    if (thread)
        std::copy_n(threadId.begin(), std::min<size_t>(threadId.size(), jidf::ThreadId.length),
                    identification.begin() + jidf::ThreadId.offset);
    return identification;
}

BOOL RetrieveObjectDescription_QUSROBJD(CVantrelRPC* session, const CString& qualifiedName, const CString& type,
                                        const CString& format, BYTE** text, BYTE** raw, BOOL quiet)
{
    return RetrieveInto(session, "QUSROBJD", 572,
                        {In::Text(format, 8), In::Text(qualifiedName, 20), In::Text(type, 10)},
                        "Retrieve object description (QUSROBJD) failed.", quiet, text, raw);
}

BOOL RetrieveLibraryDescription(CVantrelRPC* session, const CString& library, CString& description)
{
    description.Empty();
    CString qualified = library;
    qualified.Trim();
    if (qualified.IsEmpty() || qualified.GetLength() > 10)
        return FALSE;
    while (qualified.GetLength() < 10)
        qualified += " ";
    BYTE* text = nullptr;
    if (!RetrieveObjectDescription_QUSROBJD(session, qualified + "QSYS      ", "*LIB", "OBJD0200", &text, nullptr, TRUE))
        return FALSE;
    description = ReadText(text, hostfmt::OBJD0200::Text);
    description.TrimRight();
    return TRUE;
}

BOOL RetrieveSystemValue_QWCRSVAL(CVantrelRPC* session, const CString& names, BYTE** text, BYTE** raw)
{
    const int count = names.GetLength() / 10;
    return RetrieveInto(session, "QWCRSVAL", 1000,
                        {In::Binary(count), In::Text(names, static_cast<ULONG>(std::max(names.GetLength(), 1)))},
                        "Retrieve system value API (QWCRSVAL) failed.", FALSE, text, raw);
}

BOOL RetrieveDataArea_QWCRDTAA(CVantrelRPC* session, const CString& qualifiedDataArea, int start, int length,
                               const CString& expectedType, BYTE** text, BYTE** raw)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    const CString name = qualifiedDataArea.Left(10);
    const CString library = qualifiedDataArea.Mid(10);
    if (!CheckObject_CHKOBJ(session, library, name, "*DTAARA", CString(), FALSE))
        return FALSE;
    CString type = expectedType;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const int receiverLength = length + 50;
        CHostApiCall call(session, "QWCRDTAA");
        // Character values come converted by the call itself; others in the host's bytes.
        const int receiver = type == "*CHAR" ? call.Output(static_cast<ULONG>(receiverLength))
                                             : call.Receiver(static_cast<ULONG>(receiverLength));
        AddInputs(call,
                  {In::Binary(receiverLength), In::Text(qualifiedDataArea, 20), In::Binary(start), In::Binary(length)});
        call.ErrorCode();
        if (!call.Run("Retrieve data area (QWCRDTAA) failed."))
        {
            // Gone since it was checked: the next check asks the host again.
            ForgetObjectCheck(session->m_strSystem, library, name, "*DTAARA");
            return FALSE;
        }
        HandOut(call, receiver, text, raw);
        const CString returned = ReadText(call.TextView(receiver), hostfmt::DataArea::Type);
        // A value of another type is asked for once more with the type the host gave.
        if (attempt == 1 || returned == type)
            return TRUE;
        type = returned;
    }
    return FALSE;
}

BOOL RetrieveFileInformation_QDBRTVFD(CVantrelRPC* session, const CString& qualifiedFile, const CString& format,
                                      const CString& overrideProcessing, BYTE** text, BYTE** raw, BOOL quiet)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    constexpr int kLength = 50000;
    CHostApiCall call(session, "QDBRTVFD");
    const int receiver = call.Receiver(kLength);
    AddInputs(call, {In::Binary(kLength), In::Text(CString(), 20), In::Text(format, 8), In::Text(qualifiedFile, 20),
                     In::Text("*FIRST", 10), In::Text(overrideProcessing, 1), In::Text("*FILETYPE", 10),
                     In::Text("*INT", 10)});
    call.ErrorCode();
    if (!call.Run("Retrieve file information (QDBRTVFD) failed.", quiet))
        return FALSE;
    HandOut(call, receiver, text, raw);
    return TRUE;
}

BOOL RetrieveJobInformation_QUSRJOBI(CVantrelRPC* session, const CString& qualifiedJob, const CString& format,
                                     int receiverLength, BYTE** text, BYTE** raw, BOOL quiet)
{
    return RetrieveInto(session, "QUSRJOBI", receiverLength,
                        {In::Text(format, 8), In::Text(qualifiedJob, 26), In::Text(CString(), 16)},
                        "RetrieveJobInformation API (" + format + ") failed ", quiet, text, raw);
}

BOOL RetrieveJobDescription_QWDRJOBD(CVantrelRPC* session, const CString& qualifiedJobDescription, BYTE** text,
                                     BYTE** raw)
{
    return RetrieveInto(session, "QWDRJOBD", 1000, {In::Text("JOBD0100", 8), In::Text(qualifiedJobDescription, 20)},
                        "Retrieve job description information (QWDRJOBD) failed.", FALSE, text, raw);
}

BOOL RetrieveJobQueueInformation_QSPRJOBQ(CVantrelRPC* session, const CString& qualifiedJobQueue, const CString& format,
                                          BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QSPRJOBQ", 500, {In::Text(format, 8), In::Text(qualifiedJobQueue, 20)},
                        "Retrieve job queue information (QSPRJOBQ) failed.", FALSE, text, raw);
}

BOOL RetrieveClassInformation_QWCRCLSI(CVantrelRPC* session, const CString& qualifiedClass, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QWCRCLSI", 200, {In::Text("CLSI0100", 8), In::Text(qualifiedClass, 20)},
                        "Retrieve class information (QWCRCLSI) failed.", FALSE, text, raw);
}

BOOL RetrieveCommandInformation_QCDRCMDI(CVantrelRPC* session, const CString& qualifiedCommand, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QCDRCMDI", 5000, {In::Text("CMDI0200", 8), In::Text(qualifiedCommand, 20)},
                        "Retrieve command information (QCDRCMDI) failed.", FALSE, text, raw);
}

BOOL RetrieveConfigurationStatus_QDCRCFGS(CVantrelRPC* session, const CString& format, const CString& objectType,
                                          const CString& objectName, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QDCRCFGS", 1000,
                        {In::Text(format, 8), In::Text(objectType, 10), In::Text(objectName, 10)},
                        "Retrieve Configuration Status API failed", FALSE, text, raw);
}

BOOL RetrieveConfigurationStatusList_QDCRCFGS(CVantrelRPC* session, const CString& objectType,
                                              const CString& objectName, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QDCRCFGS", 5000,
                        {In::Text("CFGS0100", 8), In::Text(objectType, 10), In::Text(objectName, 10)},
                        "Retrieve configuration status (QDCRCFGS) failed.", FALSE, text, raw);
}

BOOL RetrieveDeviceDescription_QDCRDEVD(CVantrelRPC* session, const CString& format, const CString& device, BYTE** text,
                                        BYTE** raw)
{
    return RetrieveInto(session, "QDCRDEVD", 1000, {In::Text(format, 8), In::Text(device, 10)},
                        "Retrieve Device Description API failed", FALSE, text, raw);
}

BOOL RetrieveMemberDescription_QUSRMBRD(CVantrelRPC* session, const CString& qualifiedFile, const CString& format,
                                        const CString& member, const CString& overrideProcessing, BYTE** text,
                                        BYTE** raw)
{
    return RetrieveInto(
        session, "QUSRMBRD", 2000,
        {In::Text(format, 8), In::Text(qualifiedFile, 20), In::Text(member, 10), In::Text(overrideProcessing, 1)},
        "Retrieve member description (QUSRMBRD) failed.", FALSE, text, raw);
}

BOOL RetrieveModuleInformation_QBNRMODI(CVantrelRPC* session, const CString& qualifiedModule, const CString& format,
                                        BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QBNRMODI", 5000, {In::Text(format, 8), In::Text(qualifiedModule, 20)},
                        "Retrieve module information (QBNRMODI) failed.", FALSE, text, raw);
}

BOOL RetrieveProgramInformation_QCLRPGMI(CVantrelRPC* session, const CString& qualifiedProgram, const CString& format,
                                         BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QCLRPGMI", 5000, {In::Text(format, 8), In::Text(qualifiedProgram, 20)},
                        "Retrieve program information (QCLRPGMI) failed.", FALSE, text, raw);
}

BOOL RetrieveServiceProgramInformation_QBNRSPGM(CVantrelRPC* session, const CString& qualifiedServiceProgram,
                                                const CString& format, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QBNRSPGM", 5000, {In::Text(format, 8), In::Text(qualifiedServiceProgram, 20)},
                        "Retrieve service program information (QBNRSPGM) failed.", FALSE, text, raw);
}

BOOL RetrievePrinterFileAttributes_QDFRPRTA(CVantrelRPC* session, const CString& qualifiedPrinterFile,
                                            const CString& format, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QDFRPRTA", 2000, {In::Text(format, 8), In::Text(qualifiedPrinterFile, 20)},
                        "Retrieve printer file attributes (QDFRPRTA) failed.", FALSE, text, raw);
}

BOOL RetrieveSpooledFileAttributes_QUSRSPLA(CVantrelRPC* session, const CString& qualifiedJob,
                                            const CString& spooledFile, int number, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QUSRSPLA", 3816,
                        {In::Text("SPLA0200", 8), In::Text(qualifiedJob, 26), In::Text(CString(), 16),
                         In::Text(CString(), 16), In::Text(spooledFile, 10), In::Binary(number)},
                        "Retrieve spooled file attributes (QUSRSPLA) failed.", FALSE, text, raw);
}

BOOL RetrieveUserInformation_QSYRUSRI(CVantrelRPC* session, const CString& format, const CString& user, BYTE** text,
                                      BYTE** raw)
{
    return RetrieveInto(session, "QSYRUSRI", 1000, {In::Text(format, 8), In::Text(user, 10)},
                        "Retrieve user information (QSYRUSRI) failed.", FALSE, text, raw);
}

BOOL RetrieveUserIndexAttributes_QUSRUIAT(CVantrelRPC* session, const CString& qualifiedIndex, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QUSRUIAT", 60, {In::Text("IDXA0100", 8), In::Text(qualifiedIndex, 20)},
                        "Retrieve user index attributes (QUSRUIAT) failed.", FALSE, text, raw);
}

BOOL RetrieveUserSpaceAttributes_QUSRUSAT(CVantrelRPC* session, const CString& qualifiedSpace, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QUSRUSAT", 25, {In::Text("SPCA0100", 8), In::Text(qualifiedSpace, 20)},
                        "Retrieve user space attributes (QUSRUSAT) failed.", FALSE, text, raw);
}

BOOL RetrieveLicenseInformation_QLZARTV(CVantrelRPC* session, const CString& productId, const CString& format,
                                        const CString& licenseTerm, const CString& feature, BYTE** text, BYTE** raw)
{
    const CString product = PadOrTruncate(productId, 7) + PadOrTruncate(licenseTerm, 6) + PadOrTruncate(feature, 4);
    return RetrieveInto(session, "QLZARTV", 1000, {In::Text(format, 8), In::Text(product, 17), In::Text("LICP0100", 8)},
                        "Retrieve License Information (QLZARTV) API failed.", FALSE, text, raw);
}

BOOL RetrieveLockInformation_QWCRLCKI(CVantrelRPC* session, const CString& identificationFormat, BYTE* identification,
                                      BYTE** text, BYTE** raw)
{
    namespace lobj1 = hostfmt::LOBJ0100;
    namespace lobj2 = hostfmt::LOBJ0200;
    if (!CVantrelRPC::IsValid(session) || !identification)
        return FALSE;
    const bool extended = identificationFormat == "LOBJ0200";
    const ULONG textLength = extended ? lobj2::kTextLength : lobj1::kTextLength;
    const size_t size = extended ? lobj2::kSize : lobj1::kSize;
    BYTE* textPart = identification + lobj1::kTextStart;
    const std::vector<BYTE> pcText(textPart, textPart + textLength);
    session->ConvertToEBCDIC(pcText.data(), textLength, textPart, textLength, TRUE);
    std::vector<BYTE> filter(hostfmt::LKFL0100::kSize, 0);
    WriteBinary4(filter.data(), hostfmt::LKFL0100::kEveryLock);
    return RetrieveInto(session, "QWCRLCKI", 3000,
                        {In::Text("LCKI0100", 8), In::Bytes(std::vector<BYTE>(identification, identification + size)),
                         In::Text(identificationFormat, 8), In::Binary(0), In::Binary(0), In::Bytes(std::move(filter)),
                         In::Text("LKFL0100", 8)},
                        "Retrieve Lock Information (QWCRLCKI) API failed.", FALSE, text, raw);
}

BOOL RetrieveProductInformation_QSZRTVPR(CVantrelRPC* session, const CString& format, const CString& product,
                                         BYTE** text, BYTE** raw, BOOL report)
{
    return RetrieveInto(session, "QSZRTVPR", 2000, {In::Text(format, 8), In::Text(product, 27)},
                        "Retrieve product information (QSZRTVPR) failed.", !report, text, raw);
}

BOOL RetrieveJobLocks_QWCRJBLK(CVantrelRPC* session, const CString& qualifiedJob, const std::vector<BYTE>& threadId,
                               BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QWCRJBLK", 10000,
                        {In::Text("JBLK0200", 8),
                         In::Bytes(MakeJobIdentification(session, qualifiedJob, threadId, kAllThreads)),
                         In::Text("JIDF0100", 8)},
                        "Retrieve Job Locks (QWCRJBLK) API failed.", FALSE, text, raw);
}

BOOL RetrieveCallStack_QWVRCSTK(CVantrelRPC* session, const CString& qualifiedJob, const std::vector<BYTE>& threadId,
                                BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QWVRCSTK", 1280000,
                        {In::Text("CSTK0300", 8),
                         In::Bytes(MakeJobIdentification(session, qualifiedJob, threadId, kInitialThread)),
                         In::Text("JIDF0100", 8)},
                        "Unable to retrieve call stack.", FALSE, text, raw);
}

BOOL ListOpenFiles_QDMLOPNF(CVantrelRPC* session, const CString& qualifiedJob, BYTE** text, BYTE** raw)
{
    return RetrieveInto(session, "QDMLOPNF", 15000,
                        {In::Text("OPNF0100", 8),
                         In::Bytes(MakeJobIdentification(session, qualifiedJob, {}, kAllThreads)),
                         In::Text("JIDF0100", 8)},
                        "List open files (QDMLOPNF) failed.", FALSE, text, raw);
}

BOOL RetrieveReferencedObjects_QP0LRRO(CVantrelRPC* session, const CString& qualifiedJob,
                                       const std::vector<BYTE>& threadId, int receiverLength, BYTE** text, BYTE** raw)
{
    if (!CVantrelRPC::IsValid(session) || receiverLength < 1)
        return FALSE;
    CHostApiCall call(session, "QP0LRRO");
    const int receiver = call.Receiver(static_cast<ULONG>(receiverLength));
    AddInputs(call, {In::Binary(receiverLength), In::Text("RROO0100", 8),
                     In::Bytes(MakeJobIdentification(session, qualifiedJob, threadId, kInitialThread)),
                     In::Text("JIDF0100", 8)});
    const int errorCode = call.ErrorCode();
    if (!call.Call())
        return FALSE;
    // Its own check: any exception is a failure, and nothing is shown.
    CString id = ReadText(call.TextView(errorCode), hostfmt::ErrorCode::ExceptionId);
    if (!id.Trim().IsEmpty())
        return FALSE;
    HandOut(call, receiver, text, raw);
    return TRUE;
}
