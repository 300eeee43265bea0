#pragma once

#include <string>
#include <string_view>

// The path of a file or folder of the source tree, from its path below the tree's top.
// Only the one file that defines this knows where the tree lies, so the tests that
// read files of the tree compile alike in every clone.
std::string SourcePath(std::string_view relative);
