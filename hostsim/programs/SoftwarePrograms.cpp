// Licensed programs: product and licence information, and the server library's PTF
// checks (one PTF, and a list of them), the PTF group report and the firmware level.
#include "HostBytes.h"
#include "HostJob.h"
#include "HostProgramTable.h"
#include "HostSoftware.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "ProductFormats.h"
#include "ProgramCall.h"
#include "SystemFormats.h"

#include <algorithm>
#include <cstdlib>

namespace
{
using namespace hostfmt;

CommandOutcome RetrieveProductInformation(ProgramCall& call)
{
    // Receiver, length, format, product load (27), error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"PRDR0100"}))
        return *refused;
    const std::string product = call.Text(3, ProductLoad::ProductId.offset, ProductLoad::ProductId.length);
    const auto load = HostSoftware::FindProduct(call.Job().db, product,
                                                call.Text(3, ProductLoad::Release.offset, ProductLoad::Release.length),
                                                call.Text(3, ProductLoad::Option.offset, ProductLoad::Option.length),
                                                call.Text(3, ProductLoad::Load.offset, ProductLoad::Load.length));
    if (!load)
        return call.Error(errorCode, "CPF0C1F", {product});
    std::string record(PRDR0100::kSize, '\0');
    HostBytes::Put(record, PRDR0100::ProductId, load->product);
    HostBytes::Put(record, PRDR0100::Release, load->release);
    HostBytes::Put(record, PRDR0100::Option, load->option);
    HostBytes::Put(record, PRDR0100::LoadId, load->loadId);
    HostBytes::Put(record, PRDR0100::LoadType, load->loadType);
    HostBytes::Put(record, PRDR0100::SymbolicLoadState, load->symbolicState);
    HostBytes::Put(record, PRDR0100::LoadErrorIndicator, "*NONE");
    HostBytes::Put(record, PRDR0100::LoadState, load->loadState);
    HostBytes::Put(record, PRDR0100::Supported, "1");
    HostBytes::Put(record, PRDR0100::MinimumTargetRelease, load->release);
    HostBytes::Put(record, PRDR0100::Level, load->level);
    call.Return(0, record, length);
    return {};
}

CommandOutcome RetrieveLicenseInformation(ProgramCall& call)
{
    // Receiver, length, format, product (id, term, feature), its format, error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"LICR0100", "LICR0200"}))
        return *refused;
    if (call.Text(4) != "LICP0100")
        return call.Error(errorCode, "CPF3C21", {call.Text(4)});
    const std::string product = call.Text(3, LicenseProduct::ProductId.offset, LicenseProduct::ProductId.length);
    const std::string term = call.Text(3, LicenseProduct::Term.offset, LicenseProduct::Term.length);
    const std::string feature = call.Text(3, LicenseProduct::Feature.offset, LicenseProduct::Feature.length);
    const auto license = HostSoftware::FindLicense(call.Job().db, product, term, feature);
    if (!license)
        return call.Error(errorCode, "CPF9E1F", {product, term, feature});
    std::string record(format == "LICR0200" ? LICR0200::kSize : LICR0100::kSize, '\0');
    HostBytes::Put(record, LICR0100::ProductId, license->product);
    HostBytes::Put(record, LICR0100::Term, license->term);
    HostBytes::Put(record, LICR0100::Feature, license->feature);
    HostBytes::Put(record, LICR0100::UsageLimit, license->usageLimit);
    HostBytes::Put(record, LICR0100::UsageCount, license->usageCount);
    HostBytes::Put(record, LICR0100::PeakUsage, license->peakUsage);
    HostBytes::Put(record, LICR0100::ComplianceType, "*OPERATOR");
    if (format == "LICR0200")
        HostBytes::Put(record, LICR0200::ProcessorGroup, license->processorGroup);
    call.Return(0, record, length);
    return {};
}

// Product, PTF and release in; "1" out when the PTF is on the host.
CommandOutcome CheckPtf(ProgramCall& call)
{
    if (call.Count() != 4)
        return call.WrongCount();
    const bool applied = HostSoftware::IsPtfApplied(call.Job().db, call.Text(0), call.Text(1), call.Text(2));
    HostBytes::PutText(call.Bytes(3), 0, call.Bytes(3).size(), applied ? "1" : "0");
    return {};
}

// A fix list in: a six-digit count, then that many PTF ids of ten characters each. Out:
// "1" when every one is applied, and the ones that are not, separated by blanks.
CommandOutcome CheckPtfList(ProgramCall& call)
{
    if (call.Count() != 3)
        return call.WrongCount();
    const std::string list = call.Text(0);
    if (list.size() < 6 || list.find_first_not_of("0123456789") < 6)
        return EscapeOutcome("CPF9898", {"PTF list " + list.substr(0, 6) + " not valid"});
    const long count = std::atol(list.substr(0, 6).c_str());
    const std::string release = call.Store().Release();
    std::string missing;
    for (long i = 0; i < count && 6 + static_cast<size_t>(i) * 10 < list.size(); ++i)
    {
        const std::string ptf = HostBytes::TrimRight(list.substr(6 + static_cast<size_t>(i) * 10, 10));
        if (!ptf.empty() && !HostSoftware::IsFixApplied(call.Job().db, ptf, release))
            missing += (missing.empty() ? "" : " ") + ptf;
    }
    HostBytes::PutText(call.Bytes(1), 0, call.Bytes(1).size(), missing.empty() ? "1" : "0");
    HostBytes::PutText(call.Bytes(2), 0, call.Bytes(2).size(), missing);
    return {};
}

// The firmware level ("AL770_048"), its side, release and fix pack.
CommandOutcome RetrieveFirmwareLevel(ProgramCall& call)
{
    if (call.Count() != 4)
        return call.WrongCount();
    std::string level = call.Store().SystemValue("FIRMWARE");
    if (level.empty())
        level = "AL770_048";
    const std::string values[] = {level, "T", level.substr(0, std::min<size_t>(5, level.size())),
                                  level.size() > 6 ? level.substr(6) : std::string()};
    for (size_t i = 0; i < 4; ++i)
        HostBytes::PutText(call.Bytes(i), 0, call.Bytes(i).size(), values[i]);
    return {};
}

// The group's highest installed level, in a new user space QTEMP/RTVGRPINFO.
CommandOutcome ReportPtfGroup(ProgramCall& call)
{
    if (call.Count() != 1)
        return call.WrongCount();
    const std::string group = call.Text(0);
    HostJob& job = call.Job();
    if (job.userSpaces.count("RTVGRPINFO"))
        return EscapeOutcome("CPF9870", {"RTVGRPINFO", "USRSPC", "QTEMP"});
    const auto level = HostSoftware::InstalledGroupLevel(job.db, group);
    if (!level)
        return EscapeOutcome("CPF9898", {"PTF group " + group + " has no installed level"});
    HostUserSpaces::ListContent content{"GRPI0100", "RTVGRPINFO", std::string(RTVGRPINFO::kHeaderSize, '\0'), {}, 1};
    HostBytes::Put(content.headerSection, RTVGRPINFO::GroupName, level->name);
    HostBytes::Put(content.headerSection, RTVGRPINFO::Description, level->description);
    HostBytes::Put(content.headerSection, RTVGRPINFO::TargetRelease, level->targetRelease);
    HostBytes::Put(content.headerSection, RTVGRPINFO::Status, level->status);
    HostBytes::Put(content.headerSection, RTVGRPINFO::Level, level->level);
    HostUserSpace& space = job.userSpaces["RTVGRPINFO"];
    space.extendible = true;
    space.text = "PTF group " + group;
    HostUserSpaces::Write(call, space, content);
    return {};
}
} // namespace

void RegisterSoftwarePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSZRTVPR", RetrieveProductInformation);
    table.AddProgram("QSYS", "QLZARTV", RetrieveLicenseInformation);
    table.AddProgram("QZKMGUI", "QZKMCHKPTF", CheckPtf);
    table.AddProgram("QZKMGUI", "RTVGRPINFO", ReportPtfGroup);
    table.AddProgram("QZKMGUI", "QZKMPTFCHK", CheckPtfList);
    // The long lists came with the 2020 builds.
    table.AddServerProgram("QZKMPTFCH2", CheckPtfList, 20200101);
    table.AddProgram("QZKMGUI", "RTVFMWLVL", RetrieveFirmwareLevel);
}
