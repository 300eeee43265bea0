#include "SourcePath.h"

std::string SourcePath(std::string_view relative)
{
    std::string path(VANTREL_SOURCE_ROOT);
    if (!relative.empty())
        path.append("/").append(relative);
    return path;
}
