#include "TraceFields.h"

std::shared_ptr<FolderFieldList> MakeTraceFields(std::initializer_list<TraceColumn> columns)
{
    auto list = std::make_shared<FolderFieldList>();
    for (const TraceColumn& c : columns)
        list->emplace_back(c.key, c.caption, c.numeric ? TRUE : FALSE, CString(), c.shown ? TRUE : FALSE);
    return list;
}

std::shared_ptr<FolderFieldIndex> MakeTraceFieldIndex(const FolderFieldList& fields)
{
    auto places = std::make_shared<FolderFieldIndex>();
    for (size_t i = 0; i < fields.size(); ++i)
        (*places)[fields[i].m_strColumn] = static_cast<int>(i) + 1;
    return places;
}
