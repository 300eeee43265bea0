#pragma once
// The partition every demonstration trace ran on, as its run information (QAYPERUNI)
// records it: shared processors with folding, a power draw limit only at the end.
#include "DemoRowModel.h"

namespace DemoTracePartition
{
inline const DemoRowModel::Row& Columns()
{
    static const DemoRowModel::Row row = {
        {"QRNLPI", int64_t{3}},
        {"QRNUSR", std::string("ANALYST")},
        {"QRNNOP", int64_t{8}},
        {"QRNAPS", int64_t{6}},
        {"QRNAPE", int64_t{7}},
        {"QRNASP", int64_t{2}},
        {"QRNLDS", int64_t{12}},
        {"QRNPRC", std::string("1")},
        {"QRNCR0", std::string("00000400")},
        {"QRNCR1", std::string("1E000000")},
        {"QRNCRA", std::string("00002001")},
        {"QRNIMR", std::string("00000000")},
        {"QRNCAL", std::string("1")},
        {"QRNAFNSTT", std::string("2")},
        {"QRNEPV", std::string("FP10")},
        {"QRNEPC", std::string("FP9")},
        {"QRNCURPAR", int64_t{3}},
        {"QRNACTPAR", int64_t{4}},
        {"QRNMOB", std::string("0")},
        {"QRNFLD", std::string("1")},
        {"QRNPSTR", int64_t{6}},
        {"QRNPEND", int64_t{7}},
        {"QRNPFSTR", std::string("1")},
        {"QRNPFEND", std::string("0")},
        {"QRNPFSSTR", std::string("2")},
        {"QRNPFSEND", std::string("1")},
        {"QRNPSVSTR", std::string("0")},
        {"QRNPSVEND", std::string("1")},
        {"QRNPDLSTR", int64_t{-1}},
        {"QRNPDLEND", int64_t{1500}},
        {"QRNPFC", std::string("EP2A")},
        {"QRNPOF", std::string("4710")},
        {"QRNIOF", std::string("4970")},
    };
    return row;
}
} // namespace DemoTracePartition
