#pragma once
// The list columns of the trace folders: field tables built once from (key, caption,
// numeric, shown) rows, and the value place of each key (the name is place 0).
#include "Folder.h"

#include <initializer_list>
#include <memory>

struct TraceColumn
{
    const char* key;
    const char* caption;
    bool numeric = false;
    bool shown = true;
};

std::shared_ptr<FolderFieldList> MakeTraceFields(std::initializer_list<TraceColumn> columns);
std::shared_ptr<FolderFieldIndex> MakeTraceFieldIndex(const FolderFieldList& fields);
