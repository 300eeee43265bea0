#include "HostInfoTexts.h"

#include "ComponentTypes.h"

#include <algorithm>
#include <iterator>

namespace
{
// The seventh generation's models that came with its faster processors.
const char* const kLaterSeventhGenerationModels[] = {
    "8202-E4D", "8205-E6D", "8231-E1D", "8231-E2D", "8268-E1D", "8408-E8D", "9109-RMD",
    "9117-MMD", "9179-MHD", "7895-23X", "7895-43X", "8246-L1D", "8246-L2D", "8246-L1T",
};
} // namespace

CString FormatPTFStatusLine(const CString& system, const CString& status, int componentType, const CString& kind)
{
    const CString component = GetComponentName(componentType);
    if (status == "NOT INSTALLED")
        return system + ": " + component + " not installed.\r\n";
    if (!status.IsEmpty())
        return system + ": missing " + component + kind + " PTFs are " + status + "\r\n";
    return system + ": all " + component + kind + " PTFs loaded and applied.\r\n";
}

CString GetProcessorGenerationSuffix(const CString& typeModel)
{
    const bool later = std::any_of(std::begin(kLaterSeventhGenerationModels), std::end(kLaterSeventhGenerationModels),
                                   [&](const char* model) { return typeModel == model; });
    return later ? CString("+") : CString();
}
