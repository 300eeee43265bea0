// Licensed programs: product and licence information, and the server library's PTF
// check and PTF group report.
#include "HostBytes.h"
#include "HostCall.h"
#include "HostJob.h"
#include "HostProgramTable.h"
#include "HostSoftware.h"
#include "HostUserSpaces.h"
#include "ProductFormats.h"
#include "SystemFormats.h"

namespace
{
using namespace hostfmt;

CommandOutcome RetrieveProductInformation(HostCall& call)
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

CommandOutcome RetrieveLicenseInformation(HostCall& call)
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
CommandOutcome CheckPtf(HostCall& call)
{
    if (call.Count() != 4)
        return call.WrongCount();
    const bool applied = HostSoftware::IsPtfApplied(call.Job().db, call.Text(0), call.Text(1), call.Text(2));
    HostBytes::PutText(call.Bytes(3), 0, call.Bytes(3).size(), applied ? "1" : "0");
    return {};
}

// The group's highest installed level, in a new user space QTEMP/RTVGRPINFO.
CommandOutcome ReportPtfGroup(HostCall& call)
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
}
