#pragma once
// The record layouts of the collectors' files as the demo host keeps them: per file its
// columns with the host's type and what they hold. A collection is one member of each
// file its collector wrote. Later work adds columns here, once per file.
#include <string>
#include <vector>

struct LayoutColumn
{
    const char* name;
    const char* type; // the host's declaration: CHAR(10), DECIMAL(15,0), ...
    const char* meaning;
};

struct CollectionFileLayout
{
    const char* file;
    const char* kind; // the collections cache's component code: CS, VK, QX, GV
    std::vector<LayoutColumn> columns;
};

namespace CollectionLayouts
{
const std::vector<CollectionFileLayout>& Files();
// The layout of a file; null when there is none.
const CollectionFileLayout* Find(const std::string& file);
// The file's text, as the collector creates the file with it; "" for a file it has no layout of.
std::string FileText(const std::string& file);
// "NAME TYPE, NAME TYPE, ..." for CREATE TABLE; character columns compare as the host's (HOSTTEXT).
std::string ColumnDefinitions(const CollectionFileLayout& layout);
} // namespace CollectionLayouts
